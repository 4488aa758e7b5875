#pragma once

#include <cstdint>

namespace engine {

class Entity;

/// Heard when an entity's place among its siblings changed, or just before it leaves its parent or is destroyed: the
/// UI's layout, which places children in order and leaves doomed ones out, listens here.
struct HierarchyChanges {
    static inline void (*Listener)(Entity&) = nullptr;
    static void Notify(Entity& entity) {
        if (Listener) Listener(entity);
    }

    // Counts every change that can alter what a look-up over an entity and its ancestors finds: a new parent, a
    // component added, doomed or removed, an entity activated or deactivated, a component enabled or disabled. What
    // such a look-up found stays true while the count stays the same.
    static inline uint64_t Structure = 0;
    static void CountStructure() { ++Structure; }

    // Counts what else can alter which object a search over the loaded scenes finds first: a scene loaded or ended,
    // a root kept across scenes, siblings put in another order.
    static inline uint64_t Roots = 0;

    // Counts every change of an entity's layer, so that what copies layers (the physics world) looks again only then.
    static inline uint64_t Layers = 0;
};

} // namespace engine
