/*
 * Carries a scene change from the opened loading scene to the lifted curtain. OnMade saves and
 * starts loading the target, OnTargetLoaded clears the shared SceneLoader::LoadingContext and has
 * the scene root initialise, and OnSceneInitialized starts the fade, whose end enables input and
 * destroys the loading screen. A routine runs beside this and unloads unused assets once the
 * context is cleared.
 */
#include "shell/loading/LoadingHandler.h"

#include "engine/assets/Resources.h"
#include "engine/async/Waits.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/input/QVInput.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/app/SavePoint.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/loading/SceneLoader.h"

namespace JX::Shell {

using QV::Brel::Core::GameLogger;
using QV::Brel::Core::LocalSceneManager;

void LoadingHandler::Describe(engine::Type<LoadingHandler>& type) {
    type.Base<engine::Component>()
        .Field("_icons", &LoadingHandler::_icons)
        .Field("_loaderBackground", &LoadingHandler::_loaderBackground)
        .Field("_canvasGroup", &LoadingHandler::_canvasGroup);
}

void LoadingHandler::OnMade() {
    if (!SceneLoader::LoadingContext) {
        // Opened without a change to cover, as a scene of its own: nothing to load, so it only goes away again.
        GameLogger::LogWarning(ClassName, "The loading scene opened without a scene to load", this);
        engine::Runtime::Destroy(GetEntity().Root());
        return;
    }
    // Must come before the Single load, which replaces every open scene and would take this object
    // along.
    engine::SceneManager::KeepAcrossScenes(GetEntity().Root());
    // Saves before the load that replaces the scene being left.
    Data::GeneralDataManager::SaveAllData(false, QV::Brel::Core::SavePoint::SwitchScene);
    // A copy, because OnTargetLoaded empties LoadingContext and HasCurtain is still read after the
    // Load call.
    const LoadingSceneContext context = *SceneLoader::LoadingContext;
    // The callback holds a Ref and checks it, so a handler destroyed before the target arrives
    // isn't called.
    engine::SceneManager::Load(SceneLoader::ScenePath(context.TargetSceneName), engine::LoadMode::Single,
                               [handler = engine::Ref<LoadingHandler>(this)](engine::Scene& scene) {
                                   if (handler) handler->OnTargetLoaded(scene);
                               });
    // With no curtain the screen is transparent, but the fade still runs its full time before
    // input is enabled.
    if (_canvasGroup) _canvasGroup->SetAlpha(context.HasCurtain ? 1.0f : 0.0f);
    engine::StartRoutine(*this, ReleaseUnusedAssets());
}

void LoadingHandler::OnDestroy() {
    _tweenCache.KillAll(false);
}

engine::Routine LoadingHandler::ReleaseUnusedAssets() {
    // What the old scene held is free only once the target has replaced it.
    while (SceneLoader::LoadingContext)
        co_await engine::NextFrame();
    engine::Resources::UnloadUnused();
}

void LoadingHandler::OnTargetLoaded(engine::Scene&) {
    // Clearing the context lets SceneLoader::LoadScene accept the next change and ends the wait in
    // ReleaseUnusedAssets.
    SceneLoader::LoadingContext.reset();
    LocalSceneManager* root =
        QV::Brel::Core::ApplicationTracker::LaunchedFromStart() && engine::Application::IsPlaying()
            ? LocalSceneManager::Instance()
            : nullptr;
    if (!root) {
        // A scene opened on its own initialises itself.
        OnSceneInitialized();
        return;
    }
    // Subscribed before Initialize, so an event raised during that call is not missed.
    LocalSceneManager::StaticOnSceneInitializedAdd(this, &LoadingHandler::OnSceneInitialized);
    root->Initialize();
}

void LoadingHandler::OnSceneInitialized() {
    // One event is enough: staying subscribed would start the fade again at another
    // initialisation.
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &LoadingHandler::OnSceneInitialized);
    StartFade();
}

void LoadingHandler::StartFade() {
    _tweenCache.KillAll(false);
    if (_loaderBackground) _loaderBackground->SetColor(engine::Color::White());
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.SetTarget(*this);
    for (const engine::Ref<engine::Image>& icon : _icons) {
        if (!icon) continue;
        engine::Image* image = icon.Get();
        sequence.Join(engine::Tween::Fade([image] { return image->GetColor(); },
                                          [image](engine::Color color) { image->SetColor(color); }, 0.0f,
                                          IconFadeSeconds)
                          .SetTarget(*image));
    }
    // Both branches last 1.0 second, either 0.5 of delay and 0.5 of fade or one empty tween of 0.5
    // + 0.5, while the icons take 0.3. The completion callback thus comes at the same moment with
    // or without a background.
    engine::TweenHandle background;
    if (_loaderBackground) {
        engine::Image* image = _loaderBackground.Get();
        background =
            engine::Tween::Fade([image] { return image->GetColor(); },
                                [image](engine::Color color) { image->SetColor(color); }, 0.0f, BackgroundFadeSeconds)
                .SetTarget(*image)
                .SetDelay(BackgroundFadeDelay);
    } else {
        // Without a background the curtain is gone when its time is up.
        background = engine::Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f,
                                              BackgroundFadeDelay + BackgroundFadeSeconds)
                         .SetTarget(*this);
    }
    background.OnComplete([this] { OnFadeCompleted(); });
    sequence.Join(background);
    _tweenCache.Add(sequence);
}

void LoadingHandler::OnFadeCompleted() {
    QVCommon::QVInput::Instance().EnableInput();
    // The wait lets the tween callback that led here return before Destroy brings on OnDestroy,
    // which kills the cached tweens.
    FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this,
                                                         [this] { engine::Runtime::Destroy(GetEntity().Root()); });
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LoadingHandler)
