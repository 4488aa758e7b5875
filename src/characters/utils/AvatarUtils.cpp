/*
 * Holds shared helpers for drawing graphics, fitting colliders and looking up colours and
 * definitions. Both public collider methods go through FitCollider and differ in whether the root
 * pivot moves. The colour and definition lookups read the shared visual database, and a missing
 * entry gives a fallback, an empty list or null. The parts of the class that read and write
 * character rows use EnsureColors and LoadConstantData from here.
 */
#include "characters/utils/AvatarUtils.h"

#include "characters/coloring/AvatarColorDefinitionConstants.h"
#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "framework/kernel/Blank.h"
#include "scene/geometry/BrelUtils.h"

namespace QV::Brel::Core::Avatar {

void AvatarUtils::SetGraphic(engine::Ref<engine::VectorSpriteRenderer> spriteRenderer,
                             const SVGDataObject& svgDataObject) {
    if (!spriteRenderer) return;
    spriteRenderer->SetSprite(svgDataObject.IsNone() ? nullptr : svgDataObject.Asset());
}

void AvatarUtils::SetVisibility(engine::Ref<engine::VectorSpriteRenderer> spriteRenderer, bool visib) {
    if (spriteRenderer) spriteRenderer->SetEnabled(visib);
}

void AvatarUtils::UpdateCollider(engine::Transform& thisTransform, engine::Transform& rootPivot,
                                 engine::BoxCollider2D& thisCollider,
                                 std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers) {
    FitCollider(thisTransform, rootPivot, thisCollider, renderers, true);
}

void AvatarUtils::UpdateColliderNoRootAdjustment(engine::Transform& thisTransform, engine::Transform& rootPivot,
                                                 engine::BoxCollider2D& thisCollider,
                                                 std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers) {
    FitCollider(thisTransform, rootPivot, thisCollider, renderers, false);
}

void AvatarUtils::FitCollider(engine::Transform& thisTransform, engine::Transform& rootPivot,
                              engine::BoxCollider2D& thisCollider,
                              std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers, bool adjust) {
    // Measured upright, so that a tilted item gets the box of its own shape.
    engine::Quaternion rotation = thisTransform.Rotation();
    thisTransform.SetRotation(engine::Quaternion::Identity());
    std::optional<engine::Bounds> bounds;
    for (const auto& renderer : renderers) {
        // A renderer without a sprite has no picture to measure and must not stretch the box.
        if (!renderer || !renderer->GetSprite()) continue;
        engine::Bounds rendererBounds = renderer->WorldBounds();
        // The box starts from the first picture; starting from an empty box at the origin would
        // pull the origin into the result.
        if (bounds)
            bounds->Encapsulate(rendererBounds);
        else
            bounds = rendererBounds;
    }
    if (bounds) {
        // Measured relative to the pivot, so the pivot's present position does not count and a
        // repeated fit does not drift.
        engine::Bounds local = BrelUtils::InverseTransformBounds(rootPivot, *bounds);
        engine::Vector3 c = local.center;
        engine::Vector3 e = local.extents;
        if (adjust) {
            // With a centre y of 3 and a half height of 2, the bottom is at 1, so the pivot goes
            // to y = -1. The picture then spans 0 to 4 and the collider's centre sits at 2, the
            // half height. The pivot's local x and z become 0.
            rootPivot.SetLocalPosition({0.0f, -(c.y - e.y), 0.0f});
            thisCollider.SetOffset({c.x, e.y});
        } else {
            // The pivot stays, so the collider takes the measured centre: 3 in the same example.
            thisCollider.SetOffset({c.x, c.y});
        }
        // Extents are half sizes: 1.5 by 2 gives a collider of 3 by 4.
        thisCollider.SetSize({2.0f * e.x, 2.0f * e.y});
    }
    // Runs with or without a measured box, so the item gets its tilt back in either case.
    thisTransform.SetRotation(rotation);
}

void AvatarUtils::EnsureColors(AvatarCharacterData& data) {
    AvatarVisualDatabase& database = AvatarVisualDatabase::Instance();
    auto ensure = [&](ColorReference& color, AvatarTintGroup group) {
        if (!JX::FromBrel::Utils::IsBlank(color.Name())) return;
        // When the group has no colour to offer, the name stays blank, so callers cannot count on
        // a name.
        if (AvatarColorDefinition* first = database.FirstColorOrDefault(group)) color.Color = first->Name();
    };
    ensure(data.EyebrowColor, AvatarTintGroup::EyebrowGroup);
    ensure(data.HairColor, AvatarTintGroup::HairGroup);
    ensure(data.FacialHairColor, AvatarTintGroup::FacialHairGroup);
    ensure(data.EyesColor, AvatarTintGroup::EyesGroup);
    ensure(data.SkinColor, AvatarTintGroup::SkinGroup);
}

engine::Color AvatarUtils::GetMainColorFromColorReference(const ColorReference& colorReference) {
    auto* definition = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarColorDefinition>(
        AvatarVisualDefinitionType::Color, colorReference.Name());
    // White is returned as it is, whereas the magenta below still goes through the density step.
    if (!definition) return engine::Color::White();
    AvatarTintTarget target = AvatarColorDefinitionConstants::GetDisplayingTint(definition->Group);
    const Colors* colors = definition->TintTargets.Find(target);
    // Magenta marks a colour that lacks the region its swatch shows.
    engine::Color main = colors ? colors->RChannel : engine::Color(1.0f, 0.0f, 1.0f, 1.0f);
    return AvatarSVGColorModifier::GetDensityModifiedColor(main, colorReference.Density, 0.5f);
}

std::vector<AvatarVisualDefinition*> AvatarUtils::GetAccessibleDefinitions(AvatarVisualDefinitionType definitionType) {
    std::vector<AvatarVisualDefinition*> accessible;
    const VisualDefinitionList* list = AvatarVisualDatabase::Instance().GetDefinitionList(definitionType);
    if (!list) return accessible;
    // Empty entries are passed over. The pointers refer to the database's own definitions, so a
    // change made through one changes the shared definition.
    for (const auto& entry : list->Definitions)
        if (entry && entry->UserAccessible) accessible.push_back(entry.Get());
    return accessible;
}

const AvatarCharacterConstantData* AvatarUtils::LoadConstantData(AnimalType animalType) {
    AvatarCharacterDefinition* definition = nullptr;
    if (!AvatarVisualDatabase::Instance().TryGetCharacterDefinition(animalType, definition)) return nullptr;
    // Points into the database's definition, not to a copy; LoadCharacterData copies the value out
    // for its result.
    return &definition->ConstantData;
}

} // namespace QV::Brel::Core::Avatar
