#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector.h"

namespace QV::Brel::Core {

class SaveableObject;

/// What the scene root asks of the shell and the features above the scene layer. The app wires each entry; with an
/// entry unset the call does nothing and a question answers the neutral value.
struct SceneRootServices {
    // Start-up of a scene opened without the starter scene, in the order the root calls them.
    std::function<bool()> LaunchedFromStart;
    std::function<void(std::function<void()> done)> InitializeGameServices;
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

    // One unit of a resource path back to the inventory's available count.
    std::function<void(const std::string& resourcePath, int count)> MarkReturnToInventory;

    // Pets, in scenes with a pet manager.
    std::function<bool()> HasPetManager;
    std::function<engine::Vector3()> RandomPetPosition;
    std::function<std::vector<std::string>()> PetTemplatePaths;

    static SceneRootServices& Current();
};

} // namespace QV::Brel::Core
