#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "characters/coloring/SVGDataObject.h"
#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarEnums.h"
#include "characters/look/AvatarVisualDefinition.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "scene/ids/AnimalType.h"

namespace QV::Brel::Core {
class Animal;
class ItemDraggable;
namespace Animal2 {
class Animal2CustomizedData;
}
} // namespace QV::Brel::Core

namespace QV::Brel::Core::Avatar {

/// A character's saved record with its type's abilities (none when the type has no definition).
struct CombinedData;

/// Small operations that the rig, the characters and the worn items share.
class AvatarUtils {
public:
    static constexpr std::string_view ClassName = "AvatarUtils";

    // A character's look in its row, in the recoverable copy and on its rig. A type without a character row throws.
    // The character's look, written back from its rig first when it is loaded.
    static CombinedData LoadCharacterData(AnimalType animalType);
    // Stores a confirmed look and presets, keeps a custom character's copy, and shows it on the character in the
    // scene, which is returned (none when it is not there).
    static Animal* SaveCharacterDataAndApplyToAnimal(AnimalType animalType, const AvatarCharacterData& data,
                                                     const AvatarAccessoryPresetsData& presetsData);
    // Back to the type's default look, hidden; what it held leaves it.
    static void DeleteCharacter(AnimalType animalType);
    // Takes everything off a loaded character: spawned things leave the scene, placed ones are returned detached.
    static std::vector<ItemDraggable*> DetachOrDeleteItemsFrom(Animal& animal);

    // The renderer draws the graphic, or nothing for none; nothing happens without a renderer.
    static void SetGraphic(engine::Ref<engine::VectorSpriteRenderer> spriteRenderer,
                           const SVGDataObject& svgDataObject);
    static void SetVisibility(engine::Ref<engine::VectorSpriteRenderer> spriteRenderer, bool visib);
    // Fits the collider around the renderers that have a picture, measured upright, and moves the root pivot so that
    // their bottom stands on its parent's y = 0. Without any picture nothing changes.
    static void UpdateCollider(engine::Transform& thisTransform, engine::Transform& rootPivot,
                               engine::BoxCollider2D& thisCollider,
                               std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers);
    // The same without moving the root pivot.
    static void UpdateColliderNoRootAdjustment(engine::Transform& thisTransform, engine::Transform& rootPivot,
                                               engine::BoxCollider2D& thisCollider,
                                               std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers);

    // Blank colour names take the first listed colour of their group; densities stay.
    static void EnsureColors(AvatarCharacterData& data);
    // What stands for the colour in a swatch: white for an unlisted name, magenta when the colour lacks its
    // displaying region.
    static engine::Color GetMainColorFromColorReference(const ColorReference& colorReference);

    // The definitions of the kind that the player may pick, in list order. The kind must have a list without gaps.
    static std::vector<AvatarVisualDefinition*> GetAccessibleDefinitions(AvatarVisualDefinitionType definitionType);
    // The type's abilities; none when the type has no definition.
    static const AvatarCharacterConstantData* LoadConstantData(AnimalType animalType);

private:
    static void FitCollider(engine::Transform& thisTransform, engine::Transform& rootPivot,
                            engine::BoxCollider2D& thisCollider,
                            std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers, bool adjust);
};

} // namespace QV::Brel::Core::Avatar
