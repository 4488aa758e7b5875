#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "framework/kernel/SingleBehaviour.h"
#include "scene/camera/CameraControllerDirection.h"
#include "scene/camera/NavigableObject.h"

namespace engine {
class Camera;
}

namespace QV::Brel::Core {

/// One entry of the navigation list: the watched object and the screen edge it was near at the last update.
class CameraControllerNavigationItem {
public:
    explicit CameraControllerNavigationItem(INavigable& target)
        : _navigableObject(std::make_shared<NavigableObject>(target)) {}

    NavigableObject& GetNavigableObject() const { return *_navigableObject; }
    // Listeners may keep the object past the item's removal.
    const std::shared_ptr<NavigableObject>& SharedNavigableObject() const { return _navigableObject; }

    CameraControllerDirection ItemDirection = CameraControllerDirection::None;
    // Viewport units: 0 to 1 inside the screen.
    engine::Vector2 DraggingScreenPosition;

    // How far the item is past `band` (viewport units from the middle) towards a side, signed. A drag that starts
    // past the band pans nothing until it has been within the band or gone `OutwardsToPan` further out than it
    // started, so that moving a thing that stands near a side does not scroll the scene.
    float PanOvershoot(float band);
    static constexpr float OutwardsToPan = 0.03f;

private:
    std::shared_ptr<NavigableObject> _navigableObject;
    std::optional<float> _startX;
    bool _panning = false;
};

/// The objects being dragged that the camera watches, with the screen edge each one is near; the one that most
/// recently reached an edge comes first, and the camera pans after it.
class CameraNavigation
    : public JX::FromBrel::Utils::SingleBehaviour<CameraNavigation,
                                                  JX::FromBrel::Utils::InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<CameraNavigation>& type);

    using Item = std::shared_ptr<CameraControllerNavigationItem>;

    engine::Event<NavigableObject&> OnItemAdded;
    engine::Event<NavigableObject&> OnItemRemoved;

    // No duplicate test: a target added twice has two items.
    void Add(INavigable& navigable);
    // Takes out every item of the target, then raises their stops, then their removals.
    void Remove(const INavigable& navigable);
    bool HasAny() const { return !_items.empty(); }
    const std::vector<Item>& AllItems() const { return _items; }
    Item FirstOrDefault() const { return _items.empty() ? nullptr : _items.front(); }

    // Once a frame while the camera is free: each item's screen edge, then its navigating event.
    void UpdateTargets(const engine::Camera& mainCamera);
    // `targetPosition` in viewport units.
    void UpdateDirection(CameraControllerNavigationItem& item, engine::Vector2 targetPosition);
    void SetDirection(CameraControllerNavigationItem& item, CameraControllerDirection direction);

private:
    std::vector<Item> _items;
};

} // namespace QV::Brel::Core
