/*
 * Defines the ids by which game code asks for world and UI sounds, and the names by which content
 * refers to them. Each enum has a Describe overload that pairs its values with text; GameAudioLut
 * resolves its content keys through those names when it loads, and uses them again in its error
 * messages. An id therefore needs an enumerator, a row in Describe and an entry in the content
 * table before it can be heard.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// Sounds of the world: items, areas, effects and the farm.
enum class GeneralSound : int {
    // Numbering starts at 1, so a zero-initialised GeneralSound matches no enumerator; playing it
    // is logged as a missing sound, unlike UISound, whose zero is None.
    PickUp = 1,
    Drop = 2,
    DropBounce = 3,
    FillDrinkable = 4,
    Cooking = 5,
    BBQ = 6,
    Eating = 7,
    Drinking = 8,
    CreateFood = 9,
    AnimalSitInChair = 10,
    Wrapping = 11,
    WaterDripping = 12,
    // Despite the prefix, this and UIDelete are GeneralSound values: they are looked up in the
    // world table and can be played at a transform.
    UIFlip = 13,
    UIDelete = 14,
    // The two enums reuse numbers: 1001 is GorbSeedToSoil here and EnterEditHome in UISound. A
    // bare int therefore does not identify a sound; the enum type selects the table.
    GorbSeedToSoil = 1001,
    GorbGrowToNewStage = 1002,
    GorbHarvest = 1003,
};
// The unnamed parameter only selects the overload by its type; its value is never read.
constexpr auto Describe(GeneralSound) {
    using E = engine::EnumName<GeneralSound>;
    using S = GeneralSound;
    // The array's length is deduced from the rows, so a forgotten row still compiles. The string
    // is the content key: changing it without changing the content makes GameAudioLut's load
    // throw.
    return std::array{E{S::PickUp, "PickUp"},
                      E{S::Drop, "Drop"},
                      E{S::DropBounce, "DropBounce"},
                      E{S::FillDrinkable, "FillDrinkable"},
                      E{S::Cooking, "Cooking"},
                      E{S::BBQ, "BBQ"},
                      E{S::Eating, "Eating"},
                      E{S::Drinking, "Drinking"},
                      E{S::CreateFood, "CreateFood"},
                      E{S::AnimalSitInChair, "AnimalSitInChair"},
                      E{S::Wrapping, "Wrapping"},
                      E{S::WaterDripping, "WaterDripping"},
                      E{S::UIFlip, "UIFlip"},
                      E{S::UIDelete, "UIDelete"},
                      E{S::GorbSeedToSoil, "GorbSeedToSoil"},
                      E{S::GorbGrowToNewStage, "GorbGrowToNewStage"},
                      E{S::GorbHarvest, "GorbHarvest"}};
}

/// Sounds of the pages and widgets; None plays nothing.
enum class UISound : int {
    // Being zero, this is what a value-initialised UISound holds, so an unset sound stays silent
    // without an error.
    None = 0,
    ConfirmButton = 4,
    PanelPopOut = 6,
    ClickShopToggle = 7,
    UI_Menu_Button = 8,
    UI_Back_Button = 9,
    PickUpSeed = 11,
    TrashCan = 12,
    WaterCanDrag = 20,
    WaterCanWatering = 21,
    HarvestButton = 31,
    StampDown = 32,
    StampPickUp = 33,
    HarvestInfoTextPopOut = 34,
    UI_Plant_Harvest_LikeFX = 35,
    UI_Plant_Harvest_StampPopOut = 36,
    UI_Plant_Harvest_PriceTagPopOut = 37,
    // This id and its S, M and L forms are four separate sounds; none falls back to another, so
    // each needs its own table entry.
    UI_Plant_Harvest_FlyingCoin = 38,
    UI_Plant_Harvest_FlyingCoin_S = 39,
    UI_Plant_Harvest_FlyingCoin_M = 40,
    UI_Plant_Harvest_FlyingCoin_L = 41,
    ZoomIn = 45,
    ZoomOut = 46,
    UISeedShopGetNewSeed = 101,
    UISeedInfoZoomer = 102,
    MainUI_GoToHomeScene = 500,
    MainUI_GoToFarmScene = 501,
    EnterEditHome = 1001,
    ExitEditHome = 1002,
    UI_Home_FurnitureCategory = 1003,
    UI_SwitchScene_Button = 2001,
    UI_Currency_AddCoin = 2002,
    UI_Currency_SpendCoin = 2003,
    GetNewItemPopOut = 2004,
    CollectionBook_Unlock = 2101,
    CollectionBook_Show = 2102,
    SuperPage_Show = 2201,
    Shop_Show = 2301,
    Shop_Refresh = 2302,
};
// Found by argument type like the overload above, so both enums can share the function name.
constexpr auto Describe(UISound) {
    using E = engine::EnumName<UISound>;
    using S = UISound;
    // None has a row too, so content may list it, yet GameAudioLut::Play returns before reading
    // such an entry.
    return std::array{E{S::None, "None"},
                      E{S::ConfirmButton, "ConfirmButton"},
                      E{S::PanelPopOut, "PanelPopOut"},
                      E{S::ClickShopToggle, "ClickShopToggle"},
                      E{S::UI_Menu_Button, "UI_Menu_Button"},
                      E{S::UI_Back_Button, "UI_Back_Button"},
                      E{S::PickUpSeed, "PickUpSeed"},
                      E{S::TrashCan, "TrashCan"},
                      E{S::WaterCanDrag, "WaterCanDrag"},
                      E{S::WaterCanWatering, "WaterCanWatering"},
                      E{S::HarvestButton, "HarvestButton"},
                      E{S::StampDown, "StampDown"},
                      E{S::StampPickUp, "StampPickUp"},
                      E{S::HarvestInfoTextPopOut, "HarvestInfoTextPopOut"},
                      E{S::UI_Plant_Harvest_LikeFX, "UI_Plant_Harvest_LikeFX"},
                      E{S::UI_Plant_Harvest_StampPopOut, "UI_Plant_Harvest_StampPopOut"},
                      E{S::UI_Plant_Harvest_PriceTagPopOut, "UI_Plant_Harvest_PriceTagPopOut"},
                      E{S::UI_Plant_Harvest_FlyingCoin, "UI_Plant_Harvest_FlyingCoin"},
                      E{S::UI_Plant_Harvest_FlyingCoin_S, "UI_Plant_Harvest_FlyingCoin_S"},
                      E{S::UI_Plant_Harvest_FlyingCoin_M, "UI_Plant_Harvest_FlyingCoin_M"},
                      E{S::UI_Plant_Harvest_FlyingCoin_L, "UI_Plant_Harvest_FlyingCoin_L"},
                      E{S::ZoomIn, "ZoomIn"},
                      E{S::ZoomOut, "ZoomOut"},
                      E{S::UISeedShopGetNewSeed, "UISeedShopGetNewSeed"},
                      E{S::UISeedInfoZoomer, "UISeedInfoZoomer"},
                      E{S::MainUI_GoToHomeScene, "MainUI_GoToHomeScene"},
                      E{S::MainUI_GoToFarmScene, "MainUI_GoToFarmScene"},
                      E{S::EnterEditHome, "EnterEditHome"},
                      E{S::ExitEditHome, "ExitEditHome"},
                      E{S::UI_Home_FurnitureCategory, "UI_Home_FurnitureCategory"},
                      E{S::UI_SwitchScene_Button, "UI_SwitchScene_Button"},
                      E{S::UI_Currency_AddCoin, "UI_Currency_AddCoin"},
                      E{S::UI_Currency_SpendCoin, "UI_Currency_SpendCoin"},
                      E{S::GetNewItemPopOut, "GetNewItemPopOut"},
                      E{S::CollectionBook_Unlock, "CollectionBook_Unlock"},
                      E{S::CollectionBook_Show, "CollectionBook_Show"},
                      E{S::SuperPage_Show, "SuperPage_Show"},
                      E{S::Shop_Show, "Shop_Show"},
                      E{S::Shop_Refresh, "Shop_Refresh"}};
}

} // namespace JX::Shell
