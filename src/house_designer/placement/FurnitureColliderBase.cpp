/*
 * Ties a box collider to a kind of furniture and puts its entity on the furniture layer; calls on
 * the box do nothing while none is assigned.
 */
#include "house_designer/placement/FurnitureColliderBase.h"

#include "engine/core/Entity.h"
#include "scene/rendering/LayerMaskConstants.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureColliderBase::Describe(engine::Type<FurnitureColliderBase>& type) {
    type.Base<engine::Component>()
        .Field("_boxCollider", &FurnitureColliderBase::_boxCollider)
        .Field("Placement", &FurnitureColliderBase::_placement);
}

void FurnitureColliderBase::OnMade() {
    // Set in code once the component is made, so it replaces whatever layer the entity had before.
    GetEntity().SetLayer(Core::LayerMaskConstants::Instance().FurnitureLayer);
}

void FurnitureColliderBase::SetCollider(engine::Vector2 offset, engine::Vector2 size) {
    if (!_boxCollider) return;
    _boxCollider->SetOffset(offset);
    _boxCollider->SetSize(size);
}

void FurnitureColliderBase::EnableCollider(bool enable) {
    if (_boxCollider) _boxCollider->SetEnabled(enable);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureColliderBase)
