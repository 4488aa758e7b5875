#pragma once

#include <array>
#include <string>

#include "engine/reflect/Type.h"

namespace MyGame::Farm::Data {

/// Where today's free-seed offer stands; stored as its number.
enum class DailySeedState : int {
    HasNotGeneratedDailySeedYet = 0,
    WaitingForClaim = 1,
    SeedClaimed = 2,
    AllSeedsClaimed = 3,
};

/// One seed offer of the seed shop.
struct SellingSeedData {
    static void Describe(engine::Type<SellingSeedData>& type);

    // A plant name.
    std::string Name;
    // Sold out at 0 or less.
    int AvailableCount = 0;

    friend bool operator==(const SellingSeedData&, const SellingSeedData&) = default;
};

/// One furniture offer of the furniture shop.
struct SellingFurniture {
    static void Describe(engine::Type<SellingFurniture>& type);

    // A furniture id.
    std::string Name;
    bool HasBeenSoldOut = false;
    // The bought piece still owes its get-item effect.
    bool ShouldPlayGetItemFx = false;

    friend bool operator==(const SellingFurniture&, const SellingFurniture&) = default;
};

} // namespace MyGame::Farm::Data
