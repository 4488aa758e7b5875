#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

namespace QVFramework::Common {

/// Keeps its entity on a target after every update of the frame: position, rotation and, when asked, the target's
/// world scale, at once or easing toward them at a speed per second.
class FollowTransform : public engine::Component {
public:
    static void Describe(engine::Type<FollowTransform>& type);

    void SetFollow(engine::Transform* transform) { _target = engine::Ref<engine::Transform>(transform); }

    bool FreezePosition() const { return _freezePosition; }
    void SetFreezePosition(bool value) { _freezePosition = value; }
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool value) { _freezeRotation = value; }
    bool FollowLossyScale() const { return _followLossyScale; }
    void SetFollowLossyScale(bool value) { _followLossyScale = value; }
    bool LerpToTarget() const { return _lerpToTarget; }
    void SetLerpToTarget(bool value) { _lerpToTarget = value; }

    // Raised after every follow step.
    engine::Event<> OnChanged;

private:
    void OnMade() override;
    void OnLateUpdate() override;
    // The local scale that gives the target's world scale under the own parent.
    engine::Vector3 GoalScale() const;

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _transform;
    bool _freezePosition = false;
    bool _freezeRotation = false;
    bool _followLossyScale = false;
    bool _lerpToTarget = false;
    float _positionFollowSpeed = 10.0f;
    float _rotationFollowSpeed = 10.0f;
    float _scaleFollowSpeed = 10.0f;
};

} // namespace QVFramework::Common
