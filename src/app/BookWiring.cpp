/*
 * Fills hooks on the main UI links and the scene root with lambdas that reach the collection book,
 * the scene's pet manager and the pet table. The pet hooks look up the manager or the table when
 * they are called, so nothing found at wiring time is kept. Pets are addressed by their position
 * in AllPets(), and the count, instance and name hooks share that index.
 */
#include "app/BookWiring.h"

#include "engine/core/Scene.h"
#include "farm/book/UICollectionBookController.h"
#include "farm/pets/PetConfig.h"
#include "farm/pets/PetManager.h"
#include "items/draggable/ItemDraggable.h"
#include "items/factory/ItemFactory.h"
#include "scene/root/SceneRootServices.h"
#include "shell/mainui/MainUI.h"

namespace gorb {

namespace {

engine::Ref<MyGame::Pets::PetManager> ScenePetManager() {
    return engine::SceneManager::FindFirst<MyGame::Pets::PetManager>(false);
}

} // namespace

void WireBook() {
    JX::Shell::MainUILinks::Current().ShowCollectionBook = [] {
        JX::Shell::MainUI::ShowCollectionBook<MyGame::Farm::UICollectionBookController>();
    };

    QV::Brel::Core::SceneRootServices& root = QV::Brel::Core::SceneRootServices::Current();
    root.HasPetManager = [] { return static_cast<bool>(ScenePetManager()); };
    // A scene without a pet manager gives a default Vector3 instead of failing.
    root.RandomPetPosition = [](int index, int count) {
        engine::Ref<MyGame::Pets::PetManager> manager = ScenePetManager();
        return manager ? manager->GetRandomPositionInBounds(index, count) : engine::Vector3{};
    };
    root.PetCount = [] { return static_cast<int>(MyGame::Pets::PetLut::Instance().AllPets().size()); };
    root.InstantiatePet = [](int index) -> QV::Brel::Core::ItemDraggable* {
        const std::vector<MyGame::Pets::PetConfig> pets = MyGame::Pets::PetLut::Instance().AllPets();
        // Null answers both a bad index and a pet without a template, so callers must check the
        // result. With 3 pets, index 2 is the last one accepted and 3 is refused.
        if (index < 0 || index >= static_cast<int>(pets.size()) || !pets[index].Template) return nullptr;
        return QV::Brel::Core::ItemFactory::InstantiateItem<QV::Brel::Core::ItemDraggable>(*pets[index].Template);
    };
    root.PetName = [](int index) -> std::string {
        const std::vector<MyGame::Pets::PetConfig> pets = MyGame::Pets::PetLut::Instance().AllPets();
        return index >= 0 && index < static_cast<int>(pets.size()) ? pets[index].PetId : std::string();
    };
}

} // namespace gorb
