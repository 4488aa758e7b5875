#pragma once

#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class CanvasGroup;
class Image;
class Scene;
} // namespace engine

namespace JX::Shell {

/// The loading scene's one worker: survives the change it covers, saves, loads the target in place of every
/// scene, lets the new scene's root initialise behind the curtain, then fades the curtain and gives input back.
class LoadingHandler : public engine::Component {
public:
    static void Describe(engine::Type<LoadingHandler>& type);

    static constexpr std::string_view ClassName = "LoadingHandler";
    static constexpr float IconFadeSeconds = 0.3f;
    static constexpr float BackgroundFadeDelay = 0.5f;
    static constexpr float BackgroundFadeSeconds = 0.5f;

private:
    void OnMade() override;
    void OnDestroy() override;

    void OnTargetLoaded(engine::Scene& scene);
    void OnSceneInitialized();
    void StartFade();
    void OnFadeCompleted();
    engine::Routine ReleaseUnusedAssets();

    std::vector<engine::Ref<engine::Image>> _icons;
    engine::Ref<engine::Image> _loaderBackground;
    // The whole loading screen: opaque with a curtain, invisible without.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell
