#pragma once

#include "engine/core/Entity.h"

namespace engine {

class Scene;

/// Makes entity trees whose components run nothing until the whole tree is read: content and clones use it, so
/// that "made" sees every field and reference in place.
struct EntityBuilder {
    // An entity that stays inert until Finish on its root; `parent` may be another inert entity.
    static Entity& Create(Scene& scene, Entity* parent, std::string name, const TypeInfo* transform = nullptr);
    // Adds a component without running anything.
    static Component& Add(Entity& entity, const TypeInfo& type);
    // Ends building below `root` and activates what is active.
    static void Finish(Entity& root);
    // The transform's cached matrices are stale after its fields were read.
    static void TransformRead(Entity& entity);
};

} // namespace engine
