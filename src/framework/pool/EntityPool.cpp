/*
 * Hands out entity instances from one pool per source id and takes them back. The Alloc overloads
 * end in the one that takes an id and a Make function, where PoolOf finds or builds the pool. The
 * pool's callbacks keep _instancePoolLookup in step: an instance is entered when handed out and
 * erased when it comes back. Release reads that lookup to choose between pooling and destroying.
 */
#include "framework/pool/EntityPool.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/helpers/RoutineExtensions.h"

namespace JX::FromBrel::Utils {

using engine::Entity;
using engine::Ref;

void EntityPool::Describe(engine::Type<EntityPool>&) {}

Entity& EntityPool::Alloc(const engine::Template& source, engine::Transform* parent, int maxSize) {
    return Alloc(source, parent, engine::Vector3::Zero(), engine::Quaternion::Identity(), maxSize);
}

Entity& EntityPool::Alloc(const engine::Template& source, engine::Transform* parent, engine::Vector3 position,
                          engine::Quaternion rotation, int maxSize) {
    return Alloc(
        source.Id(), [&source]() -> Entity& { return engine::Instantiate(source); }, parent, position, rotation,
        maxSize);
}

Entity& EntityPool::Alloc(const Entity& source, engine::Transform* parent, int maxSize) {
    return Alloc(source, parent, engine::Vector3::Zero(), engine::Quaternion::Identity(), maxSize);
}

Entity& EntityPool::Alloc(const Entity& source, engine::Transform* parent, engine::Vector3 position,
                          engine::Quaternion rotation, int maxSize) {
    return Alloc(
        source.Id(), [&source]() -> Entity& { return engine::Instantiate(source); }, parent, position, rotation,
        maxSize);
}

Entity& EntityPool::Alloc(engine::ObjectId source, const Make& make, engine::Transform* parent,
                          engine::Vector3 position, engine::Quaternion rotation, int maxSize) {
    EntityPool& pools = *Instance();
    PoolReference& pool = pools.PoolOf(source, make, maxSize);
    // A dead element taken here is not put back, and once the free list is empty Get creates a new
    // instance, so the loop below comes to an end.
    Ref<Entity> instance = pool.Pool.Get();
    // A free instance destroyed meanwhile (by its scene or by hand) is forgotten.
    while (!instance) {
        pools._instancePoolLookup.erase(instance.Id());
        instance = pool.Pool.Get();
    }
    Entity& entity = *instance;
    entity.SetParent(parent ? &parent->GetEntity() : nullptr, false);
    entity.GetTransform().SetPosition(position);
    entity.GetTransform().SetRotation(rotation);
    // A reused instance was switched off by ReleaseNow; it is switched on only after it has its
    // parent and its place.
    entity.SetActive(true);
    return entity;
}

// The first call for a source fixes its pool's maxSize. If that call passes 5 and a later one 50,
// the existing pool is returned and still keeps at most 5 free instances.
EntityPool::PoolReference& EntityPool::PoolOf(engine::ObjectId source, const Make& make, int maxSize) {
    auto found = _objectPool.find(source);
    if (found != _objectPool.end()) return *found->second;
    auto create = [make]() {
        Entity& made = make();
        made.SetParent(nullptr, false);
        made.GetTransform().SetPosition(engine::Vector3::Zero());
        made.GetTransform().SetRotation(engine::Quaternion::Identity());
        return Ref<Entity>(made);
    };
    // The callbacks find their pool by the template's id: the pool is made after them.
    auto onGet = [this, source](Ref<Entity>& instance) {
        // A parked instance destroyed meanwhile is left for Alloc to forget.
        if (!instance) return;
        // The raw pointer stays valid when the map grows, because each PoolReference is held by
        // its own unique_ptr.
        _instancePoolLookup[instance.Id()] = _objectPool.at(source).get();
        instance->SetParent(nullptr, false);
    };
    auto onRelease = [this](Ref<Entity>& instance) {
        // With the entry gone, a second release of the same instance no longer reaches the pool.
        _instancePoolLookup.erase(instance.Id());
        if (Entity* entity = instance.Get()) entity->SetParent(&GetEntity(), false);
    };
    auto& slot = _objectPool[source];
    slot = std::make_unique<PoolReference>(
        ObjectPool<Ref<Entity>>(create, std::move(onGet), std::move(onRelease), {}, true, 10, maxSize));
    return *slot;
}

// Searches the free list of every pool in turn, so its cost grows with the number of parked
// instances; ReleaseNow calls it just for instances the lookup does not know.
bool EntityPool::HoldsAsFree(const Ref<Entity>& instance) const {
    for (const auto& [source, pool] : _objectPool)
        if (pool->Pool.IsFree(instance)) return true;
    return false;
}

void EntityPool::Release(Entity* instance, float delay) {
    if (!instance) return;
    if (!engine::Mathf::Approximately(delay, 0.0f)) {
        // Without a pool component there is nothing to run the delay on, so the instance is
        // released at once. With one, the routine keeps a Ref instead of the pointer: if the
        // entity is destroyed during the wait, Get gives null and Release returns.
        Ref<EntityPool> pools = Instance();
        if (!pools) {
            Release(instance, 0.0f);
            return;
        }
        // A negative delay runs at once, inside this call.
        RoutineExtensions::ExecuteDelay(*pools, delay,
                                        [handle = Ref<Entity>(instance)] { Release(handle.Get(), 0.0f); });
        return;
    }
    Ref<EntityPool> pools = Instance();
    if (!pools) {
        instance->SetActive(false);
        instance->SetParent(nullptr, false);
        engine::Runtime::Destroy(*instance);
        return;
    }
    pools->ReleaseNow(*instance);
}

void EntityPool::ReleaseNow(Entity& instance) {
    Ref<Entity> handle(instance);
    auto pooled = _instancePoolLookup.find(instance.Id());
    if (pooled != _instancePoolLookup.end()) {
        // Taken before Pool.Release, whose callback erases the lookup entry and so makes the
        // iterator invalid; the reference to the pool is not affected.
        PoolReference& pool = *pooled->second;
        instance.SetActive(false);
        pool.Pool.Release(handle);
        return;
    }
    // Released twice: the pool already holds it as free, and destroying it would hand a dead entity out later.
    if (HoldsAsFree(handle)) return;
    instance.SetActive(false);
    instance.SetParent(nullptr, false);
    engine::Runtime::Destroy(instance);
}

} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::EntityPool)
