/*
 * Builds the nodes behind the tweens the engine offers and hands back handles that carry just
 * their ids. A maker gets its node from Make, directly or through another maker; the node is by
 * then in the running set, and the maker fills in its getter, setter, goal and timing. No start
 * value is read here: that waits for the node's Begin, so fields written after Make still count.
 * Makers that reach into a Transform capture a raw pointer to it and also name it as the target,
 * so that the tween goes when the transform does.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenNodes.h"

namespace engine {

using namespace tween_nodes;

// The body lives in this source file, so other files link against the instantiations below. No
// target is set here: what the getter and setter reach into must outlive the tween unless the
// caller names it with SetTarget.
template <class T>
TweenHandle Tween::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return TweenHandle(MakeValue<T>(std::move(getter), std::move(setter), end, duration).id);
}
// These five must match the extern templates in Tween.h; another T would compile in a caller and
// then fail to link.
template TweenHandle Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template TweenHandle Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template TweenHandle Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template TweenHandle Tween::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion,
                                           float);

namespace {
// Getters and setters of a transform that name it as the tween's target.
template <class T>
TweenHandle TransformTween(Transform& transform, T (Transform::*get)() const, void (Transform::*set)(T), T end,
                           float duration, bool angles = false) {
    // The lambdas run on later frames, after this call has returned, so they hold the transform's
    // address; Target below ties the tween's life to it.
    Transform* raw = &transform;
    auto& node =
        MakeValue<T>([raw, get] { return (raw->*get)(); }, [raw, set](T value) { (raw->*set)(value); }, end, duration);
    // Only Vector3 nodes act on this flag, in Begin; for another type the argument is dropped.
    if constexpr (std::is_same_v<T, Vector3>) node.angles = angles;
    Target(node, transform);
    // A free function can't reach the protected constructor of TweenHandle, so it goes through
    // FromId.
    return TweenHandle::FromId(node.id);
}
} // namespace

TweenHandle Tween::Move(Transform& transform, Vector3 end, float duration) {
    return TransformTween(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}
TweenHandle Tween::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return TransformTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}
TweenHandle Tween::Scale(Transform& transform, Vector3 end, float duration) {
    return TransformTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}
TweenHandle Tween::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}
TweenHandle Tween::Rotate(Transform& transform, Vector3 end, float duration) {
    // The last argument marks the values as euler angles, so going from 350 to 10 degrees turns 20
    // forward and not 340 back.
    return TransformTween(transform, &Transform::EulerAngles, &Transform::SetEulerAngles, end, duration, true);
}
TweenHandle Tween::RotateLocal(Transform& transform, Vector3 end, float duration) {
    return TransformTween(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, end, duration,
                          true);
}
TweenHandle Tween::ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                           float duration) {
    return To<Color>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle Tween::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha, float duration) {
    // Only alpha moves; the colour is read anew each step so that other changes to it stand.
    auto get = [getter] { return getter().a; };
    // Both lambdas keep their own copy of the getter. With a current colour of (1, 0.5, 0, 1) and
    // a value of 0.3, the setter gets (1, 0.5, 0, 0.3).
    auto set = [getter, setter](float value) {
        Color color = getter();
        color.a = value;
        setter(color);
    };
    return To<float>(get, set, alpha, duration);
}

TweenHandle Tween::Jump(Transform& transform, Vector3 end, float power, int jumps, float duration, bool local) {
    auto& node = Make<JumpNode>();
    Transform* raw = &transform;
    // Getter and setter must agree on the space, because JumpNode reads back the position it has
    // just written and adds the hop to that.
    node.getter = [raw, local] { return local ? raw->LocalPosition() : raw->Position(); };
    node.setter = [raw, local](Vector3 value) { local ? raw->SetLocalPosition(value) : raw->SetPosition(value); };
    node.given = end;
    node.power = power;
    // A count of 0 would keep the hop at zero all the way, so it and anything below become one
    // arc.
    node.jumps = std::max(jumps, 1);
    node.duration = duration;
    Target(node, transform);
    return TweenHandle(node.id);
}

TweenHandle Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                         float duration, int vibrato, float elasticity) {
    auto& node = Make<PunchNode>();
    node.getter = std::move(getter);
    node.setter = std::move(setter);
    node.punch = punch;
    node.duration = duration;
    node.vibrato = vibrato;
    // Within 0 to 1 a swing back can't outgrow the punch: 1 lets it go as far as a swing out, 0
    // removes it.
    node.elasticity = Mathf::Clamp01(elasticity);
    node.ease = Ease::Linear;
    return TweenHandle(node.id);
}

TweenHandle Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* raw = &transform;
    TweenHandle handle = Punch([raw] { return raw->LocalScale(); }, [raw](Vector3 v) { raw->SetLocalScale(v); }, punch,
                               duration, vibrato, elasticity);
    // Punch can't tell what its lambdas point into, so the target is added here.
    return handle.SetTarget(transform);
}

TweenHandle Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength,
                         float duration, int vibrato) {
    auto& node = Make<ShakeNode>();
    node.getter = std::move(getter);
    node.setter = std::move(setter);
    node.strength = strength;
    node.duration = duration;
    node.vibrato = vibrato;
    node.ease = Ease::Linear;
    return TweenHandle(node.id);
}

TweenHandle Tween::ShakePosition(Transform& transform, float strength, float duration, int vibrato, float randomness,
                                 bool fadeOut) {
    Transform* raw = &transform;
    auto& node = Make<ShakeNode>();
    node.getter = [raw] { return raw->LocalPosition(); };
    node.setter = [raw](Vector3 v) { raw->SetLocalPosition(v); };
    node.strength = Vector3{strength, strength, 0.0f};
    node.duration = duration;
    node.vibrato = vibrato;
    // Storing a number, even 0, fills the optional and so picks the turning branch of
    // ShakeNode::Begin, the one that reads fadeOut. The Vector3 overload leaves it empty.
    node.randomness = randomness;
    node.fadeOut = fadeOut;
    node.ease = Ease::Linear;
    return TweenHandle(node.id).SetTarget(transform);
}

TweenHandle Tween::ShakePosition(Transform& transform, Vector3 strength, float duration, int vibrato) {
    Transform* raw = &transform;
    TweenHandle handle = Shake([raw] { return raw->LocalPosition(); }, [raw](Vector3 v) { raw->SetLocalPosition(v); },
                               strength, duration, vibrato);
    return handle.SetTarget(transform);
}

TweenHandle Tween::Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                        bool local) {
    auto& node = Make<PathNode>();
    Transform* raw = &transform;
    node.getter = [raw, local] { return local ? raw->LocalPosition() : raw->Position(); };
    node.setter = [raw, local](Vector3 value) { local ? raw->SetLocalPosition(value) : raw->SetPosition(value); };
    // These are the points after the start, which Begin reads from the getter. An empty list holds
    // the transform where it was.
    node.waypoints = std::move(waypoints);
    node.type = type;
    node.duration = duration;
    Target(node, transform);
    return TweenHandle(node.id);
}

Sequence Tween::NewSequence() {
    auto& node = Make<SequenceNode>();
    // Replaces the OutQuad that a Node begins with, so that eased and raw progress are the same
    // for a sequence.
    node.ease = Ease::Linear;
    return Sequence(node.id);
}

} // namespace engine
