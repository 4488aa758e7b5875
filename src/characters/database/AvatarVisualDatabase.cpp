/*
 * Finds look definitions by kind and name, and colours, bodies, item templates, characters and
 * poses by their own keys. OnLoaded checks the lists and builds the name cache; the character
 * cache follows at the first character lookup. Both caches hold plain pointers to the listed
 * definitions and are not rebuilt here once filled, so the lists must not change afterwards. A
 * failed lookup gives null, false or an empty name, except that GetBodyType falls back to a body
 * type.
 */
#include "characters/database/AvatarVisualDatabase.h"

#include <fmt/format.h>

#include "characters/look/AvatarBodyDefinitions.h"
#include "characters/look/AvatarFaceDefinitions.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/look/AvatarTemplateDefinitions.h"
#include "engine/core/Random.h"
#include "scene/ids/MyListPool.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

void VisualDefinitionList::Describe(engine::Type<VisualDefinitionList>& type) {
    type.Field("Definitions", &VisualDefinitionList::Definitions);
}

void AvatarVisualDatabase::Describe(engine::Type<AvatarVisualDatabase>& type) {
    using D = AvatarVisualDatabase;
    // The quoted names identify the fields in the content, so renaming a member must leave its
    // string alone.
    type.Base<engine::DataAsset>()
        .Field("_shapeDefinitions", &D::_shapeDefinitions)
        .Field("_defaultShapeDefinitions", &D::_defaultShapeDefinitions)
        .Field("_defaultColorDefinitions", &D::_defaultColorDefinitions)
        .Field("_avatarBodies", &D::_avatarBodies)
        .Field("_equipmentItemTemplates", &D::_equipmentItemTemplates)
        .Field("_smallItemUnifiedSize", &D::_smallItemUnifiedSize);
}

// Tells whether a definition has the C++ class its kind calls for; derived classes pass too. A new
// kind needs a case here, or OnLoaded will refuse every definition listed under it.
bool IsDefinitionClassOf(const AvatarVisualDefinition& definition, AvatarVisualDefinitionType kind) {
    using K = AvatarVisualDefinitionType;
    // The class cannot be deduced from an argument, so the calls below have to name it through
    // operator().
    auto is = [&]<class T>() { return dynamic_cast<const T*>(&definition) != nullptr; };
    switch (kind) {
    case K::Character: return is.operator()<AvatarCharacterDefinition>();
    case K::HeadShape: return is.operator()<AvatarHeadShapeDefinition>();
    case K::EyeShape: return is.operator()<AvatarEyeShapeDefinition>();
    // These six kinds share one class, so the class alone cannot tell a nose from an ear. OnLoaded
    // compares the stored kind as well.
    case K::EyebrowShape:
    case K::NoseShape:
    case K::EarShape:
    case K::FaceTraitsShape:
    case K::CheekShape:
    case K::FaceDecoration: return is.operator()<AvatarShapeDefinition>();
    case K::MouthShape: return is.operator()<AvatarMouthDefinition>();
    case K::FacialHairShape: return is.operator()<AvatarFacialHairShapeDefinition>();
    case K::ArmSpecShape: return is.operator()<AvatarArmSpecShapeDefinition>();
    case K::LegSpecShape: return is.operator()<AvatarLegSpecShapeDefinition>();
    case K::EyeballPattern: return is.operator()<AvatarEyeballPatternDefinition>();
    case K::Body: return is.operator()<AvatarBodyDefinition>();
    case K::Hair: return is.operator()<AvatarHairDefinition>();
    case K::OutfitSuit: return is.operator()<AvatarOutfitSuitDefinition>();
    case K::Hat: return is.operator()<AvatarHatDefinition>();
    case K::Glasses: return is.operator()<AvatarGlassesDefinition>();
    case K::Gloves: return is.operator()<AvatarGlovesDefinition>();
    case K::NeckAccessory: return is.operator()<AvatarNeckAccessoryDefinition>();
    case K::Top: return is.operator()<AvatarOutfitTopDefinition>();
    case K::Bottom: return is.operator()<AvatarOutfitBottomDefinition>();
    case K::Shoes: return is.operator()<AvatarOutfitShoeDefinition>();
    case K::Emoji: return is.operator()<AvatarEmojiDefinition>();
    case K::Pose: return is.operator()<AvatarPoseDefinition>();
    case K::Bag: return is.operator()<AvatarBagDefinition>();
    case K::Color: return is.operator()<AvatarColorDefinition>();
    case K::BabyDiaper: return is.operator()<AvatarBabyDiaperDefinition>();
    case K::BabySwaddling: return is.operator()<AvatarBabySwaddlingDefinition>();
    // No class fits None, so a definition listed under it stops the load.
    case K::None: return false;
    }
    // Reached only by a value that matches no enumerator.
    return false;
}

// Refuses content whose entries sit in the wrong list, so that later lookups can count on kind and
// class agreeing.
void AvatarVisualDatabase::OnLoaded() {
    for (const auto& [kind, list] : _shapeDefinitions) {
        const char* kindName = engine::EnumToName(kind);
        for (const auto& entry : list.Definitions) {
            // Empty slots are allowed, and the other loops over these lists pass over them too.
            if (!entry) continue;
            // Both tests are needed: an ear listed among the noses has the right class but the
            // wrong kind, while an entry marked as Hat may still be of another class.
            if (entry->VisualDefinitionType != kind || !IsDefinitionClassOf(*entry, kind))
                throw engine::ContentError(fmt::format("{} lists \"{}\" among the {} definitions, which it is not",
                                                       ResourcePath(), entry->ResourcePath(), kindName));
        }
    }
    // Names twice in a kind stop the load here rather than at the first lookup.
    CachedShapeDefinitions();
}

// Builds the map from kind to name to definition on the first call and returns the stored one
// afterwards.
const AvatarVisualDatabase::NameCache& AvatarVisualDatabase::CachedShapeDefinitions() {
    if (_cachedShapeDefinitions) return *_cachedShapeDefinitions;
    // Filled as a local and stored only when complete. If a duplicate name throws, the member
    // stays empty and no half-built cache can be read later.
    NameCache cache;
    for (const auto& [kind, list] : _shapeDefinitions) {
        auto& names = cache[kind];
        for (const auto& entry : list.Definitions) {
            if (!entry) continue;
            // emplace reports false when the name is already taken. Names must be unique within
            // one kind only, so a hat and a top may both be called "Red".
            if (!names.emplace(entry->Name(), entry.Get()).second)
                throw engine::ContentError(fmt::format("{} has two {} definitions named \"{}\"", ResourcePath(),
                                                       engine::EnumToName(kind), entry->Name()));
        }
    }
    _cachedShapeDefinitions = std::move(cache);
    return *_cachedShapeDefinitions;
}

// Maps each character type to its definition, built on first use. A duplicate here is logged
// rather than thrown, unlike a duplicate name.
const AvatarVisualDatabase::CharacterCache& AvatarVisualDatabase::CachedCharacterDefinitions() {
    if (_cachedCharacterDefinitions) return *_cachedCharacterDefinitions;
    CharacterCache& cache = _cachedCharacterDefinitions.emplace();
    if (const VisualDefinitionList* list = GetDefinitionList(AvatarVisualDefinitionType::Character)) {
        for (const auto& entry : list->Definitions) {
            if (!entry) continue;
            auto* character = dynamic_cast<AvatarCharacterDefinition*>(entry.Get());
            if (!character) engine::detail::ThrowInvalidCast(entry.Get(), typeid(AvatarCharacterDefinition));
            // The first entry in list order wins: if the first and the fourth share a type, the
            // fourth is logged and left out.
            if (cache.contains(character->AnimalType)) {
                const char* typeName = engine::EnumToName(character->AnimalType);
                GameLogger::LogError(ClassName, fmt::format("Found duplicated character definition for {}",
                                                            typeName ? std::string(typeName)
                                                                     : std::to_string(int(character->AnimalType))));
                continue;
            }
            cache.emplace(character->AnimalType, character);
        }
    }
    return cache;
}

// Gives null both for a kind that has no list and for a name missing from its list, so the caller
// cannot tell the two apart.
AvatarVisualDefinition* AvatarVisualDatabase::GetVisualDefinition(AvatarVisualDefinitionType definitionType,
                                                                  std::string_view visualName) {
    const NameCache& cache = CachedShapeDefinitions();
    auto kind = cache.find(definitionType);
    if (kind == cache.end()) return nullptr;
    auto found = kind->second.find(std::string(visualName));
    return found != kind->second.end() ? found->second : nullptr;
}

const VisualDefinitionList*
AvatarVisualDatabase::GetDefinitionList(AvatarVisualDefinitionType selectedDefinitionType) const {
    return _shapeDefinitions.Find(selectedDefinitionType);
}

std::string AvatarVisualDatabase::GetDefaultColorName(AvatarTintGroup tintGroup) const {
    const engine::Asset<AvatarColorDefinition>* found = _defaultColorDefinitions.Find(tintGroup);
    // A group that is missing and a group whose slot is empty both give an empty name.
    return found && *found ? (*found)->Name() : std::string();
}

// Appends the group's colours in list order and does not clear the vector first, so whatever the
// caller left in it stays in front.
void AvatarVisualDatabase::GetColorDefinitions(AvatarTintGroup tintGroup,
                                               std::vector<AvatarColorDefinition*>& colorDefinitions) const {
    const VisualDefinitionList* list = GetDefinitionList(AvatarVisualDefinitionType::Color);
    if (!list) return;
    for (const auto& entry : list->Definitions) {
        // A dynamic_cast of a null pointer yields null, so empty slots need no test of their own.
        auto* color = dynamic_cast<AvatarColorDefinition*>(entry.Get());
        if (color && color->Group == tintGroup) colorDefinitions.push_back(color);
    }
}

// Takes the first colour of the group in list order, or null when it has none. The entries of
// _defaultColorDefinitions play no part in this choice.
AvatarColorDefinition* AvatarVisualDatabase::FirstColorOrDefault(AvatarTintGroup tintGroup) const {
    auto colors = Utility::MyListPool::Alloc<AvatarColorDefinition*>();
    GetColorDefinitions(tintGroup, colors);
    // Read before the borrowed list goes back to the pool. The pointer refers to the definition,
    // not to the list, so it can still be returned afterwards.
    AvatarColorDefinition* first = colors.empty() ? nullptr : colors.front();
    Utility::MyListPool::Release(colors);
    return first;
}

// The caller shares ownership of the template; a body type without an entry gives null.
std::shared_ptr<engine::Template> AvatarVisualDatabase::GetAvatar(AvatarBodyType avatarBodyType) const {
    const engine::Asset<engine::Template>* found = _avatarBodies.Find(avatarBodyType);
    return found ? found->Shared() : nullptr;
}

AvatarBodyType AvatarVisualDatabase::GetBodyType(std::string_view bodyName) {
    auto* body = GetVisualDefinition<AvatarBodyDefinition>(AvatarVisualDefinitionType::Body, bodyName);
    // An unknown name counts as Thin, so the result does not show whether the body was found.
    return body ? body->AvatarBodyType : AvatarBodyType::Thin;
}

bool AvatarVisualDatabase::TryGetItemTemplate(AvatarVisualDefinitionType type,
                                              std::shared_ptr<ItemDraggableTemplate>& itemTemplate) const {
    const engine::Asset<ItemDraggableTemplate>* found = _equipmentItemTemplates.Find(type);
    // The output is overwritten in either case, so a failed call leaves null there rather than the
    // caller's old template.
    itemTemplate = found ? found->Shared() : nullptr;
    return itemTemplate != nullptr;
}

// The first call may build the character cache, so this lookup is not const. On failure the output
// becomes null.
bool AvatarVisualDatabase::TryGetCharacterDefinition(AnimalType animalType,
                                                     AvatarCharacterDefinition*& characterDefinition) {
    const CharacterCache& cache = CachedCharacterDefinitions();
    auto found = cache.find(animalType);
    characterDefinition = found != cache.end() ? found->second : nullptr;
    return characterDefinition != nullptr;
}

// Picks a random pose among those of the category, or null when there is none.
AvatarPoseDefinition* AvatarVisualDatabase::GetRandomPoseFrom(PoseCategory poseCategory) const {
    const VisualDefinitionList* list = GetDefinitionList(AvatarVisualDefinitionType::Pose);
    if (!list) return nullptr;
    // Borrowed only after the early return above, so that exit has nothing to give back.
    auto poses = Utility::MyListPool::Alloc<AvatarPoseDefinition*>();
    for (const auto& entry : list->Definitions) {
        auto* pose = dynamic_cast<AvatarPoseDefinition*>(entry.Get());
        if (pose && pose->Category == poseCategory) poses.push_back(pose);
    }
    // The index relies on the upper bound being left out: with three matching poses, Range(0, 3)
    // has to give 0, 1 or 2. The choice is made before Release, while the list is still ours.
    AvatarPoseDefinition* chosen =
        poses.empty() ? nullptr : poses[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(poses.size())))];
    Utility::MyListPool::Release(poses);
    return chosen;
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::VisualDefinitionList)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarVisualDatabase)
