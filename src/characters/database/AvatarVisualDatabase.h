#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "characters/look/AvatarCharacterDefinition.h"
#include "characters/look/AvatarEnums.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/look/AvatarVisualDefinition.h"
#include "characters/look/EnumMap.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "framework/kernel/SingleDataAsset.h"
#include "items/factory/ItemFactory.h"
#include "scene/ids/AnimalType.h"

namespace QV::Brel::Core::Avatar {

/// The definitions of one kind in their authored order; an entry may be missing.
struct VisualDefinitionList {
    static void Describe(engine::Type<VisualDefinitionList>& type);
    std::vector<engine::Asset<AvatarVisualDefinition>> Definitions;
};

/// Where look names become definitions: every definition by kind, the defaults of some kinds and of each tint group,
/// the avatar template of each body build, the item template that carries each kind of worn piece, and the size that
/// small worn items take while they lie in the scene. Names resolve through caches built on first use.
class AvatarVisualDatabase : public JX::FromBrel::Utils::SingleDataAsset<AvatarVisualDatabase> {
public:
    static void Describe(engine::Type<AvatarVisualDatabase>& type);

    static constexpr std::string_view ClassName = "AvatarVisualDatabase";

    using ShapeDefinitions = EnumMap<AvatarVisualDefinitionType, VisualDefinitionList>;
    using DefaultShapeDefinitions = EnumMap<AvatarVisualDefinitionType, engine::Asset<AvatarVisualDefinition>>;
    using DefaultColorDefinitions = EnumMap<AvatarTintGroup, engine::Asset<AvatarColorDefinition>>;
    using AvatarBodyDictionary = EnumMap<AvatarBodyType, engine::Asset<engine::Template>>;
    using EquipmentItemTemplates = EnumMap<AvatarVisualDefinitionType, engine::Asset<ItemDraggableTemplate>>;
    using NameCache = std::map<AvatarVisualDefinitionType, std::unordered_map<std::string, AvatarVisualDefinition*>>;
    using CharacterCache = std::map<AnimalType, AvatarCharacterDefinition*>;

    // Kind -> name -> definition; built on first use. A name twice in one kind throws ContentError, and the next use
    // tries again.
    const NameCache& CachedShapeDefinitions();
    // The first definition of each character type; later ones of a type are logged and skipped.
    const CharacterCache& CachedCharacterDefinitions();
    float SmallItemUnifiedSize() const { return _smallItemUnifiedSize; }

    // None for an unlisted kind or name; an unset name (ColorReference::Name) is looked up as "".
    AvatarVisualDefinition* GetVisualDefinition(AvatarVisualDefinitionType definitionType, std::string_view visualName);
    // The definition as the class of its kind; none when missing or of another class.
    template <class T>
    T* GetVisualDefinition(AvatarVisualDefinitionType definitionType, std::string_view visualName) {
        return dynamic_cast<T*>(GetVisualDefinition(definitionType, visualName));
    }
    // The authored list of the kind, missing entries included; none when the kind has no list.
    const VisualDefinitionList* GetDefinitionList(AvatarVisualDefinitionType selectedDefinitionType) const;
    // The list's first entry as a T (none when that entry is missing); an entry of another class throws
    // InvalidCastError. False for no list, an empty list or a missing first entry.
    template <class T>
    bool TryGetFirstVisualDefinition(AvatarVisualDefinitionType definitionType, T*& definition) const {
        definition = nullptr;
        const VisualDefinitionList* list = GetDefinitionList(definitionType);
        if (!list || list->Definitions.empty()) return false;
        AvatarVisualDefinition* first = list->Definitions.front().Get();
        if (first) {
            definition = dynamic_cast<T*>(first);
            if (!definition) engine::detail::ThrowInvalidCast(first, typeid(T));
        }
        return definition != nullptr;
    }
    // The kind's default when it has one of class T.
    template <class T>
    T* GetDefaultVisualDefinition(AvatarVisualDefinitionType definitionType) const {
        const engine::Asset<AvatarVisualDefinition>* found = _defaultShapeDefinitions.Find(definitionType);
        return found ? dynamic_cast<T*>(found->Get()) : nullptr;
    }
    // "" when the group has no default colour.
    std::string GetDefaultColorName(AvatarTintGroup tintGroup) const;
    // Appends the colours of the group in list order.
    void GetColorDefinitions(AvatarTintGroup tintGroup, std::vector<AvatarColorDefinition*>& colorDefinitions) const;
    AvatarColorDefinition* FirstColorOrDefault(AvatarTintGroup tintGroup) const;
    // The avatar template of the build; none when the build has none.
    std::shared_ptr<engine::Template> GetAvatar(AvatarBodyType avatarBodyType) const;
    std::shared_ptr<engine::Template> GetAvatar(std::string_view bodyName) { return GetAvatar(GetBodyType(bodyName)); }
    // The build of the named body; Thin for an unlisted name.
    AvatarBodyType GetBodyType(std::string_view bodyName);
    bool TryGetItemTemplate(AvatarVisualDefinitionType type,
                            std::shared_ptr<ItemDraggableTemplate>& itemTemplate) const;
    bool TryGetCharacterDefinition(AnimalType animalType, AvatarCharacterDefinition*& characterDefinition);
    // A random pose of the category, each as likely; none when the category has none.
    AvatarPoseDefinition* GetRandomPoseFrom(PoseCategory poseCategory) const;

protected:
    // Every list holds definitions of its kind's class, named uniquely within it.
    void OnLoaded() override;

private:
    ShapeDefinitions _shapeDefinitions;
    std::optional<NameCache> _cachedShapeDefinitions;
    std::optional<CharacterCache> _cachedCharacterDefinitions;
    DefaultShapeDefinitions _defaultShapeDefinitions;
    DefaultColorDefinitions _defaultColorDefinitions;
    AvatarBodyDictionary _avatarBodies;
    EquipmentItemTemplates _equipmentItemTemplates;
    float _smallItemUnifiedSize = 2.5f;
};

// Whether a definition is of the class that definitions of the kind have.
bool IsDefinitionClassOf(const AvatarVisualDefinition& definition, AvatarVisualDefinitionType kind);

} // namespace QV::Brel::Core::Avatar
