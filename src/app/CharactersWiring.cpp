/*
 * Installs the character looks and the scene root's character hooks, so that code holding only a
 * SaveableObject or an ItemDraggable can reach Animal without naming it. Each hook that takes an
 * object settles by dynamic_cast whether it is an Animal. Another kind of object gets a neutral
 * answer: false, no value or no action.
 */
#include "app/CharactersWiring.h"

#include <memory>

#include "characters/animal/Animal.h"
#include "characters/animal/AnimalCharacterLooks.h"
#include "characters/context/AnimalContext.h"
#include "scene/root/SceneRootServices.h"

namespace gorb {

void WireCharacters() {
    using QV::Brel::Core::Animal;
    using QV::Brel::Core::ItemDraggable;
    using QV::Brel::Core::SaveableObject;
    using QV::Brel::Core::SaveData;
    QV::Brel::Core::Database::ICharacterLooks::SetInstance(std::make_shared<QV::Brel::Core::AnimalCharacterLooks>());
    QV::Brel::Core::SceneRootServices& root = QV::Brel::Core::SceneRootServices::Current();
    root.IsCharacter = [](const SaveableObject& obj) { return dynamic_cast<const Animal*>(&obj) != nullptr; };
    root.IsCharacterLoaded = [](const SaveableObject& obj) {
        const auto* animal = dynamic_cast<const Animal*>(&obj);
        return animal && animal->IsLoaded();
    };
    // The optional keeps "not a character" apart from an animal type whose number happens to be 0.
    root.CharacterTypeOf = [](const SaveableObject& obj) -> std::optional<int> {
        const auto* animal = dynamic_cast<const Animal*>(&obj);
        if (!animal) return std::nullopt;
        return static_cast<int>(animal->GetAnimalType());
    };
    root.CustomCharacterItemID = [] { return Animal::Animal2ItemID; };
    root.PeekSaveDataAndInstantiateAvatar = [](ItemDraggable& character, const SaveData& record) {
        if (auto* animal = dynamic_cast<Animal*>(&character)) animal->PeekSaveDataAndInstantiateAvatar(record);
    };
    // False has two meanings here: the object is no Animal, or the Animal's own PeekSaveData
    // returned false.
    root.PeekSaveData = [](ItemDraggable& character, const SaveData& record) {
        auto* animal = dynamic_cast<Animal*>(&character);
        return animal && animal->PeekSaveData(record);
    };
    root.ReloadCustomizedLook = [](ItemDraggable& character) {
        if (auto* animal = dynamic_cast<Animal*>(&character)) animal->CC_LoadCustomizedData();
    };
    root.SendEditModeEvent = [](ItemDraggable& character, bool enterEditMode) {
        using QV::Brel::Core::AnimalContext;
        if (auto* animal = dynamic_cast<Animal*>(&character))
            AnimalContext::TriggerCustomEvent(
                *animal, enterEditMode ? AnimalContext::Events::EnterEditMode : AnimalContext::Events::ExitEditMode,
                {});
    };
    // This hook is a static of Animal, not part of the scene root. It fetches the context instance
    // on each call, so wiring does not touch AnimalContext::Instance() itself.
    Animal::ContextRegistry = []() -> QV::Brel::Core::Animal2::IAnimalContextRegistry* {
        return QV::Brel::Core::AnimalContext::Instance().Get();
    };
}

} // namespace gorb
