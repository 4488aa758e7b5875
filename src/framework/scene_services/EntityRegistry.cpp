/*
 * Files entities under names in the registry instance and looks them up again. A set keeps the
 * order of registration, so FirstOrDefault returns the entity that has been in it longest.
 */
#include "framework/scene_services/EntityRegistry.h"

#include <algorithm>

namespace JX::FromBrel::Game {

void EntityRegistry::Describe(engine::Type<EntityRegistry>&) {}

void EntityRegistry::Register(const std::string& regName, engine::Entity& entity, RegisterAction registerAction) {
    // While the game quits no registry is made, and there is nothing to register with.
    engine::Ref<EntityRegistry> registry = Instance();
    if (!registry) return;
    auto [place, made] = registry->_entities.try_emplace(regName);
    EntitySet& set = place->second;
    // SingleOne replaces what the name held: with A and B registered, adding C leaves just C.
    if (!made && registerAction == RegisterAction::SingleOne) set.clear();
    engine::Ref<engine::Entity> member(entity);
    // Registering an entity again under the same name changes neither its place nor the set's
    // size.
    if (std::find(set.begin(), set.end(), member) == set.end()) set.push_back(member);
}

bool EntityRegistry::Unregister(const std::string& regName, engine::Entity& entity) {
    engine::Ref<EntityRegistry> registry = Instance();
    if (!registry) return false;
    auto place = registry->_entities.find(regName);
    if (place == registry->_entities.end()) return false;
    // The name stays in the map even when its set becomes empty, so AllOrDefault then returns an
    // empty set, not null.
    return std::erase(place->second, engine::Ref<engine::Entity>(entity)) > 0;
}

engine::Ref<engine::Entity> EntityRegistry::FirstOrDefault(const std::string& regName) {
    const EntitySet* set = AllOrDefault(regName);
    if (!set || set->empty()) return {};
    return set->front();
}

const EntityRegistry::EntitySet* EntityRegistry::AllOrDefault(const std::string& regName) {
    engine::Ref<EntityRegistry> registry = Instance();
    if (!registry) return nullptr;
    auto place = registry->_entities.find(regName);
    return place == registry->_entities.end() ? nullptr : &place->second;
}

} // namespace JX::FromBrel::Game

ENGINE_REGISTER(JX::FromBrel::Game::EntityRegistry)
