#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/Type.h"

namespace engine {

class Component;
class Scene;
class Transform;
class TypeInfo;
template <class T>
class Type;

/// A named thing in a scene: owns its components (the first is always its transform) and its child entities.
/// Sibling order is the order of `Children()`.
class Entity final : public Object {
public:
    // A new active entity at the end of `parent`'s children, or a root of the active scene. `transform` may name a
    // subclass of Transform (a UI rectangle).
    static Entity& Create(std::string name, Entity* parent = nullptr, const TypeInfo* transform = nullptr);
    static void Describe(Type<Entity>& type);
    ~Entity() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // A physics and camera layer, 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activation runs "made" for components that never ran it, then "enabled"; deactivation runs "disabled".
    void SetActive(bool active);
    // Grows each time the entity becomes active in the hierarchy; work tied to one activation compares it.
    uint32_t ActivationCount() const { return _activations; }

    Transform& GetTransform() const;
    Scene& GetScene() const { return *_scene; }
    Entity* Parent() const { return _parent; }
    // The root of this entity's hierarchy.
    Entity& Root();
    std::span<const std::unique_ptr<Entity>> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Entity& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves under a new parent (null: a root of the same scene). With `keepWorldPose`, the world pose stays.
    void SetParent(Entity* parent, bool keepWorldPose = true);
    bool IsChildOf(const Entity& ancestor) const;
    // A descendant by a path of names, "Panel/Buttons/Buy"; null when there is none.
    Entity* Find(std::string_view path) const;
    // Names from the scene root, "Farm/Plot1/Sign".
    std::string Path() const;

    // Adds a component, and first any it requires that the entity lacks. Runs "made" and "enabled" at once when
    // the entity is active.
    template <class T>
    T& AddComponent();
    Component& AddComponent(const TypeInfo& type);
    // Components are found by base class and by interface, in the entity's order; doomed ones are skipped.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    std::vector<Component*> AllComponents() const;
    // Calls `visit` with each live component that is a T, in order, gathering none: for walks made every frame.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const;

    std::string DebugName() const override;

private:
    friend class Component;
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    friend struct EntityBuilder;

    Entity() = default;
    Component& Attach(std::unique_ptr<Component> component);
    void Propagate(bool active);
    void SetSceneRecursive(Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    uint32_t _activations = 0;
    // While content builds an entity, nothing runs until the whole tree is read.
    bool _building = false;
    Scene* _scene = nullptr;
    Entity* _parent = nullptr;
    std::vector<std::unique_ptr<Entity>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

} // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
T& Entity::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return dynamic_cast<T&>(AddComponent(Registry::Of<T>()));
}

template <class T>
Ref<T> Entity::GetComponent() const {
    for (const auto& component : _components)
        if (!component->IsDoomed())
            if (auto* found = dynamic_cast<T*>(component.get())) return Ref<T>(found);
    return {};
}

template <class T, class Visit>
void Entity::ForEachComponent(Visit&& visit) const {
    for (const auto& component : _components)
        if (!component->IsDoomed())
            if (auto* cast = dynamic_cast<T*>(component.get())) visit(*cast);
}

template <class T>
std::vector<Ref<T>> Entity::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : _components)
        if (!component->IsDoomed())
            if (auto* cast = dynamic_cast<T*>(component.get())) found.emplace_back(cast);
    return found;
}

template <class T>
Ref<T> Entity::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return {};
    if (auto found = GetComponent<T>()) return found;
    for (const auto& child : _children)
        if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return {};
}

template <class T>
std::vector<Ref<T>> Entity::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    if (!includeInactive && !_activeInHierarchy) return found;
    for (auto& own : GetComponents<T>())
        found.push_back(own);
    for (const auto& child : _children) {
        auto below = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T>
Ref<T> Entity::GetComponentInParent(bool includeInactive) const {
    for (const Entity* entity = this; entity; entity = entity->_parent)
        if (includeInactive || entity->_activeInHierarchy)
            if (auto found = entity->GetComponent<T>()) return found;
    return {};
}

} // namespace engine
