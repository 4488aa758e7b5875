/*
 * Keeps the list of dragged targets, works out which screen edge each one is near, and tells
 * listeners when watching starts, goes on and stops. In UpdateTargets a target's world point
 * becomes a viewport point, UpdateDirection turns that into an edge, and SetDirection brings an
 * item that has just reached an edge to the front, where FirstOrDefault finds it. PanOvershoot
 * reads the position stored by that pass, so the update has to come first.
 */
#include "scene/camera/CameraNavigation.h"

#include <cmath>
#include <utility>

#include "engine/reflect/Type.h"
#include "scene/camera/CameraViewport.h"
#include "scene/ids/MyListPool.h"

namespace QV::Brel::Core {

namespace {
using Utility::MyListPool;

// Viewport bands near the screen's sides; the bounds themselves are inside.
constexpr float LowEdge = 0.2f;
constexpr float HighEdge = 0.8f;

// Gives a pooled list back even when a listener throws.
template <class T>
struct PooledList {
    std::vector<T> list = MyListPool::Alloc<T>();
    ~PooledList() { MyListPool::Release(list); }
};
} // namespace

float CameraControllerNavigationItem::PanOvershoot(float band) {
    const float x = DraggingScreenPosition.x;
    const float fromMiddle = x - 0.5f;
    // The first call fixes the starting point for the item's whole life.
    if (!_startX) _startX = x;
    if (std::abs(fromMiddle) <= band) {
        _panning = true;
        return 0.0f;
    }
    // Picked up near a side: taken further out it pans, moved about or inwards it does not.
    const float outwards = fromMiddle > 0.0f ? x - *_startX : *_startX - x;
    // With a band of 0.3, a drag first seen at x 0.85 gives 0; at 0.9 it has gone 0.05 outwards,
    // so panning switches on for good and the result is 0.4 - 0.3 = 0.1.
    if (outwards >= OutwardsToPan) _panning = true;
    if (!_panning) return 0.0f;
    return fromMiddle > 0.0f ? fromMiddle - band : fromMiddle + band;
}

void CameraNavigation::Describe(engine::Type<CameraNavigation>& type) {
    type.Base<engine::Component>();
}

void CameraNavigation::Add(INavigable& navigable) {
    Item item = std::make_shared<CameraControllerNavigationItem>(navigable);
    _items.push_back(item);
    // Listeners of the addition subscribe to the object before its start is raised.
    OnItemAdded.Raise(item->GetNavigableObject());
    item->GetNavigableObject().RaiseOnStartNavigating();
}

void CameraNavigation::Remove(const INavigable& navigable) {
    PooledList<std::shared_ptr<NavigableObject>> removed;
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (size_t i = _items.size(); i-- > 0;) {
        if (&_items[i]->GetNavigableObject().Target() != &navigable) continue;
        removed.list.push_back(_items[i]->SharedNavigableObject());
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The items have left the list by now, so a listener that asks HasAny sees the state after the
    // removal.
    for (const auto& object : removed.list)
        object->RaiseOnStopNavigating();
    for (const auto& object : removed.list)
        OnItemRemoved.Raise(*object);
}

void CameraNavigation::UpdateTargets(const engine::Camera& mainCamera) {
    // Listeners may add or remove while the walk goes on.
    PooledList<Item> items;
    items.list.assign(_items.begin(), _items.end());
    for (const Item& item : items.list) {
        engine::Vector3 viewport = CameraViewport::WorldToViewportPoint(
            mainCamera, item->GetNavigableObject().Target().NaviReferencePosition());
        UpdateDirection(*item, {viewport.x, viewport.y});
        item->GetNavigableObject().RaiseOnNavigating();
    }
}

void CameraNavigation::UpdateDirection(CameraControllerNavigationItem& item, engine::Vector2 targetPosition) {
    item.DraggingScreenPosition = targetPosition;
    CameraControllerDirection direction = CameraControllerDirection::None;
    // The sides are tested before bottom and top, so a corner point such as (0.1, 0.9) counts as
    // Left.
    if (targetPosition.x < LowEdge)
        direction = CameraControllerDirection::Left;
    else if (targetPosition.x > HighEdge)
        direction = CameraControllerDirection::Right;
    else if (targetPosition.y < LowEdge)
        direction = CameraControllerDirection::Down;
    else if (targetPosition.y > HighEdge)
        direction = CameraControllerDirection::Up;
    SetDirection(item, direction);
}

void CameraNavigation::SetDirection(CameraControllerNavigationItem& item, CameraControllerDirection direction) {
    // An item that stays at the same edge ends here and does not retake the front every frame.
    if (item.ItemDirection == direction) return;
    item.ItemDirection = direction;
    if (direction == CameraControllerDirection::None || _items.empty() || _items.front().get() == &item) return;
    for (size_t i = 1; i < _items.size(); ++i)
        if (_items[i].get() == &item) {
            // The two items trade places: when C reaches an edge in A, B, C, the order becomes C,
            // B, A.
            std::swap(_items[0], _items[i]);
            break;
        }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::CameraNavigation)
