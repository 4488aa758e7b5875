/*
 * Takes a fixed box's placement from a registered field, so it can differ from the Static default.
 */
#include "house_designer/placement/FurnitureColliderStatic.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureColliderStatic::Describe(engine::Type<FurnitureColliderStatic>& type) {
    type.Base<FurnitureColliderBase>().Field("_staticPlacement", &FurnitureColliderStatic::_staticPlacement);
}

void FurnitureColliderStatic::OnMade() {
    FurnitureColliderBase::OnMade();
    // Follows the base's setup, so the field's value wins.
    _placement = _staticPlacement;
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureColliderStatic)
