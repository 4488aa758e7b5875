/*
 * Runs tweens and sequences of tweens, all kept in one static store and reached from outside by
 * id. A frame hook moves each running top-level node forward by the frame's time; a sequence
 * passes local times on to its children, so children are never driven by the hook themselves.
 * Nodes start lazily, when their delay is over, and a sequence fixes its timetable at that moment.
 * Killing only marks a node; Collect frees it later, so code that runs callbacks checks the killed
 * mark after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/animation/Curve.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenNodes.h"

namespace engine {

namespace {

using namespace tween_nodes;

// The map owns the nodes, while `order` and the links between nodes are plain pointers into it, so
// a node must leave `order` before it is erased. Ids count up from 1 and are not reused.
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

} // namespace

namespace tween_nodes {

// Works out the length that Layout will arrive at, without changing anything, so that a handle can
// ask before the start. The placement rules here and in Layout have to stay the same.
float SequenceNode::PendingLength() const {
    if (laidOut) return duration;
    float length = 0.0f;
    float lastStart = 0.0f;
    for (const Entry& entry : entries) {
        // Append starts at the end so far, Join together with the last appended tween, Insert at
        // its own time. With a 2 s tween appended, a 3 s one joined and a 1 s one appended, the
        // starts are 0, 0 and 3 and the length is 4.
        float start = entry.placement == Placement::Append ? length
                      : entry.placement == Placement::Join ? lastStart
                                                           : entry.time;
        if (entry.child) {
            float child = entry.child->IsSequence() ? static_cast<const SequenceNode*>(entry.child)->PendingLength()
                                                    : entry.child->duration;
            // Only an appended tween moves the anchor for Join; joined and inserted tweens,
            // intervals and callbacks leave it alone.
            if (entry.placement == Placement::Append) lastStart = start;
            length = std::max(length, start + entry.child->delay + child * entry.child->FiniteLoops());
        } else if (!entry.callback) {
            length += entry.interval;
        }
    }
    return std::max(duration, length);
}

// Turns the entries into a timetable sorted by start, once. From then on PendingLength answers
// with the stored duration, since the entries are gone.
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
            // A nested sequence is laid out first, because its duration is needed for this one's
            // length.
            if (entry.child->IsSequence()) static_cast<SequenceNode*>(entry.child)->Layout();
            if (entry.child->loops < 0) {
                // An endless child would give the sequence no end, so its loops are cut to 1
                // before its full duration is read.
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
    // The sort has to be stable: a callback appended just before a tween has the same start and
    // must still run first.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
    duration = std::max(duration, length);
    entries.clear();
}

void Keep(std::unique_ptr<Node> node) {
    TweenState& state = State();
    if (!state.hooked) {
        state.hooked = true;
        Runtime::AddHook(FramePhase::Tweens, Update);
    }
    node->id = state.nextId++;
    // The raw pointer stays good when the map grows, as the node itself lives on the heap and only
    // its owner moves.
    state.order.push_back(node.get());
    const uint64_t id = node->id;
    state.nodes.emplace(id, std::move(node));
}

// A killed node counts as gone even while it still waits in the map for Collect, so handles stop
// working at the kill.
Node* Find(uint64_t id) {
    auto& nodes = State().nodes;
    auto found = nodes.find(id);
    return found == nodes.end() || found->second->killed ? nullptr : found->second.get();
}

} // namespace tween_nodes

namespace {

void Advance(Node& node, float to);
void SequenceGoto(SequenceNode& sequence, float from, float to, bool forward);

void Finish(Node& node);

// Odd yoyo loops flip the progress before easing, so the way back retraces the same curve:
// fraction 0.25 of loop 1 shows as 0.75 of loop 0. The loop number reaches Apply only for
// Incremental; other types pass 0.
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
    // Until now a speed-based tween kept its speed in `duration`. A distance of 10 at speed 5
    // becomes 2 seconds; a speed of 0 or less gives zero length, which ends at once. Distance is
    // asked after Begin, and this must happen once only, or the seconds would be taken for a
    // speed.
    if (node.speedBased) {
        float speed = node.duration;
        node.duration = speed > 0.0f ? node.Distance() / speed : 0.0f;
    }
}

// Puts every child back to how it was before the sequence's local time 0, last first.
void Rewind(SequenceNode& sequence) {
    // Going last to first lets the earliest child have the final word where several drive the same
    // value.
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
        // Advance ignores a completed node, so this mark must go for the next loop to play.
        // `started` stays set, which keeps the child from being begun or laid out again.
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
        // A child that never started has nothing to take back.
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
        // At the very end the division gives one loop too many, hence the cap: 3 loops of 2 s at
        // local 6 give 3, capped to loop 2, and the fraction is (6 - 4) / 2 = 1.
        int loop = std::min(static_cast<int>(local / child->duration), child->FiniteLoops() - 1);
        ShowAt(*child, loop, (local - loop * child->duration) / child->duration);
    }
}

void SequenceGoto(SequenceNode& sequence, float from, float to, bool forward) {
    if (!forward) return ShowBackward(sequence, to);
    for (auto& placed : sequence.placed) {
        // Checked on every round, as any callback or child may have killed the sequence.
        if (sequence.killed) return;
        if (placed.callback) {
            // The start of the span is left out and its end taken in, so neighbouring spans do not
            // both claim a callback on their border; one at time 0 needs the extra cases, since no
            // span begins before it.
            if (!placed.fired && placed.start <= to && (placed.start > from || placed.start == 0.0f || from <= 0.0f)) {
                placed.fired = true;
                Guarded(placed.callback, "a sequence callback");
            }
            continue;
        }
        Node* child = placed.child;
        if (!child || child->killed) continue;
        // Only this child ends, without its kill callback; the rest of the sequence plays on.
        if (child->TargetDead()) {
            child->killed = true;
            continue;
        }
        // A started child may get a time before its own start after a rewind; Advance then just
        // notes the position, as the delay is not over.
        if (to >= placed.start || child->started) Advance(*child, to - placed.start);
    }
}

// Marks completion before the callback, so that a completing Kill from inside it does not play the
// tween again. A child stays unkilled because its sequence may loop and need it once more.
void Finish(Node& node) {
    node.completed = true;
    Guarded(node.onComplete, "a tween's completion");
    if (!node.parent && !node.killed) {
        node.killed = true;
        Guarded(node.onKill, "a tween's kill callback");
    }
}

// Plays the span from the old position to `to`, both counted with the delay, loop by loop, so that
// a long frame skips no child or callback. With length 2, a move from 1.5 to 4.5 plays 1.5 to 2,
// then 0 to 2, then 0 to 0.5.
void AdvanceSequence(SequenceNode& sequence, float to) {
    float from = sequence.position;
    sequence.position = to;
    if (to < sequence.delay) return;
    if (!sequence.started) StartNode(sequence);
    float length = sequence.duration;
    float previous = std::max(0.0f, from - sequence.delay);
    float now = to - sequence.delay;
    // Without length there are no loops to divide by: everything plays once at time 0 and the
    // sequence finishes.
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
        // When a span begins exactly on a loop border, the step before has already counted that
        // loop, and this test keeps its callback from running twice.
        if (loop > sequence.loopsDone) {
            // A new loop: the last one completed.
            sequence.loopsDone = loop;
            Guarded(sequence.onStepComplete, "a tween's loop");
            if (sequence.killed) return;
            // A backward yoyo loop begins where the children stand, at their ends, so only forward
            // loops need the rewind.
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

// Moves a single tween to `to`, delay included, and shows just the final place; sequences go their
// own way. Callbacks run in the order update, loop, completion, kill.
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
    // Loops jumped over in one step still report one by one: with a duration of 1, going from 0.5
    // to 2.5 calls the loop callback twice.
    while (node.loopsDone < loop) {
        ++node.loopsDone;
        Guarded(node.onStepComplete, "a tween's loop");
        if (node.killed) return;
    }
    // The finished case passes exactly 1, so that the tween lands on its end value whatever the
    // frame time was.
    ShowAt(node, loop, finished ? 1.0f : (t - loop * node.duration) / node.duration);
    Guarded(node.onUpdate, "a tween's update");
    if (finished && !node.killed) {
        node.loopsDone = node.FiniteLoops();
        Guarded(node.onStepComplete, "a tween's loop");
        if (!node.killed) Finish(node);
    }
}

void KillNode(Node& node, bool complete, bool silent);

// Children sit in `entries` before the layout and in `placed` after it, so both lists are walked.
void KillChildren(SequenceNode& sequence, bool silent) {
    for (auto& placed : sequence.placed)
        if (placed.child) KillNode(*placed.child, false, silent);
    for (auto& entry : sequence.entries)
        if (entry.child) KillNode(*entry.child, false, silent);
}

void KillNode(Node& node, bool complete, bool silent) {
    if (node.killed) return;
    if (complete && !node.completed && !silent) {
        // An endless tween has no end to jump to, so the loop now running becomes its last.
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
        // Finishing a top-level node has already killed it and run its kill callback; only a child
        // inside a sequence goes on from here.
        if (node.killed) return;
    }
    // Marked before any callback runs, so a Kill from within returns at once and the kill callback
    // runs a single time.
    node.killed = true;
    if (node.IsSequence()) KillChildren(static_cast<SequenceNode&>(node), silent);
    if (!silent) Guarded(node.onKill, "a tween's kill callback");
}

void Collect() {
    TweenState& state = State();
    std::erase_if(state.order, [](Node* node) { return node->killed || node->parent; });
    // Decided before anything is freed: children look up through their sequence.
    std::vector<uint64_t> dead;
    // What counts is whether the topmost sequence is dead. A killed child of a living sequence
    // stays in memory, because the timetable still points at it.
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
    // Works on a copy because callbacks can make new tweens, which append to `order`; those get
    // their first step in the next frame.
    std::vector<Node*> running = state.order;
    for (Node* node : running) {
        if (node->killed || node->parent) continue;
        if (node->TargetDead()) {
            // With its target gone the tween ends silently: no completion and no kill callback.
            KillNode(*node, false, true);
            continue;
        }
        if (node->paused) continue;
        float delta = node->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        Advance(*node, node->position + delta);
    }
    Collect();
}

// Ties a tween to a sequence and returns it, or null when refused. Dead handles are refused
// without a word, misuse is logged. The parent link also takes the child off the list of top-level
// tweens at the next Collect.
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
    // A sequence must not end up inside itself, or the walk up to the root in Collect would never
    // end.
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
    // A paused tween still counts as playing; completion or a kill ends that.
    return node && !node->completed;
}

// Each option does nothing on a dead handle and returns the handle for chaining. A body may hold
// several statements, but a comma outside parentheses would split the macro's arguments.
#define ENGINE_TWEEN_OPTION(Signature, Body)                                                                           \
    TweenHandle& TweenHandle::Signature {                                                                              \
        if (Node* node = Find(_id)) {                                                                                  \
            Body;                                                                                                      \
        }                                                                                                              \
        return *this;                                                                                                  \
    }
// A named ease drops any curve set earlier. Among the options below, SetLoops takes every negative
// count as endless, stored as -1, and raises 0 to 1.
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

// The position counts from before the delay. A sequence that goes back is rewound and replayed
// from 0, so callbacks up to the new place run again. Children are refused, as their sequence sets
// their time.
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
    // Looked up afresh, since the move may have finished and killed the tween.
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
// The time counts from the sequence's own start, and the inserted tween can lengthen the sequence
// but does not shift what is already placed.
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
    // An entry with neither child nor callback reads as an interval, so an empty callback is not
    // added.
    if (SequenceNode* sequence = OpenSequence(_id); sequence && callback)
        sequence->entries.push_back({SequenceNode::Placement::Append, 0.0f, nullptr, 0.0f, std::move(callback)});
    return *this;
}

// Matches are gathered before any is killed, because kill callbacks may make tweens and so change
// the map. Sorting by id gives the order of creation, which the map does not keep. Children of
// sequences are matched too.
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

// Counts top-level tweens, paused ones included; a sequence is one, however many children it has.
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
