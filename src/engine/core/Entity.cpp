/*
 * Builds and rearranges the tree of entities and keeps each one's active state in step with its
 * ancestors. A parent, or the scene for a root, owns the entity, which in turn owns its
 * components, transform first. Create, SetActive, SetParent and EntityBuilder::Finish lead to
 * Propagate, which has Runtime make, enable or disable components and then goes down into the
 * children. While _building is set those calls are held back, so that a whole subtree can be
 * assembled first; Finish clears the flag and activates it in one go.
 */
#include "engine/core/Entity.h"

#include "engine/core/Component.h"
#include "engine/core/EntityBuilder.h"
#include "engine/core/HierarchyChanges.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
void ThrowIfQuitting() {
    if (Runtime::IsQuitting()) throw std::logic_error("Nothing can be made while the game quits");
}
std::unique_ptr<Transform> MakeTransform(const TypeInfo* type) {
    if (!type) return std::make_unique<Transform>();
    std::unique_ptr<Object> object = type->CreateObject();
    auto* transform = dynamic_cast<Transform*>(object.get());
    if (!transform) throw InvalidCastError(fmt::format("{} is no transform", type->Name()));
    // Ownership is let go only after the cast has succeeded; on the throw above, the object is
    // still freed by its unique_ptr.
    object.release();
    return std::unique_ptr<Transform>(transform);
}
} // namespace

void Entity::Describe(Type<Entity>&) {}

Entity::~Entity() {
    // Children first, then components from last to first, so that nothing outlives what it stands on.
    _children.clear();
    // A vector promises no order when it destroys its elements, so they are popped one by one; the
    // transform, at index 0, goes last.
    while (!_components.empty())
        _components.pop_back();
}

Entity& Entity::Create(std::string name, Entity* parent, const TypeInfo* transform) {
    ThrowIfQuitting();
    Scene& scene = parent ? parent->GetScene() : SceneManager::Active();
    std::unique_ptr<Entity> owned(new Entity());
    Entity& entity = *owned;
    entity._name = std::move(name);
    entity._scene = &scene;
    entity._parent = parent;
    // An entity made under a parent still being assembled waits for Finish as well.
    entity._building = parent && parent->_building;
    if (parent)
        parent->_children.push_back(std::move(owned));
    else
        scene._roots.push_back(std::move(owned));
    // The transform has to be in place before Propagate, which walks the components and runs their
    // calls.
    entity.Attach(MakeTransform(transform));
    if (!entity._building && (!parent || parent->_activeInHierarchy)) entity.Propagate(true);
    return entity;
}

void Entity::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range(fmt::format("Layer {} is not between 0 and 31", layer));
    if (_layer == layer) return;
    _layer = layer;
    ++HierarchyChanges::Layers;
}

void Entity::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // During building the flag alone is enough, as Finish and Propagate read it later.
    if (_building || IsDoomed()) return;
    // Switched on under an inactive parent, the entity stays inactive: Propagate(false) finds
    // nothing to change and returns. It comes alive when the parent does.
    bool parentActive = !_parent || _parent->_activeInHierarchy;
    Propagate(active && parentActive);
}

// The new state is stored before any component hears of it, so calls made from inside see it.
// Those calls may add components or children or switch the entity off again, which is why the
// loops go by index and test _activeInHierarchy at each step. An entity's own components come
// before its children in both directions.
void Entity::Propagate(bool active) {
    if (_activeInHierarchy == active) return;
    _activeInHierarchy = active;
    HierarchyChanges::CountStructure();
    if (active) {
        ++_activations;
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) {
            Component* component = _components[i].get();
            if (component->IsDoomed()) continue;
            if (!component->_made) Runtime::Made(*component);
            // Being made may have disabled or doomed the component, or deactivated the entity, so
            // all of it is asked again.
            if (component->_enabled && _activeInHierarchy && !component->IsDoomed() && i < _components.size() &&
                _components[i].get() == component)
                Runtime::Enable(*component);
        }
        for (size_t i = 0; i < _children.size() && _activeInHierarchy; ++i) {
            Entity* child = _children[i].get();
            // A child switched off by itself stays off, and its whole subtree with it.
            if (child->_activeSelf && !child->IsDoomed()) child->Propagate(true);
        }
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* component = _components[i].get();
            // Only components that were enabled get the disable call, whatever their _enabled flag
            // says now.
            if (component->_enableCalled) Runtime::Disable(*component);
        }
        for (size_t i = 0; i < _children.size(); ++i) {
            Entity* child = _children[i].get();
            if (child->_activeInHierarchy) child->Propagate(false);
        }
    }
}

Transform& Entity::GetTransform() const {
    return static_cast<Transform&>(*_components.front());
}

Entity& Entity::Root() {
    Entity* entity = this;
    while (entity->_parent)
        entity = entity->_parent;
    return *entity;
}

Entity& Entity::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *_children[index];
}

int Entity::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Entity::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    int current = SiblingIndex();
    if (current < 0) return;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    // The index counts places after the removal: moving A to 2 in A, B, C, D leaves B, C, D and
    // then gives B, C, A, D.
    std::unique_ptr<Entity> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    ++HierarchyChanges::Roots;
    HierarchyChanges::Notify(*this);
    GetTransform().Invalidate();
}

bool Entity::IsChildOf(const Entity& ancestor) const {
    // The walk starts at the entity itself, so it counts as its own child; SetParent relies on
    // this to refuse an entity as its own parent.
    for (const Entity* entity = this; entity; entity = entity->_parent)
        if (entity == &ancestor) return true;
    return false;
}

void Entity::SetParent(Entity* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument(fmt::format("{} cannot become a child of its own descendant", Path()));
    Transform& transform = GetTransform();
    HierarchyChanges::Notify(*this);
    // The world pose depends on the old parent, so it is read before the entity is moved.
    Vector3 worldPosition = transform.Position();
    Quaternion worldRotation = transform.Rotation();
    Vector3 worldScale = transform.LossyScale();

    auto& from = _parent ? _parent->_children : _scene->_roots;
    auto slot = std::find_if(from.begin(), from.end(), [this](const auto& e) { return e.get() == this; });
    // The pointer is taken out before its slot is erased, or the erase would destroy this entity.
    std::unique_ptr<Entity> self = std::move(*slot);
    from.erase(slot);
    _parent = parent;
    HierarchyChanges::CountStructure();
    if (parent) {
        parent->_children.push_back(std::move(self));
        SetSceneRecursive(parent->_scene);
    } else {
        // Without a parent the entity becomes a root of the scene it is already in.
        _scene->_roots.push_back(std::move(self));
    }

    if (keepWorldPose) {
        if (parent) {
            Transform& parentTransform = parent->GetTransform();
            transform._localPosition = parentTransform.InverseTransformPoint(worldPosition);
            transform._localRotation = Quaternion::Inverse(parentTransform.Rotation()) * worldRotation;
            Vector3 parentScale = parentTransform.LossyScale();
            // World scale 6 under a parent scale of 2 gives a local 3. Where the parent's scale is
            // 0 no local value can restore it, so the world value is kept as it is.
            auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
            transform._localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                     divide(worldScale.z, parentScale.z)};
        } else {
            transform._localPosition = worldPosition;
            transform._localRotation = worldRotation;
            transform._localScale = worldScale;
        }
    }
    transform.OnParentChanged();
    transform.Invalidate();
    if (_building) return;
    // The new parent may differ in active state from the old one; if the result is unchanged,
    // Propagate does nothing.
    bool active = _activeSelf && (!parent || parent->_activeInHierarchy);
    Propagate(active);
}

void Entity::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

// Follows names separated by slashes, starting from this entity: "Arm/../Leg" goes to child Arm,
// back up, then to child Leg. The first child with the name wins, an empty path gives the entity
// itself, and a missing name or a step above the root gives null.
Entity* Entity::Find(std::string_view path) const {
    const Entity* entity = this;
    while (!path.empty() && entity) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Entity* next = nullptr;
        if (name == "..") {
            next = entity->_parent;
        } else {
            for (const auto& child : entity->_children)
                if (child->_name == name && !child->IsDoomed()) {
                    next = child.get();
                    break;
                }
        }
        entity = next;
    }
    return const_cast<Entity*>(entity);
}

std::string Entity::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Component& Entity::AddComponent(const TypeInfo& type) {
    ThrowIfQuitting();
    if (!type.IsComponent()) throw InvalidCastError(fmt::format("{} is not a component", type.Name()));
    // Required components are added first, each with its own requirements, so they stand earlier
    // in the list. They are thus made and enabled before this one and destroyed after it.
    for (const TypeInfo* required : type.RequiredComponents()) {
        bool present = false;
        for (const auto& component : _components)
            if (!component->IsDoomed() && required->IsInstance(*component)) present = true;
        if (!present) AddComponent(*required);
    }
    std::unique_ptr<Object> object = type.CreateObject();
    auto* component = dynamic_cast<Component*>(object.get());
    object.release();
    Component& added = Attach(std::unique_ptr<Component>(component));
    // On an inactive entity the component waits for Propagate, which makes it on the next
    // activation.
    if (_activeInHierarchy && !_building) {
        Runtime::Made(added);
        if (added._enabled && _activeInHierarchy && !added.IsDoomed()) Runtime::Enable(added);
    }
    return added;
}

Component& Entity::Attach(std::unique_ptr<Component> component) {
    component->_entity = this;
    // The first component attached is taken to be the transform without a check, so callers must
    // attach one before anything else.
    component->_transform = _components.empty() ? static_cast<Transform*>(component.get()) : &GetTransform();
    _components.push_back(std::move(component));
    HierarchyChanges::CountStructure();
    return *_components.back();
}

std::vector<Component*> Entity::AllComponents() const {
    std::vector<Component*> all;
    all.reserve(_components.size());
    for (const auto& component : _components)
        if (!component->IsDoomed()) all.push_back(component.get());
    return all;
}

std::string Entity::DebugName() const {
    return Path();
}

// Unlike Entity::Create, this makes no lifecycle calls even under an active parent; they wait for
// Finish. The given scene counts only for a root, as a child takes its parent's.
Entity& EntityBuilder::Create(Scene& scene, Entity* parent, std::string name, const TypeInfo* transform) {
    ThrowIfQuitting();
    std::unique_ptr<Entity> owned(new Entity());
    Entity& entity = *owned;
    entity._name = std::move(name);
    entity._scene = parent ? parent->_scene : &scene;
    entity._parent = parent;
    entity._building = true;
    if (parent)
        parent->_children.push_back(std::move(owned));
    else
        scene._roots.push_back(std::move(owned));
    entity.Attach(MakeTransform(transform));
    return entity;
}

// Attaches just the type asked for: required components are not added, and nothing is made or
// enabled yet.
Component& EntityBuilder::Add(Entity& entity, const TypeInfo& type) {
    if (!type.IsComponent()) throw InvalidCastError(fmt::format("{} is not a component", type.Name()));
    std::unique_ptr<Object> object = type.CreateObject();
    auto* component = dynamic_cast<Component*>(object.get());
    object.release();
    return entity.Attach(std::unique_ptr<Component>(component));
}

void EntityBuilder::Finish(Entity& root) {
    struct Walk {
        static void Clear(Entity& entity) {
            entity._building = false;
            for (auto& child : entity._children)
                Clear(*child);
        }
    };
    // The flag is cleared in the whole subtree before anything is activated; otherwise a SetActive
    // called by a component during activation would only store its flag.
    Walk::Clear(root);
    if (root._activeSelf && (!root._parent || root._parent->_activeInHierarchy)) root.Propagate(true);
}

void EntityBuilder::TransformRead(Entity& entity) {
    entity.GetTransform().Invalidate();
    entity.GetTransform().OnFieldsRead();
}

} // namespace engine

ENGINE_REGISTER(engine::Entity)
