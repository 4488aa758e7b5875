#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"
#include "framework/kernel/SingleBehaviour.h"
#include "framework/pool/ObjectPool.h"

namespace engine {
class Template;
}

namespace JX::FromBrel::Utils {

/// Reuses instances of templates instead of making and destroying them. Free instances wait, inactive, under this
/// component's entity; the pools belong to the scene that made them.
class EntityPool : public SingleBehaviour<EntityPool, InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<EntityPool>& type);

    /// One template's pool: no destroy step, so an instance released while the pool is full stays parked here.
    class PoolReference {
    public:
        explicit PoolReference(ObjectPool<engine::Ref<engine::Entity>> pool) : Pool(std::move(pool)) {}
        ObjectPool<engine::Ref<engine::Entity>> Pool;
    };

    static constexpr int DefaultMaxSize = 10000;

    // At world position zero with the identity rotation under `parent`.
    static engine::Entity& Alloc(const engine::Template& source, engine::Transform* parent,
                                 int maxSize = DefaultMaxSize);
    static engine::Entity& Alloc(const engine::Template& source, engine::Transform* parent, engine::Vector3 position,
                                 engine::Quaternion rotation, int maxSize = DefaultMaxSize);
    // The same with an entity of the scene as the template, copied as a whole.
    static engine::Entity& Alloc(const engine::Entity& source, engine::Transform* parent, int maxSize = DefaultMaxSize);
    static engine::Entity& Alloc(const engine::Entity& source, engine::Transform* parent, engine::Vector3 position,
                                 engine::Quaternion rotation, int maxSize = DefaultMaxSize);

    // Back to its pool, or destroyed when no pool of this scene handed it out; `delay` is seconds of game time.
    static void Release(engine::Entity* instance, float delay = 0.0f);

private:
    using Make = std::function<engine::Entity&()>;
    static engine::Entity& Alloc(engine::ObjectId source, const Make& make, engine::Transform* parent,
                                 engine::Vector3 position, engine::Quaternion rotation, int maxSize);
    PoolReference& PoolOf(engine::ObjectId source, const Make& make, int maxSize);
    bool HoldsAsFree(const engine::Ref<engine::Entity>& instance) const;
    void ReleaseNow(engine::Entity& instance);

    // By the template's object id.
    std::unordered_map<engine::ObjectId, std::unique_ptr<PoolReference>> _objectPool;
    // Instances handed out and not yet released.
    std::unordered_map<engine::ObjectId, PoolReference*> _instancePoolLookup;
};

} // namespace JX::FromBrel::Utils
