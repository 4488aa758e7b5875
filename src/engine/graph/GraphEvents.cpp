/*
 * Delivers a named event to an entity's script machines and then to the hooks kept in one shared
 * table. The table owns hooks per entity and also finds them by id through weak pointers, so both
 * maps must change together. A callback may hook, unhook or destroy the entity, so raising
 * rechecks the entity after each call and walks a copy of the list. Hooks of dead owners go when
 * an event next reaches them, those of dead entities in a sweep in Hook.
 */
#include "engine/graph/GraphEvents.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/graph/ScriptMachine.h"

namespace engine {

namespace {
// `owned` tells a hook made without an owner from one whose owner has died.
struct HookEntry {
    int id = 0;
    ObjectId entity;
    std::string name;
    ObjectId owner;
    bool owned = false;
    bool removed = false;
    GraphEvents::Callback callback;
    // Set for a hook that hears every name.
    GraphEvents::AnyCallback any;
};
struct HookState {
    std::unordered_map<ObjectId, std::vector<std::shared_ptr<HookEntry>>> byEntity;
    std::unordered_map<int, std::weak_ptr<HookEntry>> byId;
    int nextId = 1;
};
HookState& State() {
    static HookState state;
    return state;
}
bool Gone(ObjectId id) {
    Object* object = FindObject(id);
    return !object || object->IsDoomed();
}
} // namespace

void GraphEvents::RaiseWith(const Ref<Entity>& target, std::string_view name, std::span<const Value> arguments) {
    Entity* entity = target.Get();
    if (!entity || entity->IsDoomed()) return;
    Ref<Entity> keep(entity);
    for (const Ref<ScriptMachine>& machine : entity->GetComponents<ScriptMachine>()) {
        if (!keep || keep->IsDoomed()) return;
        if (machine && machine->IsActiveAndEnabled()) machine->Deliver(name, arguments);
    }
    if (!keep || keep->IsDoomed()) return;
    // Looked up only now, so a hook that a graph added while hearing this event is called for it
    // too.
    auto found = State().byEntity.find(entity->Id());
    if (found == State().byEntity.end()) return;
    // A snapshot: hooks added while raising hear the next event, removed ones are skipped.
    std::vector<std::shared_ptr<HookEntry>> hooks = found->second;
    for (const auto& hook : hooks) {
        if (hook->removed || (!hook->any && hook->name != name)) continue;
        if (hook->owned && Gone(hook->owner)) {
            Unhook(hook->id);
            continue;
        }
        if (hook->any)
            hook->any(name, arguments);
        else
            hook->callback(arguments);
        if (!keep || keep->IsDoomed()) return;
    }
}

int GraphEvents::HookAll(Entity& entity, const Object* owner, AnyCallback callback) {
    // Registers with an empty name and callback; RaiseWith tests `any` before either, so neither
    // is used.
    int id = Hook(entity, {}, owner, {});
    if (auto hook = State().byId[id].lock()) hook->any = std::move(callback);
    return id;
}

int GraphEvents::Hook(Entity& entity, std::string_view name, const Object* owner, Callback callback) {
    // The sweep below runs when the count is a multiple of 64 above 64: at 128 hooks, say, but not
    // at 129.
    HookState& state = State();
    // Entities that died leave their hooks behind; sweep them now and then.
    if (state.byId.size() > 64 && state.byId.size() % 64 == 0)
        for (auto it = state.byEntity.begin(); it != state.byEntity.end();) {
            if (!FindObject(it->first)) {
                for (auto& hook : it->second)
                    state.byId.erase(hook->id);
                it = state.byEntity.erase(it);
            } else {
                ++it;
            }
        }
    auto hook = std::make_shared<HookEntry>();
    hook->id = state.nextId++;
    hook->entity = entity.Id();
    hook->name = name;
    hook->owned = owner != nullptr;
    hook->owner = owner ? owner->Id() : ObjectId{};
    hook->callback = std::move(callback);
    state.byEntity[entity.Id()].push_back(hook);
    state.byId[hook->id] = hook;
    return hook->id;
}

void GraphEvents::Unhook(int id) {
    HookState& state = State();
    auto found = state.byId.find(id);
    if (found == state.byId.end()) return;
    if (auto hook = found->second.lock()) {
        // A raise in progress may still hold this hook in its copy; the flag makes it skip the
        // hook.
        hook->removed = true;
        auto& list = state.byEntity[hook->entity];
        std::erase(list, hook);
    }
    state.byId.erase(found);
}

void GraphEvents::Clear() {
    State().byEntity.clear();
    // nextId keeps counting, so an id from before the clear does not match a newer hook.
    State().byId.clear();
}

} // namespace engine
