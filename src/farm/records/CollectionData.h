#pragma once

#include <string>

#include "engine/reflect/Type.h"

namespace MyGame::Farm::Data {

/// The collection book's record of one collected plant.
struct CollectionData {
    static void Describe(engine::Type<CollectionData>& type);

    std::string CollectionID;
    bool IsNew = false;
    // "PlantCategory" for plants.
    std::string Category;
    int CollectedTimes = 0;
    int GoldenStampTimes = 0;
    int Stars = 0;
    bool HasTagsUnlocked = false;
    bool HasDescriptionUnlocked = false;
    bool HasGiftClaimed = false;
    bool IsNewInCollectionBook = false;
    int MaxExpStar = 0;

    friend bool operator==(const CollectionData&, const CollectionData&) = default;
};

} // namespace MyGame::Farm::Data
