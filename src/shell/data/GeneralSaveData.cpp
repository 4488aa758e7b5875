/*
 * Gives the player record and its parts their starting dates and their reflected field lists. Each
 * Describe pairs a stored name with a member, and GeneralSaveData::Describe ties the parts
 * together by listing them as fields of its own. GeneralSaveDataRow passes the whole record
 * through the engine's serializer in both directions. The registrations at the end cover every
 * type described here.
 */
#include "shell/data/GeneralSaveData.h"

#include "engine/core/time/DateTime.h"
#include "framework/helpers/DateTimeExtension.h"

namespace JX::Data {

// Shares its format with DateTimeExtension::ToFormatString, so an undrawn shop's stamp is ordinary
// date text and needs no special empty case.
std::string MinimumDateText() {
    return QVCommon::DateTimeExtension::ToFormatString(engine::DateTime::MinValue());
}

// All four stamps start at the smallest date, so any real date compares as later; the remaining
// members keep the defaults from their declarations.
UserShopData::UserShopData()
    : LastDailySeedRefreshDateTime(MinimumDateText()), LastDailySeedClaimDateTime(MinimumDateText()),
      LastFurnitureShopRefreshUtcDateTime(MinimumDateText()), LastSeedShopRefreshDateTime(MinimumDateText()) {}

void UserShopData::Describe(engine::Type<UserShopData>& type) {
    using T = UserShopData;
    // The names are string literals separate from the members, so renaming a member in C++ leaves
    // its stored name alone, while editing a literal changes the stored name.
    type.Field("DailySeedList", &T::DailySeedList)
        .Field("HasClaimedSeeds", &T::HasClaimedSeeds)
        .Field("LastDailySeedRefreshDateTime", &T::LastDailySeedRefreshDateTime)
        .Field("LastDailySeedClaimDateTime", &T::LastDailySeedClaimDateTime)
        .Field("DailySeedState", &T::DailySeedState)
        .Field("LastFurnitureShopRefreshUtcDateTime", &T::LastFurnitureShopRefreshUtcDateTime)
        .Field("SellingFurnitureList", &T::SellingFurnitureList)
        .Field("OnSaleSellingFurniture", &T::OnSaleSellingFurniture)
        .Field("LastSeedShopRefreshDateTime", &T::LastSeedShopRefreshDateTime)
        .Field("SellingSeedList", &T::SellingSeedList)
        .Field("HasVisitFurnitureShop", &T::HasVisitFurnitureShop)
        .Field("HasVisitSeedShop", &T::HasVisitSeedShop)
        .Field("HasVisitDailySeedShop", &T::HasVisitDailySeedShop)
        .Field("HasVisitFurnitureShopThisShopSession", &T::HasVisitFurnitureShopThisShopSession)
        .Field("HasVisitSeedShopThisShopSession", &T::HasVisitSeedShopThisShopSession)
        .Field("HasVisitDailySeedThisShopSession", &T::HasVisitDailySeedThisShopSession);
}

void UserNotificationData::Describe(engine::Type<UserNotificationData>& type) {
    using T = UserNotificationData;
    // HasNewInSuperPage is the one flag that starts true, so a fresh record begins with it set.
    // JustGotNewFurnitureCategories is the list that GeneralDataUpdater empties when it upgrades a
    // record from version 1.
    type.Field("HasEverClickedHomeEditButton", &T::HasEverClickedHomeEditButton)
        .Field("JustGotNewFurniture", &T::JustGotNewFurniture)
        .Field("JustGotNewFurnitureCategories", &T::JustGotNewFurnitureCategories)
        .Field("HasNewInSuperPage", &T::HasNewInSuperPage);
}

void FinishedGuideData::Describe(engine::Type<FinishedGuideData>& type) {
    // The struct wraps a single list, so all finished keys sit under one top-level field of
    // GeneralSaveData.
    type.Field("FinishedGuideKeys", &FinishedGuideData::FinishedGuideKeys);
}

void UserAchievementData::Describe(engine::Type<UserAchievementData>& type) {
    type.Field("WatchedRewardAds", &UserAchievementData::WatchedRewardAds)
        .Field("Achievements", &UserAchievementData::Achievements);
}

void CollectionSaveData::Describe(engine::Type<CollectionSaveData>& type) {
    type.Field("CachedCollectionData", &CollectionSaveData::CachedCollectionData);
}

void UserCloverData::Describe(engine::Type<UserCloverData>& type) {
    // LastGenerateCloverTime starts as empty text, not as MinimumDateText() like the shop stamps,
    // so a reader has to test for empty before parsing it.
    type.Field("LastGenerateCloverTime", &UserCloverData::LastGenerateCloverTime)
        .Field("SpawnedClovers", &UserCloverData::SpawnedClovers);
}

void UserInventoryPackData::Describe(engine::Type<UserInventoryPackData>& type) {
    type.Field("InventoryData", &UserInventoryPackData::InventoryData)
        .Field("SeedData", &UserInventoryPackData::SeedData);
}

void UserPlantData::Describe(engine::Type<UserPlantData>& type) {
    type.Field("PlantsData", &UserPlantData::PlantsData);
}

void UserDailyRewardData::Describe(engine::Type<UserDailyRewardData>& type) {
    using T = UserDailyRewardData;
    // Both dates start empty here too, and CurrentPack is a nested object that relies on its own
    // type's description.
    type.Field("CurrentPack", &T::CurrentPack)
        .Field("LastGeneratedDateTime", &T::LastGeneratedDateTime)
        .Field("HasClaimedToday", &T::HasClaimedToday)
        .Field("LastFreeGiftClaimDate", &T::LastFreeGiftClaimDate);
}

void GeneralSaveData::Describe(engine::Type<GeneralSaveData>& type) {
    using T = GeneralSaveData;
    // Entries follow the declaration order, which is also the order of the cloud keys, so a moved
    // line here changes that order. UserDataVersion and SavePoint are optional, which keeps "never
    // saved" distinct from empty text. UserDataVersion is a time text, not the integer step number
    // that GeneralDataUpdater takes.
    type.Field("UserDataVersion", &T::UserDataVersion)
        .Field("SavePoint", &T::SavePoint)
        .Field("Gems", &T::Gems)
        .Field("Coins", &T::Coins)
        .Field("AdCoupons", &T::AdCoupons)
        .Field("UserShopData", &T::UserShopData)
        .Field("UserNotificationData", &T::UserNotificationData)
        .Field("FinishedGuideData", &T::FinishedGuideData)
        .Field("UserAchievementData", &T::UserAchievementData)
        .Field("CollectionSaveData", &T::CollectionSaveData)
        .Field("UserCloverData", &T::UserCloverData)
        .Field("UserInventoryPackData", &T::UserInventoryPackData)
        .Field("UserPlantData", &T::UserPlantData)
        .Field("UserDailyRewardData", &T::UserDailyRewardData);
}

} // namespace JX::Data

// These lines stand outside the namespace and so use full names; a new part of the record gets a
// line here as well as a Field entry in GeneralSaveData::Describe.
ENGINE_REGISTER(JX::Data::UserShopData)
ENGINE_REGISTER(JX::Data::UserNotificationData)
ENGINE_REGISTER(JX::Data::FinishedGuideData)
ENGINE_REGISTER(JX::Data::UserAchievementData)
ENGINE_REGISTER(JX::Data::CollectionSaveData)
ENGINE_REGISTER(JX::Data::UserCloverData)
ENGINE_REGISTER(JX::Data::UserInventoryPackData)
ENGINE_REGISTER(JX::Data::UserPlantData)
ENGINE_REGISTER(JX::Data::UserDailyRewardData)
ENGINE_REGISTER(JX::Data::GeneralSaveData)
