#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace JX::Shell {

/// The scene change in progress: where it goes and whether the player sees the curtain.
struct LoadingSceneContext {
    std::string TargetSceneName;
    bool HasCurtain = false;
};

/// Every change of playable scene: records the target, opens the loading scene on top of the current one, whose
/// handler saves, loads the target and lifts the curtain.
class SceneLoader {
public:
    static constexpr std::string_view ClassName = "SceneLoader";
    static constexpr std::string_view LoadingScene = "LoadingScene";
    static constexpr std::string_view FarmScene = "Farm";
    static constexpr std::string_view HomeScene = "HouseDesigner_Summer01";
    static constexpr std::string_view StarterScene = "GorbStarter";

    // The change in progress; none between changes.
    static inline std::optional<LoadingSceneContext> LoadingContext;
    // The target of the last change, set once the loading scene is open.
    static inline std::string CurrentSceneName;

    // Raised when a change starts.
    static engine::Event<>& OnLoadingStart();
    // Raised once the loading scene is open; the target is still loading then.
    static engine::Event<>& OnLoadingCompleted();

    // True from the start of a change until the loading scene is open.
    static bool IsLoading() { return _isLoading; }
    static void SetIsLoading(bool isLoading) { _isLoading = isLoading; }

    // A second call while a change is under way is ignored: its handler would find the context gone.
    static void LoadScene(const std::string& sceneName, bool hasCurtain);

    // The content path of a scene of the game.
    static std::string ScenePath(std::string_view sceneName) { return "scenes/" + std::string(sceneName); }

private:
    static void OnLoadingSceneOpened();

    static inline bool _isLoading = false;
};

} // namespace JX::Shell
