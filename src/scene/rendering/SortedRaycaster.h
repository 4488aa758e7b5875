/*
 * Casts into the 2D physics world and turns the hits into components of type T. The public
 * shortcuts differ in direction, in sorting and in taking one point or several. Both
 * RaycastAllTargetsInternal overloads clear the caller's lists, call Cast, sort if asked and leave
 * the filtering to Collect. Cast writes into the buffer shared through Physics2DContext, so each
 * cast overwrites the hits of the one before, while the caller's lists hold copies.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "scene/rendering/InsertionSort.h"
#include "scene/rendering/Physics2DContext.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

/// 2D casts that hand back the hit components of one type, optionally front first as the player sees them.
class SortedRaycaster : public engine::Component {
public:
    static void Describe(engine::Type<SortedRaycaster>&) {}

    static constexpr float RaycastDistance = 100.0f;
    // Built on first use and then shared by every sort.
    static const SortingAlgo::RaycastHitComparer& RaycastHitComparer() {
        static const SortingAlgo::RaycastHitComparer comparer;
        return comparer;
    }

    // What lies at the point, front first.
    template <class T>
    static bool RaycastForwardSorted(engine::Vector2 origin, int mask, std::vector<engine::Ref<T>>* targets = nullptr,
                                     std::vector<engine::ColliderHit2D>* hits = nullptr) {
        return RaycastAllTargetsInternal<T>(origin, {}, mask, true, targets, hits);
    }
    // What lies at any of the points, all hits front first together.
    template <class T>
    static bool RaycastForwardSorted(std::span<const engine::Vector2> origins, int mask,
                                     std::vector<engine::Ref<T>>* targets = nullptr,
                                     std::vector<engine::ColliderHit2D>* hits = nullptr) {
        return RaycastAllTargetsInternal<T>(origins, {}, mask, true, targets, hits);
    }
    // The hits keep the order in which the engine's cast returned them.
    template <class T>
    static bool RaycastForwardUnsorted(engine::Vector2 origin, int mask, std::vector<engine::Ref<T>>* targets = nullptr,
                                       std::vector<engine::ColliderHit2D>* hits = nullptr) {
        return RaycastAllTargetsInternal<T>(origin, {}, mask, false, targets, hits);
    }
    // Down is negative y; the hits are those within RaycastDistance of the origin, in the engine's
    // order.
    template <class T>
    static bool RaycastDownUnsorted(engine::Vector2 origin, int mask, std::vector<engine::Ref<T>>* targets = nullptr,
                                    std::vector<engine::ColliderHit2D>* hits = nullptr) {
        return RaycastAllTargetsInternal<T>(origin, {0.0f, -1.0f}, mask, false, targets, hits);
    }
    template <class T>
    static bool RaycastUpUnsorted(engine::Vector2 origin, int mask, std::vector<engine::Ref<T>>* targets = nullptr,
                                  std::vector<engine::ColliderHit2D>* hits = nullptr) {
        return RaycastAllTargetsInternal<T>(origin, {0.0f, 1.0f}, mask, false, targets, hits);
    }

    // Either list may be null. Both are cleared before the cast, so a false result leaves them
    // empty instead of holding hits from an earlier call.
    template <class T>
    static bool RaycastAllTargetsInternal(engine::Vector2 origin, engine::Vector2 direction, int mask, bool sortedHits,
                                          std::vector<engine::Ref<T>>* targets,
                                          std::vector<engine::ColliderHit2D>* hits) {
        if (targets) targets->clear();
        if (hits) hits->clear();
        auto& buffer = Physics2DContext::RaycastHit2DArray();
        size_t n = Cast(origin, direction, mask, buffer);
        // A view into the shared buffer, so the sort reorders the buffer itself and needs no copy.
        std::span<engine::ColliderHit2D> found(buffer.data(), n);
        if (sortedHits) Sort(found);
        return Collect(found, targets, hits);
    }

    // Gathers the hits of all origins before sorting, which gives one order across the points
    // instead of one per point. Nothing removes duplicates: a collider that lies under two of the
    // points is listed twice. With no origins the lists end up empty and the answer is false.
    template <class T>
    static bool RaycastAllTargetsInternal(std::span<const engine::Vector2> origins, engine::Vector2 direction, int mask,
                                          bool sortedHits, std::vector<engine::Ref<T>>* targets,
                                          std::vector<engine::ColliderHit2D>* hits) {
        if (targets) targets->clear();
        if (hits) hits->clear();
        auto& buffer = Physics2DContext::RaycastHit2DArray();
        std::vector<engine::ColliderHit2D> all;
        for (engine::Vector2 origin : origins) {
            size_t n = Cast(origin, direction, mask, buffer);
            // Copied out now because the next origin's cast reuses the buffer. The capacity
            // therefore limits each origin and not the total: two origins can give up to 512 hits.
            all.insert(all.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
        }
        if (sortedHits) Sort(all);
        return Collect(std::span<engine::ColliderHit2D>(all), targets, hits);
    }

private:
    // Fills the shared buffer with at most its capacity of hits; answers how many.
    static size_t Cast(engine::Vector2 origin, engine::Vector2 direction, int mask,
                       std::array<engine::ColliderHit2D, Physics2DContext::RaycastHitCapacity>& buffer) {
        // The cast to unsigned keeps the bit pattern, so a mask of -1 selects all 32 layers.
        std::vector<engine::ColliderHit2D> cast = engine::Physics2D::RaycastAll(
            origin, direction, RaycastDistance, engine::QueryFilter2D::Layers(static_cast<uint32_t>(mask)));
        // Hits beyond the buffer's capacity are dropped here, before any sorting: of 300 hits, the
        // first 256 in the engine's order remain.
        size_t n = std::min(cast.size(), buffer.size());
        std::copy_n(cast.begin(), n, buffer.begin());
        return n;
    }
    // The comparer is no consistent ordering (a hit without a proxy equals every other), which an insertion sort
    // survives.
    static void Sort(std::span<engine::ColliderHit2D> found) {
        InsertionSort(found, [](const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) {
            return RaycastHitComparer().Compare(a, b);
        });
    }
    // Keeps the order of `found` and adds to both lists together, so targets[i] belongs to hits[i]
    // when both are given. The answer tells whether any hit had a T, even when both lists are
    // null.
    template <class T>
    static bool Collect(std::span<const engine::ColliderHit2D> found, std::vector<engine::Ref<T>>* targets,
                        std::vector<engine::ColliderHit2D>* hits) {
        bool any = false;
        for (const engine::ColliderHit2D& hit : found) {
            if (!hit.collider) continue;
            // Looks on the collider's own entity, so two hit colliders on one entity add the same
            // target twice.
            engine::Ref<T> target = hit.collider->GetEntity().template GetComponent<T>();
            if (!target) continue;
            if (targets) targets->push_back(target);
            if (hits) hits->push_back(hit);
            any = true;
        }
        return any;
    }
};

} // namespace QV::Brel::Core
