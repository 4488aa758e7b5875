/*
 * Carries a target's world position, rotation and, if asked, scale over to its own entity in the
 * late update. Each of the three has its own switch and, when easing, its own speed. Without a
 * target nothing is written and no event is raised.
 */
#include "framework/effects/FollowTransform.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace QVFramework::Common {

void FollowTransform::Describe(engine::Type<FollowTransform>& type) {
    type.Field("_target", &FollowTransform::_target)
        .Field("_freezePosition", &FollowTransform::_freezePosition)
        .Field("_freezeRotation", &FollowTransform::_freezeRotation)
        .Field("_followLossyScale", &FollowTransform::_followLossyScale)
        .Field("_lerpToTarget", &FollowTransform::_lerpToTarget)
        .Field("_positionFollowSpeed", &FollowTransform::_positionFollowSpeed)
        .Field("_rotationFollowSpeed", &FollowTransform::_rotationFollowSpeed)
        .Field("_scaleFollowSpeed", &FollowTransform::_scaleFollowSpeed)
        .Method("SetFollow", &FollowTransform::SetFollow)
        .Method("SetFreezePosition", &FollowTransform::SetFreezePosition)
        .Method("SetFreezeRotation", &FollowTransform::SetFreezeRotation)
        .Method("SetFollowLossyScale", &FollowTransform::SetFollowLossyScale)
        .Method("SetLerpToTarget", &FollowTransform::SetLerpToTarget);
}

void FollowTransform::OnMade() {
    _transform = engine::Ref<engine::Transform>(GetTransform());
}

// Divides component by component, since a local scale is multiplied by the parent's: a target
// scale of 6 under a parent scale of 2 gives 3. The target must be set, and a parent scale of 0 on
// an axis gives no finite result there.
engine::Vector3 FollowTransform::GoalScale() const {
    engine::Vector3 goal = _target->LossyScale();
    engine::Transform* parent = GetTransform().Parent();
    if (!parent) return goal;
    engine::Vector3 parentScale = parent->LossyScale();
    return {goal.x / parentScale.x, goal.y / parentScale.y, goal.z / parentScale.z};
}

void FollowTransform::OnLateUpdate() {
    if (!_target) return;
    engine::Transform& own = GetTransform();
    const engine::Transform& target = *_target;
    if (_lerpToTarget) {
        float dt = engine::Time::DeltaTime();
        // At a speed of 10, a frame of 0.02 s closes 0.2 of the remaining gap, so the motion slows
        // as it nears the target. From 0.1 s on the clamp holds the share at 1, and the entity
        // arrives without overshooting.
        if (!_freezePosition)
            own.SetPosition(engine::Vector3::Lerp(own.Position(), target.Position(),
                                                  engine::Mathf::Clamp01(dt * _positionFollowSpeed)));
        if (!_freezeRotation)
            own.SetRotation(engine::Quaternion::Slerp(own.Rotation(), target.Rotation(),
                                                      engine::Mathf::Clamp01(dt * _rotationFollowSpeed)));
        // Scale eases in local space, unlike position and rotation, so the goal is converted
        // first.
        if (_followLossyScale)
            own.SetLocalScale(
                engine::Vector3::Lerp(own.LocalScale(), GoalScale(), engine::Mathf::Clamp01(dt * _scaleFollowSpeed)));
    } else {
        if (!_freezePosition) own.SetPosition(target.Position());
        if (!_freezeRotation) own.SetRotation(target.Rotation());
        if (_followLossyScale) own.SetLocalScale(GoalScale());
    }
    // Comes after all the writes, so listeners see the finished pose. It is raised even when
    // everything is frozen or nothing moved.
    OnChanged.Raise();
}

} // namespace QVFramework::Common

ENGINE_REGISTER(QVFramework::Common::FollowTransform)
