#include "house_designer/furniture/Furniture.h"

#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/furniture/FurnitureController.h"
#include "house_designer/furniture/FurnitureFlipController.h"
#include "house_designer/furniture/FurnitureSounds.h"
#include "house_designer/furniture/FurnitureVisual.h"

namespace QV::Brel::Kivo::HouseDesigner {

void Furniture::Describe(engine::Type<Furniture>& type) {
    type.Base<Core::SaveableObjectStatic>()
        .Field("_controller", &Furniture::_controller)
        .Field("_visual", &Furniture::_visual)
        .Field("_sounds", &Furniture::_sounds)
        .Field("_placement", &Furniture::_placement)
        .Field("_overridePlacingFx", &Furniture::_overridePlacingFx)
        .Field("_flipController", &Furniture::_flipController)
        .Field("_placingFxTemplate", &Furniture::_placingFxTemplate);
}

engine::Event<Furniture&>& Furniture::OnFurnitureInitialized() {
    static engine::Event<Furniture&> event;
    return event;
}

void Furniture::Initialize() {
    SaveableObjectStatic::Initialize();
}
void Furniture::GetPostInitializers(std::vector<engine::Ref<Core::IPostInitializeAfterHierarchyInitialized>>& list) {
    SaveableObjectStatic::GetPostInitializers(list);
}
void Furniture::PostInitializeAfterHierarchyInitialized() {}
void Furniture::ApplySaveData(const Core::SaveData& data) {
    SaveableObjectStatic::ApplySaveData(data);
}
std::shared_ptr<Core::SaveData> Furniture::GetSaveData() {
    return SaveableObjectStatic::GetSaveData();
}
bool Furniture::HasFlipped() const {
    return false;
}
engine::Bounds Furniture::Bounds() const {
    return {};
}
engine::Vector3 Furniture::DraggingScreenTouchPosition() const {
    return {};
}
engine::Vector3 Furniture::NaviReferencePosition() const {
    return {};
}
bool Furniture::IsPlaced() const {
    return true;
}
void Furniture::StartDragging(QVCommon::QVRaycastHit) {}
void Furniture::TryToPlace() {}
void Furniture::NotifyManuallyMoved() {}
void Furniture::PlaceFurniture(engine::Ref<FurnitureArea>, engine::Vector3, std::function<void()>) {}
bool Furniture::TryGetOverridingPlacingFxTemplate(engine::Asset<engine::Template>& fx) const {
    fx = _placingFxTemplate;
    return _overridePlacingFx;
}
void Furniture::NotifyWillDestroy() {}
void Furniture::Detach() {}
void Furniture::NotifyAttachedTo(FurnitureArea&) {}
void Furniture::NotifyDetachedFrom(FurnitureArea&) {}
void Furniture::TrySetToTop(bool) {}
void Furniture::EnterEditMode() {}
void Furniture::ExitEditMode() {}
void Furniture::EnterDraggingMode() {}
void Furniture::ExitDraggingMode() {}
void Furniture::EnterSelectedMode() {}
void Furniture::ExitSelectedMode() {}
void Furniture::OnDestroy() {
    SaveableObjectStatic::OnDestroy();
}
void Furniture::HandleSceneInitialized() {}
void Furniture::HandleControllerWillMove() {}
void Furniture::HandleControllerWillPlace(engine::Ref<FurnitureArea>, engine::Vector3) {}
void Furniture::HandleControllerPlaced(engine::Ref<FurnitureArea>) {}
void Furniture::HandleControllerMove(engine::Ref<FurnitureArea>, bool, engine::Vector3) {}
void Furniture::HandleRendererControllerUpdated() {}
void Furniture::SetOutline(Core::OutlineState) {}
void Furniture::SetOutlineColor(Core::OutlineState) {}
bool Furniture::IsBelowListAnchor() const {
    return false;
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::Furniture)
