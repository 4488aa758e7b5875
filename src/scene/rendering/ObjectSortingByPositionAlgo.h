#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "scene/rendering/ISortingProxy.h"

namespace engine {
class Entity;
class Transform;
} // namespace engine

namespace QV::Brel::Core::Rendering {

/// Keeps the objects that one area holds in order, by their height in the area or by when they came, and numbers
/// them 70 orders apart on one layer so that the lower (or later) of two draws in front.
class ObjectSortingByPositionAlgo {
public:
    static constexpr std::string_view ClassName = "ObjectSortingByPositionAlgo";

    enum class SortType { ByAxisY = 0, ByAddedTime = 1 };

    struct PossessedSortingData {
        // Entries are matched by this pointer.
        ISortingProxy* SortingProxy = nullptr;
        // The height in the area in thousandths, a whole number.
        float YPos = 0.0f;
        // Seconds of game time when the entry was made.
        float TimeAdded = 0.0f;
    };

    explicit ObjectSortingByPositionAlgo(SortType sortType) : _sortType(sortType) {}

    void Reset() { _sortedObjectList.clear(); }
    // `pos` is in world space, seen from the area's `transform`.
    void AddOrUpdate(const engine::Transform& transform, ISortingProxy* obj, engine::Vector2 pos);
    void Remove(ISortingProxy* obj);
    void UpdateSortingLayers(int sortingLayerValue, int baseSortingOrder, const engine::Entity* context = nullptr);

    // Negative: a first.
    static int SortByLowestFirst(const PossessedSortingData& a, const PossessedSortingData& b);
    static int SortByTimeAdded(const PossessedSortingData& a, const PossessedSortingData& b);

    const std::vector<PossessedSortingData>& Entries() const { return _sortedObjectList; }

private:
    float _lastTimeAddedSortedObjectList = 0.0f;
    std::vector<PossessedSortingData> _sortedObjectList;
    SortType _sortType;
};

} // namespace QV::Brel::Core::Rendering
