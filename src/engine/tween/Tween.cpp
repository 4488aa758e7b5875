#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>

#include "engine/animation/Curve.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Arithmetic on the values a tween can run.
template <class T>
struct Maths {
    static T Add(T a, T b) { return a + b; }
    static T Sub(T a, T b) { return a - b; }
    static T Mul(T a, float s) { return a * s; }
    static float Length(T a) {
        if constexpr (std::is_same_v<T, float>)
            return std::fabs(a);
        else
            return a.Magnitude();
    }
};
template <>
struct Maths<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
    static float Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
};

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float dot = Quaternion::Dot(a, b);
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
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

struct Node {
    uint64_t id = 0;
    bool killed = false;
    // A paused tween keeps its place and its value until it plays again.
    bool paused = false;
    Node* parent = nullptr;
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

    bool TargetDead() const {
        if (!hasTarget) return false;
        Object* object = FindObject(target);
        return !object;
    }
    float EaseAt(float t) const { return curve ? curve->Evaluate(t) : Evaluate(ease, t); }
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
            if (angles && !relative)
                for (int i = 0; i < 3; ++i)
                    end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
        }
    }
    void Apply(float eased, float, int loop) override {
        T change = Maths<T>::Sub(end, start);
        T base = Maths<T>::Add(start, Maths<T>::Mul(change, static_cast<float>(loop)));
        setter(Maths<T>::Add(base, Maths<T>::Mul(change, eased)));
    }
    float Distance() const override { return Maths<T>::Length(Maths<T>::Sub(end, start)); }
};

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
        float phase = raw * static_cast<float>(jumps);
        float hop = phase - std::floor(phase);
        if (raw >= 1.0f) hop = 0.0f;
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
        float swing = std::sin(raw * static_cast<float>(std::max(vibrato, 1)) * Mathf::PI);
        if (swing < 0.0f) swing *= elasticity;
        setter(start + punch * (swing * (1.0f - raw)));
    }
};

std::minstd_rand& Random() {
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
        int count = std::max(2, static_cast<int>(std::lround(vibrato * std::max(duration, 0.0f))));
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
        offsets.assign(1, Vector3::Zero());
        if (randomness) {
            float spread = std::clamp(*randomness, 0.0f, 180.0f);
            float angle = unit(Random()) * 180.0f;
            for (int i = 1; i < count; ++i) {
                float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
                angle += 180.0f + unit(Random()) * spread;
                float radians = angle * Mathf::Deg2Rad;
                offsets.push_back(Vector3{std::cos(radians) * strength.x, std::sin(radians) * strength.y, 0.0f} * fade);
            }
            offsets.push_back(Vector3::Zero());
            return;
        }
        float side = 1.0f;
        for (int i = 1; i < count; ++i) {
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

    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
        float t2 = t * t;
        float t3 = t2 * t;
        return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
               0.5f;
    }
    void Begin() override {
        std::vector<Vector3> points{getter()};
        for (Vector3 point : waypoints)
            points.push_back(relative ? points.front() + point : point);
        samples.clear();
        lengths.clear();
        samples.push_back(points.front());
        int steps = type == PathType::Linear ? 1 : 24;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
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
        if (samples.size() < 2 || lengths.back() <= 0.0f) {
            if (!samples.empty()) setter(samples.back());
            return;
        }
        float wanted = Mathf::Clamp01(eased) * lengths.back();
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

float SequenceNode::PendingLength() const {
    if (laidOut) return duration;
    float length = 0.0f;
    float lastStart = 0.0f;
    for (const Entry& entry : entries) {
        float start = entry.placement == Placement::Append ? length
                      : entry.placement == Placement::Join ? lastStart
                                                           : entry.time;
        if (entry.child) {
            float child = entry.child->IsSequence() ? static_cast<const SequenceNode*>(entry.child)->PendingLength()
                                                    : entry.child->duration;
            if (entry.placement == Placement::Append) lastStart = start;
            length = std::max(length, start + entry.child->delay + child * entry.child->FiniteLoops());
        } else if (!entry.callback) {
            length += entry.interval;
        }
    }
    return std::max(duration, length);
}

void SequenceNode::Layout() {
    if (laidOut) return;
    laidOut = true;
    float length = 0.0f;
    float lastStart = 0.0f;
    for (Entry& entry : entries) {
        float start = entry.placement == Placement::Append ? length
                      : entry.placement == Placement::Join ? lastStart
                                                           : entry.time;
        if (entry.child) {
            if (entry.child->IsSequence()) static_cast<SequenceNode*>(entry.child)->Layout();
            if (entry.child->loops < 0) {
                Log::Warning("A tween that loops for ever plays once inside a sequence");
                entry.child->loops = 1;
            }
            if (entry.placement == Placement::Append) lastStart = start;
            placed.push_back({start, entry.child, {}});
            length = std::max(length, start + entry.child->FullDuration());
        } else if (entry.callback) {
            placed.push_back({start, nullptr, std::move(entry.callback)});
        } else {
            length += entry.interval;
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
    duration = std::max(duration, length);
    entries.clear();
}

struct TweenState {
    std::unordered_map<uint64_t, std::unique_ptr<Node>> nodes;
    // Top-level tweens in the order they were made.
    std::vector<Node*> order;
    uint64_t nextId = 1;
    bool hooked = false;
};

TweenState& State() {
    static TweenState state;
    return state;
}

void Guarded(const std::function<void()>& callback, const char* where) {
    if (callback) Runtime::Guard(where, callback);
}

void Update();

template <class N>
N& Make() {
    TweenState& state = State();
    if (!state.hooked) {
        state.hooked = true;
        Runtime::AddHook(FramePhase::Tweens, Update);
    }
    auto node = std::make_unique<N>();
    node->id = state.nextId++;
    N& made = *node;
    state.order.push_back(node.get());
    state.nodes.emplace(made.id, std::move(node));
    return made;
}

Node* Find(uint64_t id) {
    auto& nodes = State().nodes;
    auto found = nodes.find(id);
    return found == nodes.end() || found->second->killed ? nullptr : found->second.get();
}

void Advance(Node& node, float to);
void SequenceGoto(SequenceNode& sequence, float from, float to, bool forward);

void Finish(Node& node);

void ShowAt(Node& node, int loop, float fraction) {
    float raw = fraction;
    if (node.loopType == LoopType::Yoyo && loop % 2 == 1) raw = 1.0f - raw;
    node.Apply(node.EaseAt(raw), raw, node.loopType == LoopType::Incremental ? loop : 0);
}

void StartNode(Node& node) {
    node.started = true;
    if (node.IsSequence()) {
        static_cast<SequenceNode&>(node).Layout();
        return;
    }
    node.Begin();
    if (node.speedBased) {
        float speed = node.duration;
        node.duration = speed > 0.0f ? node.Distance() / speed : 0.0f;
    }
}

// Puts every child back to how it was before the sequence's local time 0, last first.
void Rewind(SequenceNode& sequence) {
    for (auto placed = sequence.placed.rbegin(); placed != sequence.placed.rend(); ++placed) {
        placed->fired = false;
        Node* child = placed->child;
        if (!child || child->killed) continue;
        if (child->started) {
            if (child->IsSequence())
                Rewind(static_cast<SequenceNode&>(*child));
            else
                ShowAt(*child, 0, 0.0f);
        }
        child->completed = false;
        child->loopsDone = 0;
        child->position = 0.0f;
    }
}

// Shows a sequence's children at local time `to` without callbacks: the backward half of a yoyo.
void ShowBackward(SequenceNode& sequence, float to) {
    for (auto placed = sequence.placed.rbegin(); placed != sequence.placed.rend(); ++placed) {
        placed->fired = false;
        Node* child = placed->child;
        if (!child || child->killed || !child->started) continue;
        float local = std::max(0.0f, to - placed->start) - child->delay;
        child->completed = false;
        child->loopsDone = 0;
        child->position = to - placed->start;
        if (child->IsSequence()) {
            ShowBackward(static_cast<SequenceNode&>(*child), std::max(local, 0.0f));
            continue;
        }
        if (child->duration <= 0.0f) continue;
        float full = child->duration * child->FiniteLoops();
        local = Mathf::Clamp(local, 0.0f, full);
        int loop = std::min(static_cast<int>(local / child->duration), child->FiniteLoops() - 1);
        ShowAt(*child, loop, (local - loop * child->duration) / child->duration);
    }
}

void SequenceGoto(SequenceNode& sequence, float from, float to, bool forward) {
    if (!forward) return ShowBackward(sequence, to);
    for (auto& placed : sequence.placed) {
        if (sequence.killed) return;
        if (placed.callback) {
            if (!placed.fired && placed.start <= to && (placed.start > from || placed.start == 0.0f || from <= 0.0f)) {
                placed.fired = true;
                Guarded(placed.callback, "a sequence callback");
            }
            continue;
        }
        Node* child = placed.child;
        if (!child || child->killed) continue;
        if (child->TargetDead()) {
            child->killed = true;
            continue;
        }
        if (to >= placed.start || child->started) Advance(*child, to - placed.start);
    }
}

void Finish(Node& node) {
    node.completed = true;
    Guarded(node.onComplete, "a tween's completion");
    if (!node.parent && !node.killed) {
        node.killed = true;
        Guarded(node.onKill, "a tween's kill callback");
    }
}

void AdvanceSequence(SequenceNode& sequence, float to) {
    float from = sequence.position;
    sequence.position = to;
    if (to < sequence.delay) return;
    if (!sequence.started) StartNode(sequence);
    float length = sequence.duration;
    float previous = std::max(0.0f, from - sequence.delay);
    float now = to - sequence.delay;
    if (length <= 0.0f) {
        SequenceGoto(sequence, 0.0f, 0.0f, true);
        if (sequence.killed) return;
        Guarded(sequence.onUpdate, "a tween's update");
        sequence.loopsDone = 1;
        Guarded(sequence.onStepComplete, "a tween's loop");
        return Finish(sequence);
    }
    bool finished = sequence.loops >= 0 && now >= length * sequence.loops;
    int lastLoop = finished ? sequence.loops - 1 : static_cast<int>(now / length);
    int firstLoop = std::min(static_cast<int>(previous / length), lastLoop);
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        bool yoyoBack = sequence.loopType == LoopType::Yoyo && loop % 2 == 1;
        if (loop > sequence.loopsDone) {
            // A new loop: the last one completed.
            sequence.loopsDone = loop;
            Guarded(sequence.onStepComplete, "a tween's loop");
            if (sequence.killed) return;
            if (!yoyoBack) Rewind(sequence);
        }
        float a = loop == firstLoop ? previous - loop * length : 0.0f;
        float b = loop == lastLoop ? (finished ? length : now - loop * length) : length;
        if (yoyoBack)
            SequenceGoto(sequence, length - a, length - b, false);
        else
            SequenceGoto(sequence, a, b, true);
        if (sequence.killed) return;
    }
    Guarded(sequence.onUpdate, "a tween's update");
    if (finished && !sequence.killed) {
        sequence.loopsDone = sequence.loops;
        Guarded(sequence.onStepComplete, "a tween's loop");
        if (!sequence.killed) Finish(sequence);
    }
}

void Advance(Node& node, float to) {
    if (node.completed || node.killed) return;
    if (node.IsSequence()) return AdvanceSequence(static_cast<SequenceNode&>(node), to);
    node.position = to;
    if (to < node.delay) return;
    if (!node.started) StartNode(node);
    if (node.killed) return;
    float t = to - node.delay;
    if (node.duration <= 0.0f) {
        // Zero length: it completes once, whatever its loops.
        ShowAt(node, 0, 1.0f);
        Guarded(node.onUpdate, "a tween's update");
        if (node.killed) return;
        node.loopsDone = 1;
        Guarded(node.onStepComplete, "a tween's loop");
        if (!node.killed) Finish(node);
        return;
    }
    bool finished = node.loops >= 0 && t >= node.duration * node.FiniteLoops();
    int loop = finished ? node.FiniteLoops() - 1 : static_cast<int>(t / node.duration);
    while (node.loopsDone < loop) {
        ++node.loopsDone;
        Guarded(node.onStepComplete, "a tween's loop");
        if (node.killed) return;
    }
    ShowAt(node, loop, finished ? 1.0f : (t - loop * node.duration) / node.duration);
    Guarded(node.onUpdate, "a tween's update");
    if (finished && !node.killed) {
        node.loopsDone = node.FiniteLoops();
        Guarded(node.onStepComplete, "a tween's loop");
        if (!node.killed) Finish(node);
    }
}

void KillNode(Node& node, bool complete, bool silent);

void KillChildren(SequenceNode& sequence, bool silent) {
    for (auto& placed : sequence.placed)
        if (placed.child) KillNode(*placed.child, false, silent);
    for (auto& entry : sequence.entries)
        if (entry.child) KillNode(*entry.child, false, silent);
}

void KillNode(Node& node, bool complete, bool silent) {
    if (node.killed) return;
    if (complete && !node.completed && !silent) {
        if (node.loops < 0) node.loops = node.loopsDone + 1;
        // Jump to the end: delay over, every loop played; callbacks on the way run, as they would have.
        if (node.IsSequence() && !node.started) StartNode(node);
        float end = node.delay + (node.IsSequence() ? node.duration * node.FiniteLoops() : 0.0f);
        if (!node.IsSequence()) {
            if (!node.started) {
                node.position = node.delay;
                StartNode(node);
            }
            end = node.delay + node.duration * node.FiniteLoops();
        }
        Advance(node, end);
        if (node.killed) return;
    }
    node.killed = true;
    if (node.IsSequence()) KillChildren(static_cast<SequenceNode&>(node), silent);
    if (!silent) Guarded(node.onKill, "a tween's kill callback");
}

void Collect() {
    TweenState& state = State();
    std::erase_if(state.order, [](Node* node) { return node->killed || node->parent; });
    // Decided before anything is freed: children look up through their sequence.
    std::vector<uint64_t> dead;
    for (auto& [id, node] : state.nodes) {
        Node* root = node.get();
        while (root->parent)
            root = root->parent;
        if (root->killed) dead.push_back(id);
    }
    for (uint64_t id : dead)
        state.nodes.erase(id);
}

void Update() {
    TweenState& state = State();
    Collect();
    std::vector<Node*> running = state.order;
    for (Node* node : running) {
        if (node->killed || node->parent) continue;
        if (node->TargetDead()) {
            KillNode(*node, false, true);
            continue;
        }
        if (node->paused) continue;
        float delta = node->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        Advance(*node, node->position + delta);
    }
    Collect();
}

template <class T>
ValueNode<T>& MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto& node = Make<ValueNode<T>>();
    node.getter = std::move(getter);
    node.setter = std::move(setter);
    node.given = end;
    node.duration = duration;
    return node;
}

void Target(Node& node, const Object& target) {
    node.target = target.Id();
    node.hasTarget = true;
}

Node* Adopt(uint64_t sequenceId, const TweenHandle& tween) {
    auto* sequence = dynamic_cast<SequenceNode*>(Find(sequenceId));
    Node* child = Find(tween.Id());
    if (!sequence || !child) return nullptr;
    if (child->parent || child->started || child == sequence) {
        Log::Error("A tween can join one sequence only, before it starts");
        return nullptr;
    }
    if (sequence->started) {
        Log::Error("A sequence cannot take more tweens once it has started");
        return nullptr;
    }
    for (Node* up = sequence; up; up = up->parent)
        if (up == child) return nullptr;
    child->parent = sequence;
    return child;
}

SequenceNode* OpenSequence(uint64_t id) {
    auto* sequence = dynamic_cast<SequenceNode*>(Find(id));
    if (sequence && sequence->started) {
        Log::Error("A sequence cannot change once it has started");
        return nullptr;
    }
    return sequence;
}

} // namespace

bool TweenHandle::IsAlive() const {
    return Find(_id) != nullptr;
}

float TweenHandle::Duration() const {
    Node* node = Find(_id);
    if (!node) return 0.0f;
    return node->IsSequence() ? static_cast<const SequenceNode*>(node)->PendingLength() : node->duration;
}

bool TweenHandle::IsPlaying() const {
    Node* node = Find(_id);
    return node && !node->completed;
}

#define ENGINE_TWEEN_OPTION(Signature, Body)                                                                           \
    TweenHandle& TweenHandle::Signature {                                                                              \
        if (Node* node = Find(_id)) {                                                                                  \
            Body;                                                                                                      \
        }                                                                                                              \
        return *this;                                                                                                  \
    }
ENGINE_TWEEN_OPTION(SetEase(Ease ease), node->ease = ease; node->curve.reset())
ENGINE_TWEEN_OPTION(SetEase(const Curve& curve), node->curve = std::make_shared<Curve>(curve))
ENGINE_TWEEN_OPTION(SetDelay(float seconds), node->delay = std::max(seconds, 0.0f))
ENGINE_TWEEN_OPTION(SetLoops(int loops, LoopType type), node->loops = loops < 0 ? -1 : std::max(loops, 1);
                    node->loopType = type)
ENGINE_TWEEN_OPTION(SetSpeedBased(bool speedBased), node->speedBased = speedBased)
ENGINE_TWEEN_OPTION(SetRelative(bool relative), node->relative = relative)
ENGINE_TWEEN_OPTION(From(), node->from = true)
ENGINE_TWEEN_OPTION(SetUnscaled(bool unscaled), node->unscaled = unscaled)
ENGINE_TWEEN_OPTION(SetTarget(const Object& target), Target(*node, target))
ENGINE_TWEEN_OPTION(Pause(), node->paused = true)
ENGINE_TWEEN_OPTION(Play(), node->paused = false)
ENGINE_TWEEN_OPTION(OnComplete(std::function<void()> callback), node->onComplete = std::move(callback))
ENGINE_TWEEN_OPTION(OnUpdate(std::function<void()> callback), node->onUpdate = std::move(callback))
ENGINE_TWEEN_OPTION(OnKill(std::function<void()> callback), node->onKill = std::move(callback))
ENGINE_TWEEN_OPTION(OnStepComplete(std::function<void()> callback), node->onStepComplete = std::move(callback))
#undef ENGINE_TWEEN_OPTION

void TweenHandle::Kill(bool complete) const {
    if (Node* node = Find(_id)) KillNode(*node, complete, false);
}

void TweenHandle::Goto(float position, bool andPlay) const {
    Node* node = Find(_id);
    if (!node || node->parent) return;
    float to = std::max(position, 0.0f);
    if (to < node->position) {
        node->completed = false;
        if (node->IsSequence()) {
            if (node->started) Rewind(static_cast<SequenceNode&>(*node));
            node->loopsDone = 0;
            node->position = 0.0f;
        } else {
            // The loops before the new place count as done already, so that no loop callback runs again.
            float t = to - node->delay;
            int loop = node->duration > 0.0f && t > 0.0f ? static_cast<int>(t / node->duration) : 0;
            node->loopsDone = std::min(loop, node->FiniteLoops() - 1);
        }
    }
    Advance(*node, to);
    if (Node* alive = Find(_id)) alive->paused = !andPlay;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (Node* child = Adopt(_id, tween))
        static_cast<SequenceNode*>(Find(_id))->entries.push_back({SequenceNode::Placement::Append, 0.0f, child});
    return *this;
}
Sequence& Sequence::Join(const TweenHandle& tween) {
    if (Node* child = Adopt(_id, tween))
        static_cast<SequenceNode*>(Find(_id))->entries.push_back({SequenceNode::Placement::Join, 0.0f, child});
    return *this;
}
Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
    if (Node* child = Adopt(_id, tween))
        static_cast<SequenceNode*>(Find(_id))->entries.push_back({SequenceNode::Placement::Insert, time, child});
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* sequence = OpenSequence(_id))
        sequence->entries.push_back({SequenceNode::Placement::Append, 0.0f, nullptr, std::max(seconds, 0.0f)});
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceNode* sequence = OpenSequence(_id); sequence && callback)
        sequence->entries.push_back({SequenceNode::Placement::Append, 0.0f, nullptr, 0.0f, std::move(callback)});
    return *this;
}

template <class T>
TweenHandle Tween::To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    return TweenHandle(MakeValue<T>(std::move(getter), std::move(setter), end, duration).id);
}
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
    Transform* raw = &transform;
    auto& node =
        MakeValue<T>([raw, get] { return (raw->*get)(); }, [raw, set](T value) { (raw->*set)(value); }, end, duration);
    if constexpr (std::is_same_v<T, Vector3>) node.angles = angles;
    Target(node, transform);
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
    node.getter = [raw, local] { return local ? raw->LocalPosition() : raw->Position(); };
    node.setter = [raw, local](Vector3 value) { local ? raw->SetLocalPosition(value) : raw->SetPosition(value); };
    node.given = end;
    node.power = power;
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
    node.elasticity = Mathf::Clamp01(elasticity);
    node.ease = Ease::Linear;
    return TweenHandle(node.id);
}

TweenHandle Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* raw = &transform;
    TweenHandle handle = Punch([raw] { return raw->LocalScale(); }, [raw](Vector3 v) { raw->SetLocalScale(v); }, punch,
                               duration, vibrato, elasticity);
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
    node.waypoints = std::move(waypoints);
    node.type = type;
    node.duration = duration;
    Target(node, transform);
    return TweenHandle(node.id);
}

Sequence Tween::NewSequence() {
    auto& node = Make<SequenceNode>();
    node.ease = Ease::Linear;
    return Sequence(node.id);
}

int Tween::KillTarget(const Object& target, bool complete) {
    std::vector<Node*> matching;
    for (auto& [id, node] : State().nodes)
        if (!node->killed && node->hasTarget && node->target == target.Id()) matching.push_back(node.get());
    std::sort(matching.begin(), matching.end(), [](Node* a, Node* b) { return a->id < b->id; });
    for (Node* node : matching)
        KillNode(*node, complete, false);
    return static_cast<int>(matching.size());
}

bool Tween::IsTweening(const Object& target) {
    for (auto& [id, node] : State().nodes)
        if (!node->killed && node->hasTarget && node->target == target.Id()) return true;
    return false;
}

void Tween::KillAll(bool complete) {
    std::vector<Node*> running = State().order;
    for (Node* node : running)
        if (!node->parent) KillNode(*node, complete, false);
    Collect();
}

int Tween::ActiveCount() {
    int count = 0;
    for (Node* node : State().order)
        if (!node->killed && !node->parent) ++count;
    return count;
}

namespace {
// A fresh start forgets what the last one left running.
const bool resetHooked = (Runtime::Resetting().Add(nullptr, [] { Tween::KillAll(); }), true);
} // namespace

} // namespace engine
