#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/ui/PersistentCall.h"
#include "items/areas/ActionAreaLink.h"
#include "items/triggers/Trigger.h"

namespace QV::Brel::Core {

/// Takes a physics item that falls into its trigger out of the dynamics and drops it, through the link area beside
/// it, into the area the link forwards to; optionally it first glides the item to a pivot. An item that the link
/// refuses keeps falling.
class TriggerAreaLink : public engine::Component {
public:
    static void Describe(engine::Type<TriggerAreaLink>& type);

    // Seconds to glide from a to b at the set speed.
    float GetDuration(engine::Vector3 a, engine::Vector3 b) const;

    void SetSpeed(float unitsPerSecond) { _speed = unitsPerSecond; }
    void SetUseTween(bool useTween) { _useTween = useTween; }
    void SetPivot(engine::Ref<engine::Transform> pivot) { _pivot = std::move(pivot); }
    // Raised for every item the link takes.
    engine::Event<> OnTriggered;

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleItemEnter(ItemCompPhysics& physics);
    void HandOver(ItemDraggable& item);

    bool _useTween = false;
    engine::Ref<engine::Transform> _pivot;
    float _speed = 1.0f;
    bool _useTweenOnLinkedArea = false;
    engine::PersistentCallList _onTriggered;
    engine::Ref<ActionAreaLink> _actionAreaLink;
    engine::Ref<Physics::Trigger> _trigger;
};

} // namespace QV::Brel::Core
