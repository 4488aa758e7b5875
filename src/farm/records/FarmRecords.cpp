/*
 * Lists, for each saved farm record, the fields the reflection system is to know, then registers
 * the types with the engine. Each Describe pairs a text name with a member pointer, so the text
 * and not the C++ identifier is what the engine receives. A member left out of its list stays
 * unknown to reflection, and a flag on a field narrows where it goes.
 */
#include "farm/records/AchievementUserRecord.h"
#include "farm/records/CollectionData.h"
#include "farm/records/InventoryData.h"
#include "farm/records/LandData.h"
#include "farm/records/LucyCloverSaveData.h"
#include "farm/records/ShopRecords.h"

namespace MyGame::Farm::Data {

// The banked growing time and the moment it was last brought up to date are described together
// because they only make sense as a pair.
void LandData::Describe(engine::Type<LandData>& type) {
    type.Field("LandID", &LandData::LandID)
        .Field("PlantName", &LandData::PlantName)
        .Field("HasBeenWatered", &LandData::HasBeenWatered)
        .Field("Humidity", &LandData::Humidity)
        .Field("Health", &LandData::Health)
        .Field("LastSavedPassedGrowingTimeSpan", &LandData::LastSavedPassedGrowingTimeSpan)
        .Field("LastUpdateDataTimeString", &LandData::LastUpdateDataTimeString);
}

void InventoryData::Describe(engine::Type<InventoryData>& type) {
    using engine::FieldFlags;
    // Only the first two fields lack the flag. An item with Cnt 3 and AvailableCount 1 therefore
    // goes into JSON as its ID and 3 alone.
    type.Field("ID", &InventoryData::ID)
        .Field("Cnt", &InventoryData::Cnt)
        .Field("IsNew", &InventoryData::IsNew, FieldFlags::NotInJson)
        .Field("AvailableCount", &InventoryData::AvailableCount, FieldFlags::NotInJson)
        .Field("LastGetTime", &InventoryData::LastGetTime, FieldFlags::NotInJson)
        .Field("LastRemoveFromHomeTime", &InventoryData::LastRemoveFromHomeTime, FieldFlags::NotInJson);
}

void SeedInventoryData::Describe(engine::Type<SeedInventoryData>& type) {
    // Guid tells apart two seeds whose SeedName and IsSeedBag are equal.
    type.Field("Guid", &SeedInventoryData::Guid)
        .Field("SeedName", &SeedInventoryData::SeedName)
        .Field("IsSeedBag", &SeedInventoryData::IsSeedBag);
}

void SellingSeedData::Describe(engine::Type<SellingSeedData>& type) {
    type.Field("Name", &SellingSeedData::Name).Field("AvailableCount", &SellingSeedData::AvailableCount);
}

void SellingFurniture::Describe(engine::Type<SellingFurniture>& type) {
    // The owed effect is part of the record, so it is kept along with the sold-out state.
    type.Field("Name", &SellingFurniture::Name)
        .Field("HasBeenSoldOut", &SellingFurniture::HasBeenSoldOut)
        .Field("ShouldPlayGetItemFx", &SellingFurniture::ShouldPlayGetItemFx);
}

void AchievementUserRecord::Describe(engine::Type<AchievementUserRecord>& type) {
    // The goal is not part of the record; only the progress towards it and the claim are.
    type.Field("Id", &AchievementUserRecord::Id)
        .Field("ProgressNow", &AchievementUserRecord::ProgressNow)
        .Field("RewardClaimed", &AchievementUserRecord::RewardClaimed);
}

void CollectionData::Describe(engine::Type<CollectionData>& type) {
    // No field here carries NotInJson, so IsNew is treated differently from the flag of the same
    // name in InventoryData. IsNew and IsNewInCollectionBook are separate fields.
    type.Field("CollectionID", &CollectionData::CollectionID)
        .Field("IsNew", &CollectionData::IsNew)
        .Field("Category", &CollectionData::Category)
        .Field("CollectedTimes", &CollectionData::CollectedTimes)
        .Field("GoldenStampTimes", &CollectionData::GoldenStampTimes)
        .Field("Stars", &CollectionData::Stars)
        .Field("HasTagsUnlocked", &CollectionData::HasTagsUnlocked)
        .Field("HasDescriptionUnlocked", &CollectionData::HasDescriptionUnlocked)
        .Field("HasGiftClaimed", &CollectionData::HasGiftClaimed)
        .Field("IsNewInCollectionBook", &CollectionData::IsNewInCollectionBook)
        .Field("MaxExpStar", &CollectionData::MaxExpStar);
}

void LucyCloverSaveData::Describe(engine::Type<LucyCloverSaveData>& type) {
    // CloverView is left out because it refers to a live scene component, which has no meaning
    // once the scene is gone.
    type.Field("Pos", &LucyCloverSaveData::Pos);
}

} // namespace MyGame::Farm::Data

// These lines stand outside the namespace, hence the full names. A new record type needs both a
// Describe above and a line here.
ENGINE_REGISTER(MyGame::Farm::Data::LandData)
ENGINE_REGISTER(MyGame::Farm::Data::InventoryData)
ENGINE_REGISTER(MyGame::Farm::Data::SeedInventoryData)
ENGINE_REGISTER(MyGame::Farm::Data::SellingSeedData)
ENGINE_REGISTER(MyGame::Farm::Data::SellingFurniture)
ENGINE_REGISTER(MyGame::Farm::Data::AchievementUserRecord)
ENGINE_REGISTER(MyGame::Farm::Data::CollectionData)
ENGINE_REGISTER(MyGame::Farm::Data::LucyCloverSaveData)
