#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class Curve;
class Object;
class Transform;

enum class LoopType {
    // Every loop runs from the start again.
    Restart,
    // Every other loop runs backwards.
    Yoyo,
    // Every loop goes on from where the last one ended.
    Incremental,
};

enum class PathType { Linear, CatmullRom };

/// A checked handle to a running tween or sequence. It tests false once the tween is gone: completed, killed, or
/// dropped with its target. Every call on a gone handle does nothing, so a component may keep a list of handles and
/// kill them all whenever it likes.
class TweenHandle {
public:
    TweenHandle() = default;

    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const;
    // Alive and not yet complete; a tween in its delay is playing.
    bool IsPlaying() const;
    // Seconds of one pass, delay and loops left out; 0 for a gone tween. A speed-based tween knows it only once
    // started.
    float Duration() const;

    // Options, set before the tween starts (the frame after it was made, or after it joined a sequence).
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const Curve& curve);
    // Seconds before it starts; its start value is read after the delay.
    TweenHandle& SetDelay(float seconds);
    // -1 loops for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given was a speed in units a second.
    TweenHandle& SetSpeedBased(bool speedBased = true);
    // The end value given is an offset from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // Runs from the value given to the current one instead.
    TweenHandle& From();
    // Counts real time instead of scaled game time.
    TweenHandle& SetUnscaled(bool unscaled = true);
    // The tween dies silently (no callback) once its target is destroyed.
    TweenHandle& SetTarget(const Object& target);

    // Stops and restarts a tween where it stands; only a tween outside a sequence can be paused.
    TweenHandle& Pause();
    TweenHandle& Play();

    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    // When it goes away by a kill or by completing; not when its target died.
    TweenHandle& OnKill(std::function<void()> callback);
    // At the end of every loop.
    TweenHandle& OnStepComplete(std::function<void()> callback);

    // With `complete`, it jumps to its end and runs its completion first. Killing a gone tween, or killing from
    // inside one of its own callbacks, is harmless.
    void Kill(bool complete = false) const;
    // Moves a top-level tween to `position` seconds of its own time (delay included) and shows its value there,
    // then lets it play on or holds it paused. Callbacks passed on the way forward run; going back a tween runs
    // none, and a sequence plays forward again from its start.
    void Goto(float position, bool andPlay) const;

    uint64_t Id() const { return _id; }
    static TweenHandle FromId(uint64_t id) { return TweenHandle(id); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._id == b._id; }

protected:
    friend class Tween;
    explicit TweenHandle(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
};

/// A timeline of tweens, intervals and callbacks, itself a tween. Each tween in it keeps its own callbacks.
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    // After everything so far.
    Sequence& Append(const TweenHandle& tween);
    // Together with the last appended one.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float time, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    friend class Tween;
    explicit Sequence(uint64_t id) : TweenHandle(id) {}
};

/// Makes tweens. They run in the tweens phase of the frame, also on inactive entities, and start on their first
/// update after being made.
class Tween {
public:
    // Any value: float, Vector2, Vector3, Color or Quaternion, through a getter and a setter. When they reach into an
    // object, name it with SetTarget so that the tween dies with it; the transform shortcuts do that themselves.
    template <class T>
    static TweenHandle To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);

    static TweenHandle Move(Transform& transform, Vector3 end, float duration);
    static TweenHandle MoveLocal(Transform& transform, Vector3 end, float duration);
    static TweenHandle Scale(Transform& transform, Vector3 end, float duration);
    static TweenHandle Scale(Transform& transform, float end, float duration);
    // Euler degrees, world and local; each axis turns the short way unless relative.
    static TweenHandle Rotate(Transform& transform, Vector3 end, float duration);
    static TweenHandle RotateLocal(Transform& transform, Vector3 end, float duration);
    static TweenHandle ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                               float duration);
    // The alpha only.
    static TweenHandle Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                            float duration);

    // Arcs `jumps` times on the way, `power` high on the y axis.
    static TweenHandle Jump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                            bool local = false);
    // Swings out by `punch` and back, `vibrato` times, each swing back `elasticity` as far; ends where it began.
    static TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                             float duration, int vibrato = 10, float elasticity = 1.0f);
    static TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    // Random offsets up to `strength` that die away, `vibrato` a second; ends where it began.
    static TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength,
                             float duration, int vibrato = 10);
    static TweenHandle ShakePosition(Transform& transform, Vector3 strength, float duration, int vibrato = 10);
    // In the local x-y plane, `strength` far, each step about half a turn on from the last, give or take
    // `randomness` degrees; without `fadeOut` every step goes the whole way.
    static TweenHandle ShakePosition(Transform& transform, float strength, float duration, int vibrato,
                                     float randomness, bool fadeOut);
    // Through the waypoints from where it is, at an even speed.
    static TweenHandle Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                            PathType type = PathType::Linear, bool local = false);

    static Sequence NewSequence();

    // Kills every tween whose target is this object; returns how many.
    static int KillTarget(const Object& target, bool complete = false);
    static void KillAll(bool complete = false);
    // Whether a live tween, playing or paused, has this target.
    static bool IsTweening(const Object& target);
    // Live top-level tweens and sequences.
    static int ActiveCount();
};

extern template TweenHandle Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
extern template TweenHandle Tween::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
extern template TweenHandle Tween::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
extern template TweenHandle Tween::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
extern template TweenHandle Tween::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>,
                                                  Quaternion, float);

} // namespace engine
