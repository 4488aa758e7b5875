/*
 * Puts the icon of the current on-sale furniture on a sprite when enabled. With no offer, a blank
 * name, no catalogue entry or no renderer, the sprite keeps what it had.
 */
#include "farm/shop/OnSaleFurnitureReader.h"

#include <algorithm>
#include <cctype>

#include "engine/render/VectorSpriteRenderer.h"
#include "farm/shop/FurnitureShopHelper.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"

namespace MyGame::Shop {

void OnSaleFurnitureReader::Describe(engine::Type<OnSaleFurnitureReader>& type) {
    type.Field("_spriteRenderer", &OnSaleFurnitureReader::_spriteRenderer);
}

void OnSaleFurnitureReader::OnEnable() {
    const Data::SellingFurniture* onSale = FurnitureShopHelper::LoadSellingFurnitureLists().second;
    // An empty name counts as blank too, since all_of holds over no characters. The unsigned char
    // matters: isspace is undefined for negative values.
    if (!onSale || std::ranges::all_of(onSale->Name, [](unsigned char c) { return std::isspace(c); })) return;
    const auto* ref = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().GetRef(onSale->Name);
    if (ref && _spriteRenderer) _spriteRenderer->SetSprite(ref->GetIcon());
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::OnSaleFurnitureReader)
