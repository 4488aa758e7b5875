// The kinds of running tween (a value, a jump, a punch, a shake, a path, a sequence) and how one is made; shared by
// the runner (Tween.cpp) and the tweens the engine offers (TweenMakers.cpp). Nothing outside the two includes it.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::tween_nodes {

// Arithmetic on the values a tween can run.
template <class T>
struct Maths {
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Mul(T a, float s) { return a * s; }
    // Gives speed-based tweens one distance for each type: the absolute difference for a float,
    // the magnitude for a vector.
    static float Length(T a) {
        if constexpr (std::is_same_v<T, float>)
            return std::fabs(a);
        else
            return a.Magnitude();
    }
};
// Works on all four channels, alpha included, without clamping. Differences need that: going from
// red 1 to red 0 is a change of -1, which a clamp to 0 would lose.
template <>
struct Maths<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
    static float Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
};

// Turns from a to b at an even rate and carries on past either end when t leaves 0 to 1, as an
// overshooting ease or curve can ask for. Both inputs are expected to be unit quaternions.
inline Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Quaternion::Dot(a, b);
    // q and -q are the same rotation, so flipping b when the dot is negative takes the shorter
    // arc.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations are blended linearly and normalised again. The general formula
    // divides by sin(theta), which goes to zero here, and a dot rounded to just above 1 would make
    // acos return NaN.
    if (dot > 0.9995f) {
        Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float length = std::sqrt(Quaternion::Dot(q, q));
        return {q.x / length, q.y / length, q.z / length, q.w / length};
    }
    float theta = std::acos(dot);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// The state common to all tweens. The kinds override Begin to read their start, Apply to show a
// value, and Distance if they can be speed-based; a kind that leaves Distance alone reports 0.
struct Node {
    uint64_t id = 0;
    bool killed = false;
    // A paused tween keeps its place and its value until it plays again.
    bool paused = false;
    Node* parent = nullptr;
    // Kept as an id and looked up when needed, so a destroyed target is noticed without touching
    // its memory.
    ObjectId target;
    bool hasTarget = false;

    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool relative = false;
    bool from = false;
    bool unscaled = false;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const Curve> curve;
    std::function<void()> onComplete, onUpdate, onKill, onStepComplete;

    // Local time, delay included.
    float position = 0.0f;
    bool started = false;
    bool completed = false;
    int loopsDone = 0;

    virtual ~Node() = default;
    virtual bool IsSequence() const { return false; }
    // Reads the start value; runs once, when the delay is over.
    virtual void Begin() {}
    // Shows the value at eased progress `eased` (raw progress `raw`) of loop `loop` (counted for incremental loops).
    virtual void Apply(float /*eased*/, float /*raw*/, int /*loop*/) {}
    // How far the value travels, for speed-based tweens.
    virtual float Distance() const { return 0.0f; }

    // A tween without a target never counts as dead; hasTarget tells that case from a target that
    // can no longer be found.
    bool TargetDead() const {
        if (!hasTarget) return false;
        Object* object = FindObject(target);
        return !object;
    }
    // A curve, when there is one, wins over the ease. Its result isn't clamped, so Apply must cope
    // with values outside 0 to 1.
    float EaseAt(float t) const { return curve ? curve->Evaluate(t) : Evaluate(ease, t); }
    // Counts an endless tween (negative loops) as one pass, and 0 as one too. With delay 1 and
    // duration 2, three loops make a FullDuration of 7, while -1 gives 3.
    int FiniteLoops() const { return loops < 0 ? 1 : std::max(loops, 1); }
    float FullDuration() const { return delay + duration * FiniteLoops(); }
};

template <class T>
struct ValueNode : Node {
    std::function<T()> getter;
    std::function<void(T)> setter;
    T given{};
    T start{};
    T end{};
    // Euler angles that turn the short way.
    bool angles = false;

    // Settles both ends once, so later changes to the value from outside don't bend the tween.
    // With a current value of 5 and 2 given, it runs 5 to 2; relative 5 to 7; from 2 to 5; both 7
    // to 5.
    void Begin() override {
        T current = getter();
        if (from) {
            start = relative ? Maths<T>::Add(current, given) : given;
            end = current;
        } else {
            start = current;
            end = relative ? Maths<T>::Add(current, given) : given;
        }
        if constexpr (std::is_same_v<T, Vector3>) {
            // Comes after the ends are settled, so it serves From as well. A start of 350 and an
            // end of 10 become 350 and 370. Relative turns are left alone, so an offset of 720
            // makes two full turns.
            if (angles && !relative)
                for (int i = 0; i < 3; ++i)
                    end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
        }
    }
    void Apply(float eased, float, int loop) override {
        T change = Maths<T>::Sub(end, start);
        // Each counted loop shifts the base by one whole change. From 2 to 5 in loop 2 at eased
        // 0.5, the base is 2 + 3 * 2 = 8 and the value 9.5.
        T base = Maths<T>::Add(start, Maths<T>::Mul(change, static_cast<float>(loop)));
        setter(Maths<T>::Add(base, Maths<T>::Mul(change, eased)));
    }
    // Needs Begin to have run, since start and end hold no real values before that.
    float Distance() const override { return Maths<T>::Length(Maths<T>::Sub(end, start)); }
};

// Rotations combine by multiplying, not adding, so they bypass Maths: a relative value is applied
// as current * given, and Apply blends with a slerp. The loop number is ignored here.
template <>
struct ValueNode<Quaternion> : Node {
    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    Quaternion given, start, end;
    bool angles = false;

    void Begin() override {
        Quaternion current = getter();
        if (from) {
            start = relative ? current * given : given;
            end = current;
        } else {
            start = current;
            end = relative ? current * given : given;
        }
    }
    void Apply(float eased, float, int) override { setter(SlerpUnclamped(start, end, eased)); }
    float Distance() const override { return Quaternion::Angle(start, end); }
};

// A position that moves straight (eased) while it hops in arcs on the y axis (not eased).
struct JumpNode : ValueNode<Vector3> {
    float power = 1.0f;
    int jumps = 1;
    void Apply(float eased, float raw, int loop) override {
        ValueNode<Vector3>::Apply(eased, raw, loop);
        // Each unit of phase is one arc, and its fraction is the place within the arc. With 2
        // jumps, raw 0.25 gives hop 0.5, and 4 * 0.5 * 0.5 = 1 puts the top at exactly `power`.
        float phase = raw * static_cast<float>(jumps);
        float hop = phase - std::floor(phase);
        if (raw >= 1.0f) hop = 0.0f;
        // The base call has just set the straight-line position; it is read back and lifted, so
        // the setter runs twice in a step and the second value stands.
        Vector3 value = getter();
        value.y += power * 4.0f * hop * (1.0f - hop);
        setter(value);
    }
};

struct PunchNode : Node {
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 punch, start;
    int vibrato = 10;
    float elasticity = 1.0f;
    void Begin() override { start = getter(); }
    void Apply(float, float raw, int) override {
        // Each unit of vibrato is half a sine wave, so odd ones go out and even ones go back. With
        // 10, raw 0.05 is the first peak, at 0.95 of the punch after the fade. At raw 1 the fade
        // is 0, which brings the value back to start.
        float swing = std::sin(raw * static_cast<float>(std::max(vibrato, 1)) * Mathf::PI);
        if (swing < 0.0f) swing *= elasticity;
        setter(start + punch * (swing * (1.0f - raw)));
    }
};

// One generator for the whole program, with a fixed seed: the same calls in the same order draw
// the same numbers in every run.
inline std::minstd_rand& Random() {
    static std::minstd_rand random(12345);
    return random;
}

struct ShakeNode : Node {
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 strength, start;
    int vibrato = 10;
    // Set for a shake in the x-y plane whose every step turns about half a turn, give or take this many degrees.
    std::optional<float> randomness;
    bool fadeOut = true;
    std::vector<Vector3> offsets;
    void Begin() override {
        start = getter();
        // One offset for each shake, at least 2. A vibrato of 10 over 0.5 seconds gives 5, and
        // with the zero at both ends offsets holds 6 entries.
        int count = std::max(2, static_cast<int>(std::lround(vibrato * std::max(duration, 0.0f))));
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        offsets.assign(1, Vector3::Zero());
        if (randomness) {
            float spread = std::clamp(*randomness, 0.0f, 180.0f);
            float angle = unit(Random()) * 180.0f;
            for (int i = 1; i < count; ++i) {
                float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
                // Half a turn sends each step to the other side, and spread blurs it: 90 gives
                // turns of 90 to 270 degrees, 0 an exact reversal.
                angle += 180.0f + unit(Random()) * spread;
                float radians = angle * Mathf::Deg2Rad;
                offsets.push_back(Vector3{std::cos(radians) * strength.x, std::sin(radians) * strength.y, 0.0f} * fade);
            }
            offsets.push_back(Vector3::Zero());
            return;
        }
        float side = 1.0f;
        for (int i = 1; i < count; ++i) {
            // Strength falls in even steps: with a count of 5, the four offsets get 0.8, 0.6, 0.4
            // and 0.2.
            float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
            // Alternate the side so that it shakes instead of drifting.
            Vector3 random{std::fabs(unit(Random())) * side, unit(Random()), unit(Random())};
            side = -side;
            offsets.push_back(Vector3{random.x * strength.x, random.y * strength.y, random.z * strength.z} * fade);
        }
        offsets.push_back(Vector3::Zero());
    }
    void Apply(float, float raw, int) override {
        float at = raw * static_cast<float>(offsets.size() - 1);
        // At raw 1 the plain index would be the last entry, with none after it to blend to. The
        // cap makes it the last pair with t = 1, which lands on the closing zero. Begin guarantees
        // at least three entries.
        size_t index = std::min(static_cast<size_t>(at), offsets.size() - 2);
        float t = at - static_cast<float>(index);
        setter(start + Vector3::LerpUnclamped(offsets[index], offsets[index + 1], t));
    }
};

struct PathNode : Node {
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    std::vector<Vector3> waypoints;
    PathType type = PathType::Linear;
    // Points sampled along the path with the distance travelled at each.
    std::vector<Vector3> samples;
    std::vector<float> lengths;

    // Passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
        float t2 = t * t;
        float t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }
    void Begin() override {
        std::vector<Vector3> points{getter()};
        // Relative waypoints are offsets from the starting point, not from the waypoint before.
        for (Vector3 point : waypoints)
            points.push_back(relative ? points.front() + point : point);
        samples.clear();
        lengths.clear();
        samples.push_back(points.front());
        // A straight segment needs only its end point, while a curve is cut into 24 pieces: three
        // points give 1 + 48 samples.
        int steps = type == PathType::Linear ? 1 : 24;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // The first and last segments lack a neighbour on one side, so the end point is used
            // twice.
            Vector3 p0 = points[i == 0 ? 0 : i - 1];
            Vector3 p3 = points[std::min(i + 2, points.size() - 1)];
            for (int s = 1; s <= steps; ++s) {
                float t = static_cast<float>(s) / static_cast<float>(steps);
                samples.push_back(type == PathType::Linear ? Vector3::LerpUnclamped(points[i], points[i + 1], t)
                                                           : CatmullRom(p0, points[i], points[i + 1], p3, t));
            }
        }
        float total = 0.0f;
        lengths.push_back(0.0f);
        for (size_t i = 1; i < samples.size(); ++i) {
            total += Vector3::Distance(samples[i - 1], samples[i]);
            lengths.push_back(total);
        }
    }
    void Apply(float eased, float, int) override {
        // With no waypoints, or all of them on the start, there is no length to travel, so the
        // last sample is shown as it is.
        if (samples.size() < 2 || lengths.back() <= 0.0f) {
            if (!samples.empty()) setter(samples.back());
            return;
        }
        float wanted = Mathf::Clamp01(eased) * lengths.back();
        // Finding the place by distance keeps the speed even however far apart the samples are.
        // With lengths 0, 3, 7 and eased 0.5, wanted is 3.5, so i is 2 and t is 0.5 / 4 = 0.125.
        // Searching from the second entry keeps i - 1 valid when wanted is 0.
        auto next = std::lower_bound(lengths.begin() + 1, lengths.end(), wanted);
        if (next == lengths.end()) --next;
        size_t i = static_cast<size_t>(next - lengths.begin());
        float span = lengths[i] - lengths[i - 1];
        float t = span > 0.0f ? (wanted - lengths[i - 1]) / span : 1.0f;
        setter(Vector3::LerpUnclamped(samples[i - 1], samples[i], t));
    }
    float Distance() const override { return lengths.empty() ? 0.0f : lengths.back(); }
};

struct SequenceNode : Node {
    enum class Placement { Append, Join, Insert };
    struct Entry {
        Placement placement;
        float time = 0.0f;
        // A plain pointer that owns nothing; nodes made by Make are handed to Keep.
        Node* child = nullptr;
        float interval = 0.0f;
        std::function<void()> callback;
    };
    struct Placed {
        float start = 0.0f;
        Node* child = nullptr;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Entry> entries;
    std::vector<Placed> placed;
    bool laidOut = false;

    bool IsSequence() const override { return true; }
    void Layout();
    // The length Layout would give, without laying out.
    float PendingLength() const;
};

// Takes a new node into the running set under the next id; the first one hooks the runner into the frame.
void Keep(std::unique_ptr<Node> node);

// The reference is taken before the pointer is moved away; the node itself stays put on the heap.
// It is good for as long as the running set keeps the node, so hold on to the id instead for later
// use.
template <class N>
N& Make() {
    auto node = std::make_unique<N>();
    N& made = *node;
    Keep(std::move(node));
    return made;
}

// The node of that id, or none once it has been killed.
Node* Find(uint64_t id);

template <class T>
ValueNode<T>& MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto& node = Make<ValueNode<T>>();
    node.getter = std::move(getter);
    node.setter = std::move(setter);
    node.given = end;
    node.duration = duration;
    return node;
}

// Sets the id and the flag together, as TargetDead ignores an id without the flag.
inline void Target(Node& node, const Object& target) {
    node.target = target.Id();
    node.hasTarget = true;
}

} // namespace engine::tween_nodes
