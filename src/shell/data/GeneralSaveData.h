#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "farm/records/AchievementUserRecord.h"
#include "farm/records/CollectionData.h"
#include "farm/records/InventoryData.h"
#include "farm/records/LandData.h"
#include "farm/records/LucyCloverSaveData.h"
#include "farm/records/ShopRecords.h"
#include "shell/items/ItemPack.h"

namespace JX::Data {

/// "yyyy-MM-dd HH:mm:ss" of the smallest date: the stamp of a shop that has never been drawn.
std::string MinimumDateText();

/// The shops: today's free seeds, the furniture and seed offers, and which shops were ever visited.
struct UserShopData {
    static void Describe(engine::Type<UserShopData>& type);

    UserShopData();

    std::vector<std::string> DailySeedList;
    std::vector<std::string> HasClaimedSeeds;
    // Local game time.
    std::string LastDailySeedRefreshDateTime;
    std::string LastDailySeedClaimDateTime;
    MyGame::Farm::Data::DailySeedState DailySeedState = MyGame::Farm::Data::DailySeedState::HasNotGeneratedDailySeedYet;
    // UTC game time.
    std::string LastFurnitureShopRefreshUtcDateTime;
    std::vector<MyGame::Farm::Data::SellingFurniture> SellingFurnitureList;
    // None until the first on-sale offer is drawn.
    std::optional<MyGame::Farm::Data::SellingFurniture> OnSaleSellingFurniture;
    // UTC game time.
    std::string LastSeedShopRefreshDateTime;
    std::vector<MyGame::Farm::Data::SellingSeedData> SellingSeedList;
    bool HasVisitFurnitureShop = false;
    bool HasVisitSeedShop = false;
    bool HasVisitDailySeedShop = false;
    // Cleared each time the shop page opens.
    bool HasVisitFurnitureShopThisShopSession = false;
    bool HasVisitSeedShopThisShopSession = false;
    bool HasVisitDailySeedThisShopSession = false;
};

/// New-item badges.
struct UserNotificationData {
    static void Describe(engine::Type<UserNotificationData>& type);

    bool HasEverClickedHomeEditButton = false;
    bool JustGotNewFurniture = false;
    std::vector<std::string> JustGotNewFurnitureCategories;
    bool HasNewInSuperPage = true;
};

/// Keys of the tutorial-guide steps already finished.
struct FinishedGuideData {
    static void Describe(engine::Type<FinishedGuideData>& type);

    std::vector<std::string> FinishedGuideKeys;
};

struct UserAchievementData {
    static void Describe(engine::Type<UserAchievementData>& type);

    // Reward ads watched to the end.
    int WatchedRewardAds = 0;
    std::vector<MyGame::Farm::Data::AchievementUserRecord> Achievements;
};

/// The plant collection book.
struct CollectionSaveData {
    static void Describe(engine::Type<CollectionSaveData>& type);

    std::vector<MyGame::Farm::Data::CollectionData> CachedCollectionData;
};

struct UserCloverData {
    static void Describe(engine::Type<UserCloverData>& type);

    // UTC game time; empty until clovers were first generated.
    std::string LastGenerateCloverTime;
    std::vector<MyGame::Farm::Data::LucyCloverSaveData> SpawnedClovers;
};

/// Owned items and seeds.
struct UserInventoryPackData {
    static void Describe(engine::Type<UserInventoryPackData>& type);

    std::vector<MyGame::Farm::Data::InventoryData> InventoryData;
    std::vector<MyGame::Farm::Data::SeedInventoryData> SeedData;
};

/// Sown plots.
struct UserPlantData {
    static void Describe(engine::Type<UserPlantData>& type);

    std::vector<MyGame::Farm::Data::LandData> PlantsData;
};

/// The daily reward pack and the daily free gift.
struct UserDailyRewardData {
    static void Describe(engine::Type<UserDailyRewardData>& type);

    // Empty until a pack is drawn.
    Items::ItemPack CurrentPack;
    // Local game time of the draw; empty when none.
    std::string LastGeneratedDateTime;
    bool HasClaimedToday = false;
    // Local game time; empty when never claimed.
    std::string LastFreeGiftClaimDate;
};

/// The player's one save record outside the scene objects. The order of the fields is the order of the cloud keys.
struct GeneralSaveData {
    static void Describe(engine::Type<GeneralSaveData>& type);

    // UTC game time of the last save that also went to the cloud; none for a record never pushed.
    std::optional<std::string> UserDataVersion;
    // Name of the save point of the last save.
    std::optional<std::string> SavePoint;
    int Gems = 0;
    int Coins = 0;
    int AdCoupons = 0;
    Data::UserShopData UserShopData;
    Data::UserNotificationData UserNotificationData;
    Data::FinishedGuideData FinishedGuideData;
    Data::UserAchievementData UserAchievementData;
    Data::CollectionSaveData CollectionSaveData;
    Data::UserCloverData UserCloverData;
    Data::UserInventoryPackData UserInventoryPackData;
    Data::UserPlantData UserPlantData;
    Data::UserDailyRewardData UserDailyRewardData;
};

} // namespace JX::Data
