#include "house_designer/areas/FurnitureArea.h"

#include "house_designer/furniture/Furniture.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureArea::Describe(engine::Type<FurnitureArea>& type) {
    type.Base<engine::Component>()
        .Field("_placement", &FurnitureArea::_placement)
        .Field("_associatedArea", &FurnitureArea::_associatedArea)
        .Field("_useCustomLayerForDecorations", &FurnitureArea::_useCustomLayerForDecorations)
        .Field("_decorationLayerName", &FurnitureArea::_decorationLayerName)
        .Field("_groundSortingOrderOffset", &FurnitureArea::_groundSortingOrderOffset)
        .Field("_placingFXPlayer", &FurnitureArea::_placingFXPlayer);
}

void FurnitureArea::Initialize() {}
void FurnitureArea::AttachFurniture(Furniture&, engine::Vector3) {}
void FurnitureArea::DetachFurniture(Furniture&) {}
void FurnitureArea::SortInArea(Furniture&, engine::Vector3) {}
void FurnitureArea::PlaceFurniture(Furniture&, engine::Vector3, std::function<void()>) {}
void FurnitureArea::PlayPlacingFx(Furniture&, engine::Vector3) {}
float FurnitureArea::GetMovingDuration(engine::Vector3) {
    return 0.0f;
}
void FurnitureArea::OnEnable() {}
void FurnitureArea::OnDisable() {}
void FurnitureArea::OnDestroy() {}
void FurnitureArea::HandleSceneInitialized() {}
void FurnitureArea::HandlePossessedObjectAdded(Core::SaveableObject&) {}
void FurnitureArea::HandlePossessedObjectRemoved(Core::SaveableObject&) {}
void FurnitureArea::HandlePieceWillMove(Furniture&) {}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureArea)
