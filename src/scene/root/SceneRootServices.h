#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core {

class ItemDraggable;
class SaveableObject;
class SaveData;

/// What the scene root asks of the shell and the features above the scene layer. The app wires each entry; with an
/// entry unset the call does nothing and a question answers the neutral value.
struct SceneRootServices {
    // Start-up of a scene opened without the starter scene, in the order the root calls them.
    std::function<bool()> LaunchedFromStart;
    // Completes once the game-services backend is up; it always completes.
    std::function<engine::Task<void>()> InitializeGameServices;
    std::function<void()> StartAnalyticsCollection;
    std::function<void()> MakeApplicationTracker;
    std::function<void()> LoadPlayerRecord;
    std::function<void()> InitializeGameModules;

    // Scene initialisation.
    std::function<void()> InitializeMainUI;
    std::function<void()> ResetFurnitureAvailableCount;
    std::function<void()> PreloadRewardAd;
    std::function<void()> EnsureSceneMusic;

    // The house designer of the home scene: whether there is one, and its edit-mode button.
    std::function<bool()> HasHouseDesigner;
    std::function<void(std::function<void(bool willEnter, std::function<void(bool)> complete)> onRequest,
                       std::function<void()> onExit)>
        SubscribeHouseDesigner;
    std::function<bool()> HasHouseDesignerUI;
    std::function<void(bool show)> ShowHouseDesignerButton;

    // Units of a resource path back to the inventory's available count, and a message to the game UI.
    std::function<void(const std::string& resourcePath, int count)> MarkReturnToInventory;
    // Units of a resource path given away: the inventory's owned count drops by them.
    std::function<void(const std::string& resourcePath, int count)> MarkGivenAwayFromInventory;
    std::function<void(const std::string& messageID, const std::string& argument)> SendUIMessage;

    // Pets, in scenes with a pet manager: one item a pet of the pet table, made from its template.
    std::function<bool()> HasPetManager;
    // A spot for the pet `index` of `count`, each in a stretch of the area of its own.
    std::function<engine::Vector3(int index, int count)> RandomPetPosition;
    std::function<int()> PetCount;
    std::function<ItemDraggable*(int index)> InstantiatePet;
    // The row's pet id, which names a pet in the log when its template cannot make it.
    std::function<std::string(int index)> PetName;

    // Characters: an item may be one; these read and refresh its look.
    std::function<bool(const SaveableObject& obj)> IsCharacter;
    std::function<bool(const SaveableObject& obj)> IsCharacterLoaded;
    // The character type of a character, which the export writes as its character row.
    std::function<std::optional<int>(const SaveableObject& obj)> CharacterTypeOf;
    // The item id of the customisable character.
    std::function<int()> CustomCharacterItemID;
    std::function<void(ItemDraggable& character, const SaveData& record)> PeekSaveDataAndInstantiateAvatar;
    std::function<bool(ItemDraggable& character, const SaveData& record)> PeekSaveData;
    std::function<void(ItemDraggable& character)> ReloadCustomizedLook;
    std::function<void(ItemDraggable& character, bool enterEditMode)> SendEditModeEvent;

    static SceneRootServices& Current();
};

} // namespace QV::Brel::Core
