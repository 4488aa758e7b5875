#include "house_designer/placement/FurnitureColliderDynamic.h"

#include "house_designer/areas/FurnitureArea.h"

namespace QV::Brel::Kivo::HouseDesigner {

RaycastHitComparer FurnitureColliderDynamic::MyRaycastHitComparer;

int RaycastHitComparer::Compare(engine::Vector2 a, engine::Vector2 b) const {
    float da = (a - Point).SqrMagnitude();
    float db = (b - Point).SqrMagnitude();
    return da < db ? -1 : (da > db ? 1 : 0);
}

void FurnitureColliderDynamic::Describe(engine::Type<FurnitureColliderDynamic>& type) {
    type.Base<FurnitureColliderBase>()
        .Field("_sortingProxyObject", &FurnitureColliderDynamic::_sortingProxyObject)
        .Field("_orderInLayerOffset", &FurnitureColliderDynamic::_orderInLayerOffset);
}

void FurnitureColliderDynamic::UpdateCollision() {}
bool FurnitureColliderDynamic::TryGetDesiredPlacingBounds(engine::Bounds& bounds) {
    bounds = _builtBounds;
    return false;
}
bool FurnitureColliderDynamic::TryGetDesiredPlacingOffset(engine::Vector3& offset) {
    offset = {};
    return false;
}
void FurnitureColliderDynamic::GetColliderStatusAndClearPotentialArea(bool& isPlaceable,
                                                                      engine::Ref<FurnitureArea>& targetArea,
                                                                      engine::Vector3& targetOffset) {
    isPlaceable = false;
    targetArea = {};
    targetOffset = {};
}
void FurnitureColliderDynamic::Initialize() {}
void FurnitureColliderDynamic::EnableCollisionDetection(bool) {}
void FurnitureColliderDynamic::CreatePlaceholder() {}
void FurnitureColliderDynamic::UpdatePlaceholder() {}
void FurnitureColliderDynamic::DestroyPlaceholder() {}
int FurnitureColliderDynamic::GetSortingLayerValue() {
    return 0;
}
int FurnitureColliderDynamic::GetOrderInLayer() {
    return 0;
}
void FurnitureColliderDynamic::OnUpdate() {}
void FurnitureColliderDynamic::OnDisable() {}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureColliderDynamic)
