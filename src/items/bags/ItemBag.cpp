/*
 * Draws a worn bag from its equipment name: the name is looked up in the visual database, the
 * folded graphic found there goes to the renderer, and the collider is then fitted round what is
 * drawn. Setting a name runs this whole path.
 */
#include "items/bags/ItemBag.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "scene/geometry/BrelUtils.h"

namespace QV::Brel::Core {

using Avatar::AvatarBagDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;

void ItemBag::Describe(engine::Type<ItemBag>& type) {
    type.Base<ItemEquipment>()
        .Field("_svgRenderer", &ItemBag::_svgRenderer)
        .Field("_collider", &ItemBag::_collider)
        .Field("_equipmentName", &ItemBag::_equipmentName);
}

void ItemBag::SetEquipmentName(const std::string& name) {
    _equipmentName = name;
    UpdateVisual();
}

engine::Bounds ItemBag::Bounds() const {
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_svgRenderer};
    return GetRendererBounds(renderers);
}

void ItemBag::UpdateVisual() {
    auto* bag = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarBagDefinition>(VisualDefinitionType(),
                                                                                          _equipmentName);
    // A name the database does not know leaves the shown graphic and the collider as they were.
    if (!bag) return;
    // A bag lies folded, is carried folded and hangs folded.
    AvatarUtils::SetGraphic(_svgRenderer, bag->FoldGraphic);
    UpdateCollider();
}

void ItemBag::UpdateCollider() {
    if (!_svgRenderer || !_svgRenderer->GetSprite() || !_collider) return;
    // The collider's offset and size are in its own space, so the world bounds are brought there
    // first. Extents are half sizes: 0.4 by 0.3 gives a box of 0.8 by 0.6.
    engine::Bounds local = BrelUtils::InverseTransformBounds(_collider->GetTransform(), _svgRenderer->WorldBounds());
    _collider->SetOffset({local.center.x, local.center.y});
    _collider->SetSize({2.0f * local.extents.x, 2.0f * local.extents.y});
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemBag)
