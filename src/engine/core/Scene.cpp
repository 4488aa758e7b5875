/*
 * Owns the live scenes and carries them from creation to teardown. One shared state holds the
 * scenes, the active and persistent pointers and the queued requests. Load and Unload only queue;
 * ProcessPending then ends the unloads, builds each new scene through the installed builder and
 * announces it. Create works at once, and KeepAcrossScenes moves a root into a scene that single
 * mode passes over. Changes to the set of loaded scenes or their roots made here also advance
 * HierarchyChanges::Roots.
 */
#include "engine/core/Scene.h"

#include "engine/core/Component.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct PendingLoad {
    std::string path;
    LoadMode mode;
    std::function<void(Scene&)> done;
};
struct SceneState {
    // Held by pointer so that a scene's address survives growth of the vector; the raw pointers
    // below and the references handed out rely on that.
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    // Null until the first root is kept across scenes, and null again once End takes that scene.
    Scene* persistent = nullptr;
    std::vector<PendingLoad> loads;
    // Addresses only: a scene can end before its request is processed, so ProcessPending looks
    // each one up in `scenes` before using it.
    std::vector<Scene*> unloads;
    std::function<void(Scene&)> builder;
    std::vector<std::string> buildOrder;
    Event<Scene&> loaded;
};
SceneState& State() {
    static SceneState state;
    return state;
}
// The new scene starts as not loaded, which hides it from Loaded and Find. The caller sets
// `_loaded` and advances the root counter when it is ready.
Scene& NewScene(std::string name) {
    SceneState& state = State();
    auto& scene = state.scenes.emplace_back(std::make_unique<Scene>());
    SceneManagerAccess::SetName(*scene, std::move(name));
    return *scene;
}
} // namespace

std::vector<Entity*> Scene::Roots() const {
    std::vector<Entity*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

// "Farm/Plot1" splits into the root name "Farm" and the rest "Plot1". Roots may share a name: when
// the first "Farm" has no "Plot1", the search goes on with the next one. Doomed roots are passed
// over.
Entity* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != first || root->IsDoomed()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Entity* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void SceneManagerAccess::SetName(Scene& scene, std::string name) {
    scene._name = std::move(name);
}

Scene& SceneManager::Active() {
    SceneState& state = State();
    // With no active scene, an empty one is made on the spot, so callers get a usable reference
    // even before anything was loaded.
    if (!state.active) {
        Scene& scene = NewScene("Untitled");
        scene._loaded = true;
        ++HierarchyChanges::Roots;
        state.active = &scene;
    }
    return *state.active;
}

void SceneManager::SetActive(Scene& scene) {
    State().active = &scene;
}

std::vector<Scene*> SceneManager::Loaded() {
    std::vector<Scene*> loaded;
    for (auto& scene : State().scenes)
        if (scene->_loaded) loaded.push_back(scene.get());
    return loaded;
}

Scene* SceneManager::Find(std::string_view name) {
    for (auto& scene : State().scenes)
        if (scene->_loaded && scene->_name == name) return scene.get();
    return nullptr;
}

Scene& SceneManager::Create(std::string name, LoadMode mode) {
    SceneState& state = State();
    if (mode == LoadMode::Single) {
        // Collected first because End erases from `state.scenes`, which would invalidate a loop
        // running over it.
        std::vector<Scene*> ending;
        for (auto& scene : state.scenes)
            if (!scene->_persistent) ending.push_back(scene.get());
        for (Scene* scene : ending)
            End(*scene);
    }
    Scene& scene = NewScene(std::move(name));
    scene._loaded = true;
    ++HierarchyChanges::Roots;
    if (mode == LoadMode::Single || !state.active) state.active = &scene;
    return scene;
}

void SceneManager::Load(std::string path, LoadMode mode, std::function<void(Scene&)> done) {
    State().loads.push_back({std::move(path), mode, std::move(done)});
}

void SceneManager::Unload(Scene& scene) {
    State().unloads.push_back(&scene);
}

void SceneManager::KeepAcrossScenes(Entity& root) {
    if (root.Parent()) {
        Log::Warning("Only a root entity can be kept across scenes: {}", root.Path());
        return;
    }
    SceneState& state = State();
    // The persistent scene is made on first need. It counts as loaded, so lookups reach the kept
    // entities, but it is not made active here.
    if (!state.persistent) {
        Scene& scene = NewScene("KeptAcrossScenes");
        scene._loaded = true;
        ++HierarchyChanges::Roots;
        scene._persistent = true;
        state.persistent = &scene;
    }
    Scene& from = root.GetScene();
    if (&from == state.persistent) return;
    auto slot = std::find_if(from._roots.begin(), from._roots.end(), [&](const auto& e) { return e.get() == &root; });
    if (slot == from._roots.end()) return;
    // Ownership leaves the slot before the erase; erasing a slot that still owned the root would
    // destroy it. The root lands last among the kept ones.
    std::unique_ptr<Entity> owned = std::move(*slot);
    from._roots.erase(slot);
    state.persistent->_roots.push_back(std::move(owned));
    root.SetSceneRecursive(state.persistent);
    ++HierarchyChanges::Roots;
}

// Destroys a scene's entities, then the scene itself, so references to it are dead afterwards.
void SceneManager::End(Scene& scene) {
    SceneState& state = State();
    // Cleared before the entities go, so that code running during their destruction no longer
    // finds this scene through Loaded or Find.
    scene._loaded = false;
    ++HierarchyChanges::Roots;
    // The last root is read afresh on each pass; the loop ends only because DestroyNow takes the
    // root out of `_roots`.
    while (!scene._roots.empty()) {
        Entity& root = *scene._roots.back();
        Runtime::DestroyNow(root);
    }
    if (state.active == &scene) state.active = nullptr;
    if (state.persistent == &scene) state.persistent = nullptr;
    std::erase_if(state.scenes, [&](const auto& owned) { return owned.get() == &scene; });
    // A replacement must be loaded and not persistent. The loop doesn't stop at a match, so the
    // most recently made candidate wins; with none, Active makes a scene when asked.
    if (!state.active)
        for (auto& other : state.scenes)
            if (other->_loaded && !other->_persistent) state.active = other.get();
}

void SceneManager::ProcessPending() {
    SceneState& state = State();
    // Both queues are moved out before use, so a request made by a callback during this work waits
    // for the next call instead of changing the list being walked.
    std::vector<Scene*> unloads = std::move(state.unloads);
    state.unloads.clear();
    // Comparing addresses drops requests for scenes already gone; a scene queued twice is ended
    // once.
    for (Scene* scene : unloads)
        if (std::any_of(state.scenes.begin(), state.scenes.end(), [&](const auto& s) { return s.get() == scene; }))
            End(*scene);

    std::vector<PendingLoad> loads = std::move(state.loads);
    state.loads.clear();
    // Loads run in request order, so a later single load also ends the scenes that earlier ones in
    // the same batch just made.
    for (PendingLoad& load : loads) {
        if (load.mode == LoadMode::Single) {
            std::vector<Scene*> ending;
            for (auto& scene : state.scenes)
                if (!scene->_persistent) ending.push_back(scene.get());
            for (Scene* scene : ending)
                End(*scene);
        }
        // The name is the last part of the path: "Maps/Farm" gives "Farm", and a path without a
        // slash is used whole.
        size_t slash = load.path.rfind('/');
        Scene& scene = NewScene(slash == std::string::npos ? load.path : load.path.substr(slash + 1));
        scene._path = load.path;
        try {
            if (!state.builder) throw std::logic_error("No content layer builds scenes");
            state.builder(scene);
        } catch (const std::exception& error) {
            Log::Exception(error, fmt::format("loading the scene {}", load.path));
            // A failed build discards the partly filled scene, raises no event, skips `done` and
            // goes on with the next load.
            End(scene);
            continue;
        }
        scene._loaded = true;
        ++HierarchyChanges::Roots;
        if (load.mode == LoadMode::Single || !state.active) state.active = &scene;
        // Guarded separately, so a throwing listener keeps neither `done` nor the remaining loads
        // from running.
        Runtime::Guard("a scene-loaded listener", [&] { state.loaded.Raise(scene); });
        if (load.done) Runtime::Guard("a scene-load callback", [&] { load.done(scene); });
    }
}

void SceneManager::EndAll() {
    SceneState& state = State();
    // Queued requests are dropped first, as they would otherwise outlive the scenes they name.
    state.loads.clear();
    state.unloads.clear();
    while (!state.scenes.empty())
        End(*state.scenes.back());
    state.active = nullptr;
    state.persistent = nullptr;
}

void SceneManager::SetBuildOrder(std::vector<std::string> paths) {
    State().buildOrder = std::move(paths);
}

int SceneManager::BuildIndex(const Scene& scene) {
    const auto& order = State().buildOrder;
    auto found = std::find(order.begin(), order.end(), scene.Path());
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::optional<std::string> SceneManager::BuildPath(int index) {
    const auto& order = State().buildOrder;
    // Past either end there is no path: with three scenes, index 3 gives nullopt, so asking for
    // the one after the last is allowed.
    if (index < 0 || index >= static_cast<int>(order.size())) return std::nullopt;
    return order[index];
}

Event<Scene&>& SceneManager::SceneLoaded() {
    return State().loaded;
}
void SceneManager::SetBuilder(std::function<void(Scene&)> builder) {
    State().builder = std::move(builder);
}

} // namespace engine
