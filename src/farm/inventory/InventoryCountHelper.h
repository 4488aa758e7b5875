#pragma once

#include <string>
#include <string_view>

namespace MyGame::Inventory {

/// How many pieces of each owned item are not placed in the home, and the seeds used up by sowing or thrown away.
/// Counts are not clamped: a scene that places more than it owns reads below zero.
class InventoryCountHelper {
public:
    static constexpr std::string_view ClassName = "InventoryCountHelper";

    // One spawned piece of `inventoryID` lowers its available count.
    static void MarkUsed(std::string_view inventoryID, int usedCount);
    // A piece back from the home raises it and stamps the return time.
    static void MarkReturn(std::string_view inventoryID, int usedCount);
    // Pieces that left the home for good (given away): the player owns that many fewer. Their placed unit was
    // already taken off the available count, which stays as it is. A path with no inventory row is not counted.
    static void MarkGivenAway(std::string_view inventoryID, int count);
    // Every row's available count back to its owned count, before a scene counts its pieces again.
    static void ResetFurnitureAvailableCount();
    // Takes the seed out of the bag and tells the seed list. The id is taken by value: the caller's string may
    // live in the very row this removes.
    static void MarkSeedAsConsumed(std::string guid);
};

} // namespace MyGame::Inventory
