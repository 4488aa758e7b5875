/*
 * Keeps a list of proxies, each with a height key and an arrival stamp, and turns their places in
 * the list into sorting orders. `AddOrUpdate` and `Remove` only edit the list; the proxies hear of
 * it when `UpdateSortingLayers` sorts and numbers it. The list stays sorted between passes, so
 * small changes need few swaps.
 */
#include "scene/rendering/ObjectSortingByPositionAlgo.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "scene/rendering/InsertionSort.h"
#include "scene/rendering/SortedRendererStaticValues.h"

namespace QV::Brel::Core::Rendering {

namespace {
// The smallest positive float. Height keys are whole numbers, so a difference this small means
// equal keys.
constexpr float Smallest = std::numeric_limits<float>::denorm_min();
}

void ObjectSortingByPositionAlgo::AddOrUpdate(const engine::Transform& transform, ISortingProxy* obj,
                                              engine::Vector2 pos) {
    float localY = transform.InverseTransformPoint(engine::Vector3{pos.x, pos.y, 0.0f}).y;
    // A local height of 1.2344 becomes 1234.4 and then the key 1234, so heights that round to the
    // same thousandth tie and are ordered by arrival.
    float scaled = localY * 1000.0f;
    // Halves go to the even neighbour: the default rounding mode.
    float key = std::nearbyint(scaled);
    for (PossessedSortingData& entry : _sortedObjectList) {
        if (entry.SortingProxy == obj) {
            // Only the height changes; the entry keeps its stamp, so moving an object does not
            // make it count as newer.
            entry.YPos = key;
            return;
        }
    }
    float now = static_cast<float>(engine::Time::GameTime());
    // An entry made at the same game time as the last is stamped slightly later: two added at 12.0
    // get 12.0 and 12.001, which keeps them in order of adding.
    float stamp = now > _lastTimeAddedSortedObjectList ? now : _lastTimeAddedSortedObjectList + 0.001f;
    _lastTimeAddedSortedObjectList = stamp;
    _sortedObjectList.push_back({obj, key, stamp});
}

void ObjectSortingByPositionAlgo::Remove(ISortingProxy* obj) {
    std::erase_if(_sortedObjectList, [obj](const PossessedSortingData& entry) { return entry.SortingProxy == obj; });
}

void ObjectSortingByPositionAlgo::UpdateSortingLayers(int sortingLayerValue, int baseSortingOrder,
                                                      const engine::Entity* /*context*/) {
    std::span<PossessedSortingData> entries(_sortedObjectList);
    if (_sortType == SortType::ByAxisY)
        InsertionSort(entries, &SortByLowestFirst);
    else if (_sortType == SortType::ByAddedTime)
        InsertionSort(entries, &SortByTimeAdded);
    for (size_t i = 0; i < _sortedObjectList.size(); ++i) {
        ISortingProxy* proxy = _sortedObjectList[i].SortingProxy;
        // An empty entry still uses up its index, leaving a gap in the orders.
        if (!proxy) continue;
        proxy->SetSortingLayerValueAndOrder(
            sortingLayerValue,
            baseSortingOrder + static_cast<int>(i) * SortedRendererStaticValues::SortingOrderDistancePerLevel);
    }
}

int ObjectSortingByPositionAlgo::SortByLowestFirst(const PossessedSortingData& a, const PossessedSortingData& b) {
    // The higher object goes first: keys 100 and 300 end up as 300, 100, and the lower one gets
    // the larger order.
    if (a.YPos < b.YPos) return 1;
    if (std::fabs(a.YPos - b.YPos) <= Smallest) return SortByTimeAdded(a, b);
    return -1;
}

int ObjectSortingByPositionAlgo::SortByTimeAdded(const PossessedSortingData& a, const PossessedSortingData& b) {
    if (a.TimeAdded > b.TimeAdded) return 1;
    if (std::fabs(a.TimeAdded - b.TimeAdded) <= Smallest) return 0;
    return -1;
}

} // namespace QV::Brel::Core::Rendering
