/*
 * Registers the icon list's gesture thresholds and templates as named fields; FurnitureIcon looks
 * the thresholds up again during each gesture instead of keeping copies.
 */
#include "house_designer/ui/FurnitureIconLut.h"

#include "engine/reflect/Type.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureIconLut::Describe(engine::Type<FurnitureIconLut>& type) {
    // The quoted names are independent of the members: renaming a member alone leaves its
    // registered name unchanged.
    type.Base<engine::DataAsset>()
        .Field("_defaultFurnitureIcon", &FurnitureIconLut::_defaultFurnitureIcon)
        .Field("_furnitureIconHolder", &FurnitureIconLut::_furnitureIconHolder)
        .Field("ClickingTimeThreshold", &FurnitureIconLut::ClickingTimeThreshold)
        .Field("HoldingToCreateTimeThreshold", &FurnitureIconLut::HoldingToCreateTimeThreshold)
        .Field("DragDistanceThreshold", &FurnitureIconLut::DragDistanceThreshold)
        .Field("VerticalDragDistanceThreshold", &FurnitureIconLut::VerticalDragDistanceThreshold);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureIconLut)
