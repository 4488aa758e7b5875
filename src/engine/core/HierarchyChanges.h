#pragma once

namespace engine {

class Entity;

/// Heard when an entity's place among its siblings changed, or just before it leaves its parent or is destroyed: the
/// UI's layout, which places children in order and leaves doomed ones out, listens here.
struct HierarchyChanges {
    static inline void (*Listener)(Entity&) = nullptr;
    static void Notify(Entity& entity) {
        if (Listener) Listener(entity);
    }
};

} // namespace engine
