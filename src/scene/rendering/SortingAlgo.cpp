/*
 * Converts between sorting layer names, ids and values, and compares picked 2D hits or colliders
 * so that the front one sorts first. Both comparers fetch a sorting proxy from the entity of each
 * side and compare layer, then order. Hits that still tie go on to the height of the hit point and
 * then to its distance from the object's position, while colliders stay tied. No state is kept
 * between calls except the layer list.
 */
#include "scene/rendering/SortingAlgo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/SortedRendererStaticValues.h"

namespace QV::Brel::Core {

using QVCommon::IQVRaycastReceiverSortingProxy;

namespace {
constexpr std::string_view RaycasterTag = "SortedRaycaster";

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude: about 0.001 around 1000. The tiny floor
    // matters for two zeros, whose relative tolerance is 0 and whose difference of 0 would not be
    // less than it.
    return std::fabs(a - b) <
           std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

// Layer, then order: the first two steps of both comparers; nullopt when both match.
std::optional<int> CompareProxies(IQVRaycastReceiverSortingProxy& a, IQVRaycastReceiverSortingProxy& b) {
    int layerA = a.GetSortingLayerValue();
    int layerB = b.GetSortingLayerValue();
    // The larger value lies in front and so sorts first: layers 5 and 3 give -1 whatever the
    // orders are.
    if (layerA > layerB) return -1;
    if (layerA != layerB) return 1;
    int orderA = a.GetOrderInLayer();
    int orderB = b.GetOrderInLayer();
    if (orderA > orderB) return -1;
    if (orderA != orderB) return 1;
    return std::nullopt;
}
} // namespace

std::span<const std::string_view> SortingAlgo::SortingLayers() {
    // Read once: the project's list does not change while the game runs.
    static const std::span<const std::string_view> layers{engine::SortingLayerNames};
    return layers;
}

std::optional<int> SortingAlgo::SortingLayerIDOfValue(int value) {
    // With four layers, 3 is the last valid value; 4 and -1 give none.
    if (value < 0 || value >= static_cast<int>(SortingLayers().size())) return std::nullopt;
    return value;
}

int SortingAlgo::NameToValue(std::string_view name) {
    std::optional<engine::SortingLayer> layer = engine::SortingLayerNamed(name);
    // 0 is also the value of the first layer, so a caller cannot tell an unknown name from that
    // layer.
    return layer ? IDOfLayer(*layer) : 0;
}

int SortingAlgo::UILayerValue() {
    return NameToValue(SortedRendererStaticValues::SortingLayerUI);
}
int SortingAlgo::DockLayerValue() {
    return NameToValue(SortedRendererStaticValues::SortingLayerDock);
}
int SortingAlgo::FrontPlanLayerValue() {
    return NameToValue(SortedRendererStaticValues::SortingLayerFrontPlan);
}

bool SortingAlgo::GetSortingProxy(const engine::Collider2D* collider, IQVRaycastReceiverSortingProxy*& proxy) {
    // Cleared first, so that a failed lookup leaves null and not the caller's earlier pointer.
    proxy = nullptr;
    if (!collider) return false;
    proxy = collider->GetEntity().GetComponent<IQVRaycastReceiverSortingProxy>().Get();
    if (proxy) return true;
    // A null collider fails silently above; a collider without a proxy logs on each lookup.
    GameLogger::LogWarning(RaycasterTag,
                           collider->GetEntity().Name() + " doesn't implement IQVRaycastReceiverSortingProxy.");
    return false;
}

bool SortingAlgo::GetSortingProxy(const engine::ColliderHit2D& rayHit2D, IQVRaycastReceiverSortingProxy*& proxy) {
    return GetSortingProxy(rayHit2D.collider.Get(), proxy);
}

int SortingAlgo::SortRaycastHit2DByLowestFirst(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) {
    // Whether a is higher is asked before whether the two are level, as the picking has always done.
    if (a.point.y > b.point.y) return 1;
    if (!Approximately(a.point.y, b.point.y)) return -1;
    return SortRaycastHit2DByPosition(a, b);
}

int SortingAlgo::SortRaycastHit2DByPosition(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) {
    auto squared = [](const engine::ColliderHit2D& hit) {
        // A hit without a collider counts as distance 0.
        if (!hit.collider) return 0.0f;
        engine::Ref<engine::Rigidbody2D> body = hit.collider->AttachedRigidbody();
        // The body's position wins over the collider's own, so several colliders on one body are
        // measured from the same point.
        engine::Vector3 position = body ? body->GetTransform().Position() : hit.collider->GetTransform().Position();
        float dx = hit.point.x - position.x;
        float dy = hit.point.y - position.y;
        // Left squared, since the order is the same without the root: a hit 3 across and 4 up from
        // the position gives 25.
        return dx * dx + dy * dy;
    };
    float da = squared(a);
    float db = squared(b);
    if (da > db) return 1;
    if (Approximately(da, db)) return 0;
    return -1;
}

int SortingAlgo::RaycastHitComparer::Compare(const engine::ColliderHit2D& a, const engine::ColliderHit2D& b) const {
    IQVRaycastReceiverSortingProxy* proxyA = nullptr;
    IQVRaycastReceiverSortingProxy* proxyB = nullptr;
    // A side without a proxy makes the pair equal before any hit point is compared. If a has none,
    // b is not looked up.
    if (!GetSortingProxy(a, proxyA) || !GetSortingProxy(b, proxyB)) return 0;
    if (std::optional<int> byProxy = CompareProxies(*proxyA, *proxyB)) return *byProxy;
    return SortRaycastHit2DByLowestFirst(a, b);
}

int SortingAlgo::ColliderComparer::Compare(const engine::Collider2D* a, const engine::Collider2D* b) const {
    IQVRaycastReceiverSortingProxy* proxyA = nullptr;
    IQVRaycastReceiverSortingProxy* proxyB = nullptr;
    if (!GetSortingProxy(a, proxyA) || !GetSortingProxy(b, proxyB)) return 0;
    return CompareProxies(*proxyA, *proxyB).value_or(0);
}

} // namespace QV::Brel::Core
