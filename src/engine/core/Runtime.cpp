/*
 * Drives a frame through its phases and carries components from being made to being destroyed.
 * Enable and Disable maintain the sorted list that RunUpdates walks, and Enable also queues
 * components for RunStarts. Destroy only marks and queues; RunDestruction removes the objects near
 * the end of the frame through DestroyNow. All of this works on one RuntimeState, and changes
 * asked for during a walk are held back until the walk is over.
 */
#include "engine/core/Runtime.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/time/Clock.h"

namespace engine {

namespace {
struct Hook {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> run;
};
// One component's place in the update walk. A null component marks a hole: it was disabled, and
// the entry waits to be erased.
struct Updatable {
    Component* component;
    int order;
    uint64_t sequence;
    uint8_t phases; // bit i: the class has its own body for update call i (fixed step, update, late update)
};
struct RuntimeState {
    std::vector<Hook> hooks;
    int nextHookId = 1;
    // Sorted by order. A listed component's _updateSlot is its index here, so whatever shifts
    // entries must call Renumber.
    std::vector<Updatable> updatables;
    // Components enabled during a walk wait here, with _updateSlot at -2, until RunUpdates merges
    // them.
    std::vector<Updatable> added;
    bool iterating = false;
    bool holes = false;
    uint64_t sequence = 0;
    // Handles, not pointers: a component may be destroyed before its start comes round.
    std::vector<Ref<Component>> pendingStart;
    std::vector<ObjectId> doomed;
    // Scaled seconds that fixed steps have not used up yet.
    double fixedAccumulator = 0.0;
    Event<bool> paused;
    Event<> quitting;
    Event<> resetting;
    // A quit asked for from inside a frame ends the scenes once that frame is over, not under its callers' feet.
    bool inFrame = false;
    bool endScenesAfterFrame = false;
};
RuntimeState& State() {
    static RuntimeState state;
    return state;
}
} // namespace

// Disable finds its entry by _updateSlot alone, so a stale number would blank another component's
// entry.
void Runtime::Renumber() {
    auto& list = State().updatables;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].component) list[i].component->_updateSlot = static_cast<int>(i);
}

double Time::RealTime() {
    return Clock::RealTimeSinceStart();
}

int Runtime::AddHook(FramePhase phase, std::function<void()> hook, int order) {
    RuntimeState& state = State();
    Hook entry{state.nextHookId++, phase, order, std::move(hook)};
    // upper_bound places a hook after those of equal phase and order, so ties run in the order
    // they were added. With orders 0 and 5 present, another 0 goes between them.
    auto position = std::upper_bound(state.hooks.begin(), state.hooks.end(), entry, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    int id = entry.id;
    state.hooks.insert(position, std::move(entry));
    return id;
}

void Runtime::RemoveHook(int id) {
    std::erase_if(State().hooks, [id](const Hook& hook) { return hook.id == id; });
}

void Runtime::RunHooks(FramePhase phase) {
    // A copy: hooks may add or remove hooks.
    std::vector<Hook> hooks;
    for (const Hook& hook : State().hooks)
        if (hook.phase == phase) hooks.push_back(hook);
    for (const Hook& hook : hooks)
        Guard("a frame system", hook.run);
}

void Runtime::Made(Component& component) {
    // Set before the call, so code reached from OnMade already sees the component as made.
    // DestroyNow calls OnDestroy only where this is set.
    component._made = true;
    Guard(component, [&] { component.OnMade(); });
}

// Does nothing when already enabled. The component is listed and queued for its start before
// OnEnable runs, so an OnEnable that disables it again finds everything in place to undo.
void Runtime::Enable(Component& component) {
    if (component._enableCalled) return;
    component._enableCalled = true;
    HierarchyChanges::CountStructure();
    RuntimeState& state = State();
    // The update calls the component's class gives a body of its own, one bit a call as in `Updatable`. Most
    // components have none: calling the base's empty ones on each every frame cost a walk over scattered memory that
    // grew with the scene. Worked out once a class, from the functions the object's calls reach.
    static const auto ownUpdates = [](Component& made) -> uint8_t {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
        using Call = void (*)(Component*);
        using Member = void (Component::*)();
        // Overrides nothing, so its calls resolve to Component's own bodies, the baseline for the
        // comparison.
        struct Bare final : Component {};
        static Bare bare;
        static std::unordered_map<std::type_index, uint8_t> known;
        // Keyed by dynamic type: the first component of a class works out the mask, and later ones
        // take the stored value.
        auto [found, added] = known.try_emplace(std::type_index(typeid(made)), uint8_t{0});
        if (!added) return found->second;
        auto own = [&](Member member, uint8_t bit) -> uint8_t {
            // Converting a bound member to a plain function pointer gives the function a virtual
            // call would reach. A class overriding OnUpdate and OnLateUpdate gets 2 | 4 = 6.
            return (Call)(made.*member) != (Call)(bare.*member) ? bit : uint8_t{0};
        };
        return found->second = uint8_t(own(&Component::OnFixedUpdate, 1u) | own(&Component::OnUpdate, 2u) |
                                       own(&Component::OnLateUpdate, 4u));
#pragma GCC diagnostic pop
    };
    const uint8_t phases = dynamic_cast<Transform*>(&component) ? 0 : ownUpdates(component);
    if (phases != 0) {
        Updatable entry{&component, component.GetType().ExecutionOrder(), state.sequence++, phases};
        // Inserting now would shift or reallocate the entries under RunUpdates, so the newcomer
        // waits for the walk to end.
        if (state.iterating) {
            component._updateSlot = -2;
            state.added.push_back(entry);
        } else {
            auto position = std::upper_bound(state.updatables.begin(), state.updatables.end(), entry,
                                             [](const Updatable& a, const Updatable& b) { return a.order < b.order; });
            // An entry added at the end moves no other, so only its own slot needs setting.
            // Anywhere else, all later slots shift.
            bool atEnd = position == state.updatables.end();
            position = state.updatables.insert(position, entry);
            if (atEnd)
                component._updateSlot = static_cast<int>(state.updatables.size() - 1);
            else
                Renumber();
        }
    }
    // Disabling does not take this back. RunStarts drops a component that is disabled by then, and
    // the next Enable queues it again.
    if (!component._started) state.pendingStart.emplace_back(&component);
    Guard(component, [&] { component.OnEnable(); });
}

void Runtime::Disable(Component& component) {
    if (!component._enableCalled) return;
    component._enableCalled = false;
    HierarchyChanges::CountStructure();
    RuntimeState& state = State();
    if (component._updateSlot >= 0) {
        // Blanked rather than erased, so the other slots and the index of a walk under way stay
        // valid.
        state.updatables[component._updateSlot].component = nullptr;
        state.holes = true;
    } else if (component._updateSlot == -2) {
        for (Updatable& entry : state.added)
            if (entry.component == &component) entry.component = nullptr;
    }
    // Cleared before the callback, so an OnDisable that enables the component again gets a new
    // entry.
    component._updateSlot = -1;
    Guard(component, [&] { component.OnDisable(); });
}

void Runtime::RunStarts() {
    RuntimeState& state = State();
    // Starts may enable further components, which the next round picks up. After 16 rounds the
    // rest wait for the next call, so a chain of starts cannot hang the frame.
    for (int round = 0; round < 16 && !state.pendingStart.empty(); ++round) {
        std::vector<Ref<Component>> pending = std::move(state.pendingStart);
        state.pendingStart.clear();
        for (const Ref<Component>& ref : pending) {
            Component* component = ref.Get();
            // A component can be queued twice by being disabled and enabled again; the _started
            // test makes the second entry harmless.
            if (!component || component->_started || !component->_enableCalled) continue;
            component->_started = true;
            Guard(*component, [&] { component->OnStart(); });
        }
    }
}

// `which` is 0 for the fixed step, 1 for update and 2 for late update, and selects the matching
// bit in phases: 2 gives 1 << 2 = 4.
void Runtime::RunUpdates(int which) {
    RuntimeState& state = State();
    state.iterating = true;
    size_t count = state.updatables.size();
    // Components lie scattered over the heap and many have nothing to do here: ask for the next few early, so that
    // the walk does not wait on each in turn.
    constexpr size_t Ahead = 8;
    const auto phase = uint8_t(1u << which);
    for (size_t i = 0; i < count; ++i) {
        if (i + Ahead < count) __builtin_prefetch(state.updatables[i + Ahead].component);
        if (!(state.updatables[i].phases & phase)) continue;
        Component* component = state.updatables[i].component;
        // A component enabled since the last RunStarts is listed but not started; it gets no
        // updates before its OnStart.
        if (!component || !component->_started) continue;
        try {
            if (which == 0)
                component->OnFixedUpdate();
            else if (which == 1)
                component->OnUpdate();
            else
                component->OnLateUpdate();
        } catch (const std::exception& error) {
            Log::Exception(error, component->DebugName());
        }
    }
    state.iterating = false;
    // Holes go first, then waiting entries are inserted by order, and each step renumbers what it
    // moved.
    if (state.holes) {
        std::erase_if(state.updatables, [](const Updatable& entry) { return !entry.component; });
        state.holes = false;
        Renumber();
    }
    if (!state.added.empty()) {
        std::vector<Updatable> added = std::move(state.added);
        state.added.clear();
        for (Updatable& entry : added) {
            // Disabled again before the walk ended.
            if (!entry.component) continue;
            auto position = std::upper_bound(state.updatables.begin(), state.updatables.end(), entry,
                                             [](const Updatable& a, const Updatable& b) { return a.order < b.order; });
            state.updatables.insert(position, entry);
        }
        Renumber();
    }
}

void Runtime::Frame(double realSeconds) {
    RuntimeState& state = State();
    state.inFrame = true;
    // A destructor, so the flag is cleared and a delayed quit carried out even when an exception
    // leaves the frame.
    struct FrameEnd {
        RuntimeState& state;
        ~FrameEnd() {
            state.inFrame = false;
            if (state.endScenesAfterFrame) {
                state.endScenesAfterFrame = false;
                SceneManager::EndAll();
            }
        }
    } frameEnd{state};
    float unscaled = static_cast<float>(realSeconds);
    // The first frame always takes time, so that rates divided by it stay finite.
    if (Time::_frameCount == 0 && unscaled <= 0.0f)
        unscaled = 1.0f / static_cast<float>(Time::_targetFrameRate > 0 ? Time::_targetFrameRate : 60);
    if (unscaled < 0.0f) unscaled = 0.0f;
    Time::_unscaledDeltaTime = unscaled;
    // A long frame is cut before scaling, while the unscaled time keeps its full length. If the
    // maximum were 0.1, a 0.5 second frame at scale 2 would advance the game by 0.2.
    Time::_deltaTime = std::min(unscaled, Time::MaximumDeltaTime) * Time::_timeScale;
    ++Time::_frameCount;

    RunHooks(FramePhase::Input);
    RunStarts();
    state.fixedAccumulator += Time::_deltaTime;
    // With steps of 0.02, an accumulator of 0.05 runs two steps and carries 0.01 over. At most
    // eight run in a frame, so slow steps cannot pile up ever more work.
    for (int step = 0; step < 8 && state.fixedAccumulator >= Time::_fixedDeltaTime; ++step) {
        state.fixedAccumulator -= Time::_fixedDeltaTime;
        RunUpdates(0);
        RunHooks(FramePhase::FixedStep);
    }
    // Drops the backlog left by the step limit: 0.3 at steps of 0.02 uses 0.16, and the remaining
    // 0.14 is discarded.
    if (state.fixedAccumulator > Time::_fixedDeltaTime) state.fixedAccumulator = 0.0;
    // Again, for components enabled during the fixed steps, so that they start before this frame's
    // update.
    RunStarts();
    RunUpdates(1);
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Animators);
    RunUpdates(2);
    RunHooks(FramePhase::Draw);
    RunHooks(FramePhase::EndOfFrame);
    // After drawing and the end-of-frame hooks, so objects doomed during the frame stay allocated
    // through all of its phases.
    RunDestruction();
    SceneManager::ProcessPending();
    Time::_gameTime += Time::_deltaTime;
    Time::_unscaledTime += Time::_unscaledDeltaTime;
}

namespace {
void ForEachComponent(Entity& entity, const std::function<void(Component&)>& visit) {
    if (entity.IsDoomed() || !entity.ActiveInHierarchy()) return;
    for (Component* component : entity.AllComponents())
        visit(*component);
    // By index with the size read anew, since a visit may add children and reallocate the list.
    for (size_t i = 0; i < entity.Children().size(); ++i)
        ForEachComponent(*entity.Children()[i], visit);
}
void ForEachActiveComponent(const std::function<void(Component&)>& visit) {
    for (Scene* scene : SceneManager::Loaded())
        for (Entity* root : scene->Roots())
            ForEachComponent(*root, visit);
}
} // namespace

void Runtime::SetPaused(bool paused) {
    if (_paused == paused) return;
    // Changed before the callbacks, so they see the new state. Frame runs its phases whether or
    // not this is set.
    _paused = paused;
    ForEachActiveComponent([paused](Component& component) {
        if (component._enableCalled) Guard(component, [&] { component.OnPause(paused); });
    });
    Guard("a pause listener", [&] { State().paused.Raise(paused); });
}

// Enabled components hear OnQuit first, then the listeners, and only then do the scenes end.
// Inside a frame that last part waits for FrameEnd.
void Runtime::Quit() {
    if (_quitting) return;
    ForEachActiveComponent([](Component& component) {
        if (component._enableCalled) Guard(component, [&] { component.OnQuit(); });
    });
    Guard("a quit listener", [] { State().quitting.Raise(); });
    _quitting = true;
    if (State().inFrame)
        State().endScenesAfterFrame = true;
    else
        SceneManager::EndAll();
}

void Runtime::Reset() {
    Guard("a reset listener", [] { State().resetting.Raise(); });
    // Before the lists are cleared: a component disabled while its scene ends still uses its slot
    // in updatables. Hooks and event subscriptions survive a reset.
    SceneManager::EndAll();
    RuntimeState& state = State();
    state.pendingStart.clear();
    state.doomed.clear();
    state.updatables.clear();
    state.added.clear();
    state.fixedAccumulator = 0.0;
    state.endScenesAfterFrame = false;
    _paused = false;
    _quitting = false;
    Time::_frameCount = 0;
    Time::_gameTime = 0.0;
    Time::_unscaledTime = 0.0;
    Time::_timeScale = 1.0f;
    Time::_deltaTime = 0.0f;
    Time::_unscaledDeltaTime = 0.0f;
}

// Marks the whole subtree, parents before children, without running component callbacks or freeing
// anything.
void Runtime::Doom(Entity& entity) {
    // Before the flag: a listener may look up what lies above the entity.
    HierarchyChanges::Notify(entity);
    HierarchyChanges::CountStructure();
    entity._doomed = true;
    for (auto& component : entity._components)
        component->_doomed = true;
    for (auto& child : entity._children)
        Doom(*child);
}

void Runtime::Destroy(Object& object) {
    if (object.IsDoomed()) return;
    if (auto* entity = dynamic_cast<Entity*>(&object)) {
        Doom(*entity);
    } else if (dynamic_cast<Transform*>(&object)) {
        Log::Error("A transform cannot be destroyed on its own: {}", object.DebugName());
        return;
    } else {
        object._doomed = true;
        HierarchyChanges::CountStructure();
    }
    // Only the object passed in is queued; an entity's descendants go with it. Being doomed
    // already, they are ignored if destroyed separately afterwards.
    State().doomed.push_back(object.Id());
}

// Frees the object before returning, so the caller's references to it and to what it owned are
// dead afterwards.
void Runtime::DestroyImmediate(Object& object) {
    if (auto* entity = dynamic_cast<Entity*>(&object))
        DestroyNow(*entity);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyNow(*component);
    else
        Log::Error("{} is destroyed by its owner, not the runtime", object.DebugName());
}

void Runtime::DestroyNow(Component& component) {
    if (dynamic_cast<Transform*>(&component)) return;
    component._doomed = true;
    Disable(component);
    if (component._made) Guard(component, [&] { component.OnDestroy(); });
    auto& components = component._entity->_components;
    // Searched for only after OnDestroy, which may have changed the list. Erasing frees the
    // component, so it must not be touched below.
    auto slot =
        std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &component; });
    if (slot != components.end()) components.erase(slot);
    HierarchyChanges::CountStructure();
}

// Marks and deactivates the subtree, then runs OnDestroy throughout it, and frees it last, so
// those callbacks run before the subtree's memory is released.
void Runtime::DestroyNow(Entity& entity) {
    struct Walk {
        static void Mark(Entity& e) {
            e._doomed = true;
            for (auto& component : e._components)
                component->_doomed = true;
            for (auto& child : e._children)
                Mark(*child);
        }
        static void Destroyed(Entity& e) {
            // Backwards, so later components go before those they were added after, and the
            // transform, being first, goes last.
            for (size_t i = e._components.size(); i-- > 0;) {
                Component& component = *e._components[i];
                if (component._made) Guard(component, [&] { component.OnDestroy(); });
            }
            for (auto& child : e._children)
                Destroyed(*child);
        }
    };
    Doom(entity);
    if (entity._activeInHierarchy) entity.Propagate(false);
    Walk::Destroyed(entity);
    // The owning list is the parent's children or, for a root, the scene's roots; erasing the
    // entry frees the entire subtree.
    auto& siblings = entity._parent ? entity._parent->_children : entity._scene->_roots;
    auto slot = std::find_if(siblings.begin(), siblings.end(), [&](const auto& e) { return e.get() == &entity; });
    if (slot != siblings.end()) siblings.erase(slot);
}

void Runtime::RunDestruction() {
    RuntimeState& state = State();
    // OnDestroy may doom more objects, which the next round takes. What is left after 16 rounds
    // stays queued for the next frame.
    for (int round = 0; round < 16 && !state.doomed.empty(); ++round) {
        std::vector<ObjectId> doomed = std::move(state.doomed);
        state.doomed.clear();
        for (ObjectId id : doomed) {
            Object* object = FindObject(id);
            // Already gone, for example a queued child whose parent was passed to
            // DestroyImmediate.
            if (!object) continue;
            if (auto* entity = dynamic_cast<Entity*>(object))
                DestroyNow(*entity);
            else if (auto* component = dynamic_cast<Component*>(object))
                DestroyNow(*component);
        }
    }
}

Event<bool>& Runtime::Paused() {
    return State().paused;
}
Event<>& Runtime::Quitting() {
    return State().quitting;
}
Event<>& Runtime::Resetting() {
    return State().resetting;
}

} // namespace engine
