#include "house_designer/catalogue/FurnitureReference.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureReference::Describe(engine::Type<FurnitureReference>& type) {
    type.Field("ResourcePath", &FurnitureReference::ResourcePath)
        .Field("Category", &FurnitureReference::Category)
        .Field("Pack", &FurnitureReference::Pack)
        .Field("Order", &FurnitureReference::Order)
        .Field("ReferenceType", &FurnitureReference::ReferenceType)
        .Field("PriceUnits", &FurnitureReference::PriceUnits)
        .Field("Icon", &FurnitureReference::Icon)
        .Field("InShop", &FurnitureReference::InShop)
        .Field("Level", &FurnitureReference::Level);
}

std::string FurnitureReference::GetFurnitureName() const {
    // One pass from the left, as a plain text replace does: what remains is not searched again.
    std::string name;
    size_t from = 0;
    for (size_t found; (found = ResourcePath.find(FolderPath, from)) != std::string::npos;
         from = found + FolderPath.size())
        name.append(ResourcePath, from, found - from);
    name.append(ResourcePath, from);
    return name;
}

MyGame::Wallet::PriceUnit FurnitureReference::GetSellingPriceUnit() const {
    // In single precision, truncated toward zero: every shop shows and charges exactly this amount.
    float discounted = static_cast<float>(PriceUnits.Price) * 0.85f;
    return {PriceUnits.PriceType, static_cast<int>(discounted)};
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureReference)
