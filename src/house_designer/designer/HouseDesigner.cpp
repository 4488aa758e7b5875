#include "house_designer/designer/HouseDesigner.h"

#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/furniture/Furniture.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/camera/NavigableObject.h"

namespace QV::Brel::Kivo::HouseDesigner {

void HouseDesigner::Describe(engine::Type<HouseDesigner>& type) {
    type.Base<engine::Component>();
}

void HouseDesigner::Initialize() {}
void HouseDesigner::ToggleEditMode(CompleteCallback) {}
void HouseDesigner::RegisterFurniture(Furniture&) {}
void HouseDesigner::UnregisterFurniture(Furniture&) {}
void HouseDesigner::RegisterPatternArea(PatternArea&) {}
void HouseDesigner::RegisterItemDraggable(Core::ItemDraggable&) {}
void HouseDesigner::Furniture_WillMove(Furniture&) {}
void HouseDesigner::Furniture_WillPlace(Furniture&, engine::Ref<FurnitureArea>, engine::Vector3) {}
void HouseDesigner::CleanAllFloatingFurniture(bool) {}
void HouseDesigner::DestroyFurniture(Furniture&) {}
void HouseDesigner::DestroyItemDraggable(Core::ItemDraggable&) {}
bool HouseDesigner::IsObjectDestroyable(Core::ItemDraggable& item) {
    return item.AllAttachedObjectsCanDestroy();
}
void HouseDesigner::DestroyNavigable(Core::INavigable&) {}
void HouseDesigner::DeleteAllFurniture() {}
Core::SaveableObject* HouseDesigner::HandleFurnitureSpawnRequested(const FurnitureSpawnRequest&) {
    return nullptr;
}
engine::Vector3 HouseDesigner::SpawnPosition(const FurnitureSpawnRequest&) {
    return {};
}
void HouseDesigner::OnDestroy() {}
void HouseDesigner::HandleSceneInitialized() {}
void HouseDesigner::EnterEditModeInternal() {}
void HouseDesigner::ExitEditModeInternal(const CompleteCallback&) {}
void HouseDesigner::HandleToggleAnswer(const CompleteCallback&) {}
void HouseDesigner::HandleFurnitureInitialized(Furniture&) {}
void HouseDesigner::HandlePatternAreaInitialized(PatternArea&) {}
void HouseDesigner::HandleItemDraggableInitialized(Core::ItemDraggable&) {}
void HouseDesigner::HandleNavigationItemAdded(Core::NavigableObject&) {}
void HouseDesigner::HandleNavigationItemRemoved(Core::NavigableObject&) {}
void HouseDesigner::HandleNavigationStart(Core::NavigableObject&) {}
void HouseDesigner::HandleNavigating(Core::NavigableObject&) {}
void HouseDesigner::HandleNavigationStop(Core::NavigableObject&) {}
void HouseDesigner::HandleFrontPlanDragStart(Core::IDraggableSortingProxy&) {}
void HouseDesigner::HandleFrontPlanDragEnd(Core::IDraggableSortingProxy&) {}
void HouseDesigner::HandleAppEscape() {}
void HouseDesigner::RemoveItemDraggable(Core::ItemDraggable&) {}
engine::Bounds HouseDesigner::NavigableBounds(Core::INavigable&) {
    return {};
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesigner)
