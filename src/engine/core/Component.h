#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class Entity;
class Transform;
template <class T>
class Type;

/// Base of all behaviour: lives on an entity, receives the lifecycle calls while its entity is active and it is
/// enabled. Calls: made (once, when the entity first becomes active), enabled, start (once, before the first
/// update), update, late update, fixed step, disabled, destroyed; pause and quit arrive before any teardown.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    Entity& GetEntity() const { return *_entity; }
    Transform& GetTransform() const { return *_transform; }
    // The entity's name.
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    std::string DebugName() const override;

protected:
    virtual void OnMade() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Entity;
    friend class Runtime;
    friend class Scene;

    Entity* _entity = nullptr;
    // The entity's transform, which is its first component for life; kept here as nearly every component asks.
    Transform* _transform = nullptr;
    bool _enabled = true;
    bool _made = false;
    bool _enableCalled = false;
    bool _started = false;
    int _updateSlot = -1;
};

} // namespace engine

#include "engine/core/Entity.h"

namespace engine {
template <class T>
Ref<T> Component::GetComponent() const {
    return _entity->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return _entity->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _entity->GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return _entity->GetComponentInParent<T>(includeInactive);
}
} // namespace engine
