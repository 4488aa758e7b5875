#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Event.h"

namespace engine {

/// A set of root entities loaded together. Scenes are made and ended by the SceneManager.
class Scene {
public:
    const std::string& Name() const { return _name; }
    // The resource path it was loaded from; empty for a scene made in code.
    const std::string& Path() const { return _path; }
    bool IsLoaded() const { return _loaded; }
    std::vector<Entity*> Roots() const;
    int RootCount() const { return static_cast<int>(_roots.size()); }
    // A root by name, or an entity by a path from the roots ("Farm/Plot1").
    Entity* Find(std::string_view path) const;

private:
    friend class Entity;
    friend class SceneManager;
    friend class Runtime;
    friend struct EntityBuilder;
    friend struct SceneManagerAccess;

    std::string _name;
    std::string _path;
    bool _loaded = false;
    bool _persistent = false;
    std::vector<std::unique_ptr<Entity>> _roots;
};

enum class LoadMode { Single, Additive };

struct SceneManagerAccess {
    static void SetName(Scene& scene, std::string name);
};

/// The loaded scenes. Loads and unloads are deferred to the end of the frame that asks for them.
class SceneManager {
public:
    static Scene& Active();
    static void SetActive(Scene& scene);
    static std::vector<Scene*> Loaded();
    static Scene* Find(std::string_view name);
    // An empty scene made at once; single mode ends the others first.
    static Scene& Create(std::string name, LoadMode mode = LoadMode::Additive);
    // Loads a scene from content at the end of this frame. Single mode ends every scene but the survivors' first.
    // `done` runs after the new scene's objects were made and enabled.
    static void Load(std::string path, LoadMode mode = LoadMode::Single, std::function<void(Scene&)> done = {});
    static void Unload(Scene& scene);
    // Keeps a root entity through scene changes.
    static void KeepAcrossScenes(Entity& root);
    // Every live object of type T in the loaded scenes, in hierarchy order; doomed ones are skipped.
    template <class T>
    static std::vector<Ref<T>> FindAll(bool includeInactive = false);
    template <class T>
    static Ref<T> FindFirst(bool includeInactive = false);

    // Runs deferred loads and unloads; the runtime calls it at the end of each frame.
    static void ProcessPending();
    // Ends every scene, survivors too (at quit, and between tests).
    static void EndAll();

    // The game's scenes in order, for "the next scene"; a scene's build index is its place in it, or -1.
    static void SetBuildOrder(std::vector<std::string> paths);
    static int BuildIndex(const Scene& scene);
    static std::optional<std::string> BuildPath(int index);

    static Event<Scene&>& SceneLoaded();
    // How content builds a scene from a resource path; the content layer sets it.
    static void SetBuilder(std::function<void(Scene&)> builder);

private:
    static void End(Scene& scene);
};

template <class T>
std::vector<Ref<T>> SceneManager::FindAll(bool includeInactive) {
    std::vector<Ref<T>> found;
    for (Scene* scene : Loaded())
        for (Entity* root : scene->Roots()) {
            if (root->IsDoomed()) continue;
            auto below = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), below.begin(), below.end());
        }
    return found;
}

template <class T>
Ref<T> SceneManager::FindFirst(bool includeInactive) {
    for (Scene* scene : Loaded())
        for (Entity* root : scene->Roots())
            if (!root->IsDoomed())
                if (auto found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return {};
}

} // namespace engine
