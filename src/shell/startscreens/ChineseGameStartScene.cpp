/*
 * Shows a regional page where the platform and language call for it, and completes at once.
 * Nothing here hides the canvas again, so the page outlasts the step.
 */
#include "shell/startscreens/ChineseGameStartScene.h"

#include "engine/reflect/Type.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/locale/LanguageChecker.h"
#include "shell/startscreens/StartPageCanvas.h"

namespace JX::Shell {

void ChineseGameStartScene::Describe(engine::Type<ChineseGameStartScene>& type) {
    type.Base<RunnerBase>().Field("_canvas", &ChineseGameStartScene::_canvas);
}

bool ChineseGameStartScene::ShouldRun(const RunnerConfig&) {
    using QV::Brel::Core::Platform;
    Platform platform = QV::Brel::Core::BuildConfig::Instance().CurrentPlatform;
    // TapTap passes whatever the language is. On iOS the language decides: Simplified Chinese
    // gives true, English gives false.
    if (platform == Platform::TapTap) return true;
    return platform == Platform::IOS && LanguageChecker::GetLanguage() == InGameLanguage::ChineseSimplified;
}

void ChineseGameStartScene::OnRun() {
    ToggleStartPage(_canvas, true);
    CompleteRunner();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::ChineseGameStartScene)
