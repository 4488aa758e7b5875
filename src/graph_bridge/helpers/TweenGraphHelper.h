#pragma once

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace QV::Brel::Core::VisualScripting {

/// A path that an object glides along: from where the path stands through its waypoints. For a speed-based path,
/// `Duration` holds the speed in units a second.
struct GlidePath {
    engine::Vector3 Origin;
    std::vector<engine::Vector3> Waypoints;
    float Duration = 1.0f;
    bool SpeedBased = false;
};

/// Tweens for graphs: moves, scales, punches, jumps and colours, completions that raise a graph event, and the
/// place on a glide path nearest to a point.
struct TweenGraphHelper {
    // Kills without completing.
    static void KillTween(engine::Transform& target);
    static void TryKillTween(const engine::TweenHandle& tween);
    // `position` in seconds of the tween's own time.
    static void TweenGoto(const engine::TweenHandle& tween, float position, bool andPlay);
    static void MoveTo(engine::Transform& transform, engine::Vector3 targetPos, float duration);
    // With snapping the position keeps to whole units.
    static engine::TweenHandle MoveTo(engine::Transform& transform, engine::Vector3 targetPos, float duration,
                                      bool snapping);
    static void LerpToCameraColor(engine::Camera& cam, engine::Color targetColor, float duration);
    static void DoScale(engine::Transform& target, engine::Vector3 targetScale, float duration, engine::Ease easeType);
    static void DOPunchScale(engine::Transform& target, engine::Vector3 bounceSize, int vibrato, float duration,
                             engine::Ease easeType);
    static engine::TweenHandle DoJump(engine::Transform& target, engine::Vector3 targetPos, int jumpPower,
                                      int jumpTimes, float duration);
    // Replaces any completion set before; the raise is direct.
    static engine::TweenHandle SetTriggerOnComplete(engine::TweenHandle targetTween,
                                                    engine::Ref<engine::Entity> receiver, std::string onCompleteEvent,
                                                    std::vector<engine::Value> args);
    static engine::TweenHandle SetEase(engine::TweenHandle targetTween, engine::Ease easeType);
    // Playing or paused.
    static bool IsPlayingTween(const engine::Transform& target);
    // The point of the path nearest to `position` and the tween time at which the glide passes it. A path needs at
    // least one waypoint.
    static void GetClosestPositionOnGlidePath(const GlidePath& path, engine::Vector3 position, float& positionInTween,
                                              engine::Vector3& pointOnLine);
};

} // namespace QV::Brel::Core::VisualScripting
