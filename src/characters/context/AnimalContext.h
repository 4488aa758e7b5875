#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "characters/animal/IAnimalParts.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace QV::Brel::Core {

/// The arguments of a context event, carried to the graph as one object while the event is raised.
class AnimalContextArguments final : public engine::Object {
public:
    std::vector<engine::Value> Values;
};

/// The scene's record of its characters, which tells all of them at once when the scene changes around them.
class AnimalContext
    : public JX::FromBrel::Utils::SingleBehaviour<AnimalContext,
                                                  JX::FromBrel::Utils::InSceneAutoCreateSingleBehaviourSettings>,
      public Animal2::IAnimalContextRegistry {
public:
    static void Describe(engine::Type<AnimalContext>& type);
    static constexpr std::string_view ClassName = "AnimalContext";
    static constexpr std::string_view EventName = "AnimalContext";

    enum class Events { EnterEditMode = 0, ExitEditMode = 1 };

    void AddAnimal(Animal& animal) override;
    void RemoveAnimal(Animal& animal);
    std::vector<engine::Ref<Animal>> Animals() const;

    // Seconds between two crying checks, drawn by the characters' graphs; the bounds hold for the whole run.
    static void SetCryingCheckDuration(float min, float max);
    static float GetCryingCheckDuration();

    // "AnimalContext" [event, the arguments as one object] on the character.
    static void TriggerCustomEvent(Animal& animal, Events eventName, std::vector<engine::Value> args);
    static void TriggerCustomEventOnAllAnimals(Events eventName, std::vector<engine::Value> args);

private:
    std::unordered_set<engine::ObjectId> _allAnimals;
    static inline float _cryingCheckDurationMin = 30.0f;
    static inline float _cryingCheckDurationMax = 80.0f;
};

constexpr auto Describe(AnimalContext::Events) {
    using E = engine::EnumName<AnimalContext::Events>;
    return std::array{E{AnimalContext::Events::EnterEditMode, "EnterEditMode"},
                      E{AnimalContext::Events::ExitEditMode, "ExitEditMode"}};
}

} // namespace QV::Brel::Core
