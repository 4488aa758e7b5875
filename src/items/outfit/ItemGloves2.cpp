/*
 * Draws a pair of gloves from the look its equipment name selects, then fits the box collider
 * around both hands. Setting the name redraws at once, and the bounds are measured from the same
 * two renderers. The collider is fitted after the pictures are set, since its size comes from what
 * the renderers then show.
 */
#include "items/outfit/ItemGloves2.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "scene/geometry/BrelUtils.h"

namespace QV::Brel::Core {

using Avatar::AvatarGlovesDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;

void ItemGloves2::Describe(engine::Type<ItemGloves2>& type) {
    type.Base<ItemEquipment>()
        .Field("_equipmentName", &ItemGloves2::_equipmentName)
        .Field("_leftHandRenderer", &ItemGloves2::_leftHandRenderer)
        .Field("_rightHandRenderer", &ItemGloves2::_rightHandRenderer)
        .Field("_collider", &ItemGloves2::_collider);
}

void ItemGloves2::SetEquipmentName(const std::string& name) {
    _equipmentName = name;
    UpdateVisual();
}

engine::Bounds ItemGloves2::Bounds() const {
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_leftHandRenderer, _rightHandRenderer};
    return GetRendererBounds(renderers);
}

void ItemGloves2::UpdateVisual() {
    auto* gloves = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarGlovesDefinition>(VisualDefinitionType(),
                                                                                                _equipmentName);
    // A name without a definition changes nothing: the earlier pictures and collider stay.
    if (!gloves) return;
    // The hand when the gloves have one, else the lower, else the upper arm.
    const Avatar::SVGDataObject* picture = &gloves->HandGraphic;
    // Each test replaces the choice only while it is still none. Gloves with no hand picture but a
    // lower arm one stop at the lower arm; if all three are none, the none picture of the upper
    // arm is what gets set.
    if (picture->IsNone()) picture = &gloves->ArmLowerGraphic;
    if (picture->IsNone()) picture = &gloves->ArmUpperGraphic;
    AvatarUtils::SetGraphic(_leftHandRenderer, *picture);
    AvatarUtils::SetGraphic(_rightHandRenderer, *picture);
    // Both hands need a sprite before the box is refitted; otherwise the collider keeps its last
    // shape.
    if (!_collider || !_leftHandRenderer || !_rightHandRenderer || !_leftHandRenderer->GetSprite() ||
        !_rightHandRenderer->GetSprite())
        return;
    const engine::Transform& space = _collider->GetTransform();
    // World bounds are brought into the collider's own space because its offset and size are
    // local; world values would be wrong once the item is moved or scaled.
    engine::Bounds bounds = BrelUtils::InverseTransformBounds(space, _leftHandRenderer->WorldBounds());
    bounds.Encapsulate(BrelUtils::InverseTransformBounds(space, _rightHandRenderer->WorldBounds()));
    _collider->SetOffset({bounds.center.x, bounds.center.y});
    // Extents are half sizes, hence the doubling: hands spanning x from -0.75 to 0.75 give
    // extents.x 0.75 and a width of 1.5.
    _collider->SetSize({2.0f * bounds.extents.x, 2.0f * bounds.extents.y});
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemGloves2)
