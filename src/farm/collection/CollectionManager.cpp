/*
 * Keeps the tally of harvested plants in the player's save record and answers questions about it.
 * Every lookup goes through CachedCollectionData, so changes made through the returned references
 * are changes to the record itself. AddPlantCollection updates or creates an entry and then
 * announces the change. The badge queries combine the entry's star total with flags for what the
 * player has already opened.
 */
#include "farm/collection/CollectionManager.h"

#include <algorithm>

#include "framework/kernel/Blank.h"
#include "scene/kernel/GameLogger.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Farm {

using Data::CollectionData;

std::vector<CollectionData>& CollectionManager::CachedCollectionData() const {
    auto& record = JX::Data::GeneralDataManager::Data;
    if (record) return record->CollectionSaveData.CachedCollectionData;
    // Before a record is loaded there is nothing collected; what is written here is not kept.
    static std::vector<CollectionData> none;
    // Emptied on each call, so anything written through an earlier reference cannot show up as
    // collected.
    none.clear();
    return none;
}

// A first harvest creates the entry with both new flags set; later ones only add to its totals. A
// golden harvest of 6 stars followed by a plain one of 5 leaves 2 harvests, 1 golden stamp and 11
// stars, which passes the 10 needed for the tags.
void CollectionManager::AddPlantCollection(const std::string& collectionId, bool isGolden, int stars) {
    if (JX::FromBrel::Utils::IsBlank(collectionId)) {
        QV::Brel::Core::GameLogger::LogError(ClassName, "Empty collectionId added to the data!");
        return;
    }
    // Without this check the entry would go into the temporary list and be lost, though the
    // message below would still be sent.
    if (!JX::Data::GeneralDataManager::Data) {
        QV::Brel::Core::GameLogger::LogError(ClassName, "No player record to add " + collectionId + " to");
        return;
    }
    if (CollectionData* entry = GetCollection(collectionId)) {
        entry->CollectedTimes += 1;
        entry->Stars += stars;
        if (isGolden) entry->GoldenStampTimes += 1;
    } else {
        CollectionData added;
        added.CollectionID = collectionId;
        added.Category = std::string(PlantCategory);
        added.IsNew = true;
        added.IsNewInCollectionBook = true;
        added.CollectedTimes = 1;
        added.GoldenStampTimes = isGolden ? 1 : 0;
        added.Stars = stars;
        // Growing the list may move its entries, so pointers obtained earlier from GetCollection
        // must not be used after this.
        CachedCollectionData().push_back(std::move(added));
    }
    // Sent last, so receivers that read the list find the new totals.
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UICollectionBookUpdated);
}

CollectionData* CollectionManager::GetCollection(std::string_view collectionID) const {
    for (CollectionData& entry : CachedCollectionData())
        if (entry.CollectionID == collectionID) return &entry;
    return nullptr;
}

bool CollectionManager::HasCollection(std::string_view collectionID) const {
    return GetCollection(collectionID) != nullptr;
}

// Entries store their category as text, matched here against the enum's registered name; the two
// spellings must stay identical or the entries go uncounted. A value with no name counts as 0.
int CollectionManager::GetCollectionCount(CollectionType category) const {
    const char* name = engine::EnumToName(category);
    if (!name) return 0;
    const auto& list = CachedCollectionData();
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const CollectionData& entry) { return entry.Category == name; }));
}

bool CollectionManager::HasNew() const {
    const auto& list = CachedCollectionData();
    return std::any_of(list.begin(), list.end(),
                       [](const CollectionData& entry) { return entry.IsNewInCollectionBook; });
}

bool CollectionManager::HasNewContentToUnlock() const {
    const auto& list = CachedCollectionData();
    return std::any_of(list.begin(), list.end(), [](const CollectionData& entry) { return HasContentToUnlock(entry); });
}

bool CollectionManager::HasNewBadge(std::string_view plantName) const {
    const CollectionData* entry = GetCollection(plantName);
    return entry && (entry->IsNewInCollectionBook || HasContentToUnlock(*entry));
}

bool CollectionManager::HasPlantFullUnlocked(std::string_view plantName) const {
    const CollectionData* entry = GetCollection(plantName);
    return entry && IsFullUnlocked(*entry);
}

// With 25 stars and the tags opened, this holds until the description is opened too, then turns
// false until the total reaches 30 and the gift can be claimed.
bool CollectionManager::HasContentToUnlock(const CollectionData& data) {
    const int s = data.Stars;
    return (s >= TagsStars && !data.HasTagsUnlocked) || (s >= DescriptionStars && !data.HasDescriptionUnlocked) ||
           (s >= GiftStars && !data.HasGiftClaimed);
}

// Looks at the opened flags alone: enough stars without the steps being opened does not count.
bool CollectionManager::IsFullUnlocked(const CollectionData& data) {
    return data.HasTagsUnlocked && data.HasDescriptionUnlocked && data.HasGiftClaimed;
}

} // namespace MyGame::Farm
