/*
 * Keeps the ids of the scene's characters and sends graph events to one of them or to all. Ids are
 * turned back into references only on request, so a character that no longer exists drops out of
 * the result.
 */
#include "characters/context/AnimalContext.h"

#include "characters/animal/Animal.h"
#include "engine/core/Random.h"
#include "engine/graph/GraphEvents.h"

namespace QV::Brel::Core {

void AnimalContext::Describe(engine::Type<AnimalContext>&) {}

void AnimalContext::AddAnimal(Animal& animal) {
    // The set ignores an id it already holds, so adding a character twice is harmless.
    _allAnimals.insert(animal.Id());
}

void AnimalContext::RemoveAnimal(Animal& animal) {
    _allAnimals.erase(animal.Id());
}

std::vector<engine::Ref<Animal>> AnimalContext::Animals() const {
    std::vector<engine::Ref<Animal>> animals;
    // The order of the set is unspecified, so callers cannot rely on the order of the result.
    for (engine::ObjectId id : _allAnimals)
        if (auto animal = engine::Ref<Animal>::FromId(id)) animals.push_back(animal);
    return animals;
}

void AnimalContext::SetCryingCheckDuration(float min, float max) {
    _cryingCheckDurationMin = min;
    _cryingCheckDurationMax = max;
}

float AnimalContext::GetCryingCheckDuration() {
    return engine::Random::Range(_cryingCheckDurationMin, _cryingCheckDurationMax);
}

void AnimalContext::TriggerCustomEvent(Animal& animal, Events eventName, std::vector<engine::Value> args) {
    // This local object ends with the call, so a graph that needs the values later must copy them.
    AnimalContextArguments arguments;
    arguments.Values = std::move(args);
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(animal.GetEntity()), EventName, static_cast<int>(eventName),
                               engine::Ref<engine::Object>(arguments));
}

void AnimalContext::TriggerCustomEventOnAllAnimals(Events eventName, std::vector<engine::Value> args) {
    engine::Ref<AnimalContext> context = Instance();
    if (!context) return;
    // The loop runs over a separate list, so a handler may add or remove characters meanwhile.
    // Each call gets its own copy of the arguments.
    for (const auto& animal : context->Animals())
        if (animal) TriggerCustomEvent(*animal, eventName, args);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::AnimalContext)
