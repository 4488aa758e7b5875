/*
 * Starts and controls tweens through the engine's tween calls and works out where on a glide path
 * a given point belongs. The snapping and colour callbacks hold references and check them each
 * time they run, since they are called after the method has returned. The path search goes from
 * the nearest corner to the segments that meet there, then to the nearest point on them, and last
 * turns the distance travelled to that point into seconds.
 */
#include "graph_bridge/helpers/TweenGraphHelper.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Transform.h"
#include "engine/graph/GraphEvents.h"
#include "engine/render/Camera.h"
#include "scene/geometry/BrelLineUtils.h"

namespace QV::Brel::Core::VisualScripting {

using engine::TweenHandle;
using engine::Vector3;
using Utility::BrelLineUtils;

void TweenGraphHelper::KillTween(engine::Transform& target) {
    engine::Tween::KillTarget(target, false);
}

void TweenGraphHelper::TryKillTween(const TweenHandle& tween) {
    tween.Kill(false);
}

void TweenGraphHelper::TweenGoto(const TweenHandle& tween, float position, bool andPlay) {
    tween.Goto(position, andPlay);
}

void TweenGraphHelper::MoveTo(engine::Transform& transform, Vector3 targetPos, float duration) {
    MoveTo(transform, targetPos, duration, false);
}

TweenHandle TweenGraphHelper::MoveTo(engine::Transform& transform, Vector3 targetPos, float duration, bool snapping) {
    TweenHandle tween = engine::Tween::Move(transform, targetPos, duration);
    if (snapping) {
        engine::Ref<engine::Transform> moved(transform);
        tween.OnUpdate([moved] {
            if (engine::Transform* t = moved.Get()) {
                Vector3 at = t->Position();
                // std::round takes halves away from zero: 2.5 goes to 3 and -2.5 to -3.
                t->SetPosition({std::round(at.x), std::round(at.y), std::round(at.z)});
            }
        });
    }
    return tween;
}

void TweenGraphHelper::LerpToCameraColor(engine::Camera& cam, engine::Color targetColor, float duration) {
    engine::Ref<engine::Camera> camera(cam);
    // ToColor is given callbacks and no camera, so SetTarget names the camera afterwards. The
    // getter falls back to a default colour when the camera is gone or has no background colour.
    engine::Tween::ToColor(
        [camera] {
            engine::Camera* c = camera.Get();
            return c && c->BackgroundColor() ? *c->BackgroundColor() : engine::Color{};
        },
        [camera](engine::Color color) {
            if (engine::Camera* c = camera.Get()) c->SetBackgroundColor(color);
        },
        targetColor, duration)
        .SetTarget(cam);
}

void TweenGraphHelper::DoScale(engine::Transform& target, Vector3 targetScale, float duration, engine::Ease easeType) {
    engine::Tween::Scale(target, targetScale, duration).SetEase(easeType);
}

void TweenGraphHelper::DOPunchScale(engine::Transform& target, Vector3 bounceSize, int vibrato, float duration,
                                    engine::Ease easeType) {
    engine::Tween::PunchScale(target, bounceSize, duration, vibrato, 1.0f).SetEase(easeType);
}

TweenHandle TweenGraphHelper::DoJump(engine::Transform& target, Vector3 targetPos, int jumpPower, int jumpTimes,
                                     float duration) {
    return engine::Tween::Jump(target, targetPos, static_cast<float>(jumpPower), jumpTimes, duration);
}

TweenHandle TweenGraphHelper::SetTriggerOnComplete(TweenHandle targetTween, engine::Ref<engine::Entity> receiver,
                                                   std::string onCompleteEvent, std::vector<engine::Value> args) {
    // The callback owns its name and argument list, since the tween can complete long after this
    // call has returned.
    targetTween.OnComplete([receiver, name = std::move(onCompleteEvent), arguments = std::move(args)] {
        engine::GraphEvents::RaiseWith(receiver, name, arguments);
    });
    return targetTween;
}

TweenHandle TweenGraphHelper::SetEase(TweenHandle targetTween, engine::Ease easeType) {
    targetTween.SetEase(easeType);
    return targetTween;
}

bool TweenGraphHelper::IsPlayingTween(const engine::Transform& target) {
    return engine::Tween::IsTweening(target);
}

void TweenGraphHelper::GetClosestPositionOnGlidePath(const GlidePath& path, Vector3 position, float& positionInTween,
                                                     Vector3& pointOnLine) {
    // One waypoint plus the origin makes two points, so each branch below finds a segment to
    // measure.
    if (path.Waypoints.empty()) throw std::invalid_argument("a glide path needs at least one waypoint");
    std::vector<Vector3> points{path.Origin};
    points.insert(points.end(), path.Waypoints.begin(), path.Waypoints.end());
    const int count = static_cast<int>(points.size());

    // The later of two equally near points wins.
    int nearest = 0;
    float best = (points[0] - position).SqrMagnitude();
    for (int i = 1; i < count; ++i) {
        float distance = (points[i] - position).SqrMagnitude();
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    std::vector<BrelLineUtils::LineSegment> candidates;
    // The index of the segment's start travels with it and later tells how many whole segments lie
    // before the point found.
    auto segment = [&](int i) { candidates.push_back({points[i], points[i + 1], i}); };
    if (nearest == 0) {
        segment(0);
    } else if (nearest == count - 1) {
        segment(count - 2);
    } else {
        // An inner corner belongs to two segments, so both are measured. For corners (0,0,0),
        // (3,0,0), (3,4,0) and position (3.5,1,0), the middle corner is nearest and the second
        // segment gives the point (3,1,0).
        segment(nearest - 1);
        segment(nearest);
    }
    std::vector<BrelLineUtils::LineSegmentCheckResult> results;
    BrelLineUtils::GetClosestPointsToLineSegments(position, candidates, results, true);
    const auto& closest = results.front();
    pointOnLine = closest.PointOnLine;
    const int k = closest.LineSegment.LineIndex;

    float travelled = 0.0f;
    for (int i = 0; i < k; ++i)
        travelled += (points[i + 1] - points[i]).Magnitude();
    // In that example k is 1: 3 units for the first segment plus 1 along the second make 4.
    travelled += (pointOnLine - points[k]).Magnitude();
    if (path.SpeedBased) {
        // Duration is a speed here: 4 units at 2 units a second give 2 seconds. A speed of zero or
        // less gives 0.
        positionInTween = path.Duration > 0.0f ? travelled / path.Duration : 0.0f;
        return;
    }
    // A path tween glides at an even speed, so time follows the share of the whole length.
    float length = 0.0f;
    for (int i = 0; i + 1 < count; ++i)
        length += (points[i + 1] - points[i]).Magnitude();
    // With a Duration of 3.5 seconds, 4 of 7 units give 2 seconds. When all points coincide the
    // length is 0, and the test avoids dividing by it.
    positionInTween = length > 0.0f ? travelled / length * path.Duration : 0.0f;
}

} // namespace QV::Brel::Core::VisualScripting
