#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/vector/VectorSprite.h"
#include "farm/records/PriceUnit.h"
#include "items/factory/FurnitureReferenceType.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// One row of the furniture catalogue: how a piece is identified, grouped, priced and shown.
struct FurnitureReference {
    static void Describe(engine::Type<FurnitureReference>& type);

    static constexpr std::string_view FolderPath = "Furniture/";

    // The path without any "Furniture/" in it.
    std::string GetFurnitureName() const;
    const engine::Asset<engine::VectorSprite>& GetIcon() const { return Icon; }
    void SetIcon(engine::Asset<engine::VectorSprite> icon) { Icon = std::move(icon); }
    // The list price less 15 percent, truncated: every furniture price shown or charged is this one.
    MyGame::Wallet::PriceUnit GetSellingPriceUnit() const;

    // The piece's id everywhere (inventory, badges, saves, rewards), and the resource path of its template wrapper.
    std::string ResourcePath;
    std::string Category;
    std::string Pack;
    // Place within its category in the owned-furniture list.
    int Order = 0;
    FurnitureReferenceType ReferenceType = FurnitureReferenceType::StaticObject;
    // The list price.
    MyGame::Wallet::PriceUnit PriceUnits;
    engine::Asset<engine::VectorSprite> Icon;
    // The furniture shop may offer it.
    bool InShop = true;
    int Level = 0;
};

} // namespace QV::Brel::Kivo::HouseDesigner
