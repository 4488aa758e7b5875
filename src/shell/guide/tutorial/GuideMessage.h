/*
 * Gives each tutorial message a number and a text name. The names matter outside this enum: the
 * player record stores them and the guide table uses them as keys, and the pairs listed by
 * Describe supply them to the conversions in both directions.
 */
#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace JX::Shell {

/// The tutorial's messages, each shown once; the record stores finished ones by these names.
enum class GuideMessage {
    S01_Welcome = 1001,
    S02_SeedGuide = 1002,
    S31_HowToWater = 3001,
    S32_WaterDoneAndLetsStartNextStep = 3002,
    S41_AfterHarvests = 4001,
    S51_HomeIntro = 5001,
    S52_HomeFurnitureShopIntro = 5002,
    S61_ToHomeButton_Hint = 6001,
    S62_ShopButton_Hint = 6002,
    S63_Shop_DailySeed_Notification = 6003,
    S64_Shop_SeedShop_Notification = 6004,
    S65_Shop_FurnitureShop_Notification = 6005,
    S71_SuperPage_RecommandLogin = 7001,
};

// A new message needs a pair here as well as a value above. The array's size is deduced from the
// list, so the compiler does not report a value that was left out.
constexpr auto Describe(GuideMessage) {
    using engine::EnumName;
    using M = GuideMessage;
    // Changing one of these strings makes a record that holds the old one count the message as
    // unfinished, and a guide table entry under the old key fails to load. The spelling must
    // therefore stay as it is, "Recommand" included, unless the stored data changes with it.
    return std::array{EnumName<M>{M::S01_Welcome, "S01_Welcome"},
                      EnumName<M>{M::S02_SeedGuide, "S02_SeedGuide"},
                      EnumName<M>{M::S31_HowToWater, "S31_HowToWater"},
                      EnumName<M>{M::S32_WaterDoneAndLetsStartNextStep, "S32_WaterDoneAndLetsStartNextStep"},
                      EnumName<M>{M::S41_AfterHarvests, "S41_AfterHarvests"},
                      EnumName<M>{M::S51_HomeIntro, "S51_HomeIntro"},
                      EnumName<M>{M::S52_HomeFurnitureShopIntro, "S52_HomeFurnitureShopIntro"},
                      EnumName<M>{M::S61_ToHomeButton_Hint, "S61_ToHomeButton_Hint"},
                      EnumName<M>{M::S62_ShopButton_Hint, "S62_ShopButton_Hint"},
                      EnumName<M>{M::S63_Shop_DailySeed_Notification, "S63_Shop_DailySeed_Notification"},
                      EnumName<M>{M::S64_Shop_SeedShop_Notification, "S64_Shop_SeedShop_Notification"},
                      EnumName<M>{M::S65_Shop_FurnitureShop_Notification, "S65_Shop_FurnitureShop_Notification"},
                      EnumName<M>{M::S71_SuperPage_RecommandLogin, "S71_SuperPage_RecommandLogin"}};
}

} // namespace JX::Shell
