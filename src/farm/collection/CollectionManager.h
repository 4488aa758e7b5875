#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "farm/records/CollectionData.h"
#include "framework/kernel/Singleton.h"

namespace MyGame::Farm {

/// The book's collections; a collection's records carry the category's name.
enum class CollectionType { PlantCategory = 1, AnimalCategory = 2 };
constexpr auto Describe(CollectionType) {
    using E = engine::EnumName<CollectionType>;
    return std::array{E{CollectionType::PlantCategory, "PlantCategory"},
                      E{CollectionType::AnimalCategory, "AnimalCategory"}};
}

/// The player's collected plants, kept in the save record: harvests add to them, the book and the shop ask.
class CollectionManager : public JX::FromBrel::Utils::Singleton<CollectionManager> {
public:
    static constexpr std::string_view ClassName = "CollectionManager";
    static constexpr std::string_view PlantCategory = "PlantCategory";
    static constexpr std::string_view CollectionBookUpdatedMessage = "UICollectionBookUpdated";
    static constexpr int TagsStars = 10;
    static constexpr int DescriptionStars = 20;
    static constexpr int GiftStars = 30;

    // The save record's live list.
    std::vector<Data::CollectionData>& CachedCollectionData() const;

    // One more harvest of the plant; a blank id is logged and changes nothing.
    void AddPlantCollection(const std::string& collectionId, bool isGolden, int stars);

    bool HasCollection(std::string_view collectionID) const;
    bool HasPlantCollectedBefore(std::string_view plantName) const { return HasCollection(plantName); }
    // The live entry, or none.
    Data::CollectionData* GetCollection(std::string_view collectionID) const;
    int GetCollectionCount(CollectionType category) const;
    // Any entry new in the book.
    bool HasNew() const;
    bool HasNewContentToUnlock() const;
    bool HasNewBadge(std::string_view plantName) const;
    bool HasPlantFullUnlocked(std::string_view plantName) const;

    // A step the entry's stars open and the player has not opened yet.
    static bool HasContentToUnlock(const Data::CollectionData& data);
    static bool IsFullUnlocked(const Data::CollectionData& data);
};

} // namespace MyGame::Farm
