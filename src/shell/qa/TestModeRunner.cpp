/*
 * Runs the QA page as one step of the start-up. OnMade hooks the widgets and OnStart loads the
 * current settings into some of the toggles. OnRun then either opens the page at once when forced,
 * or lets the network detector choose between EnableTestMode and CompleteRunner. Once the page is
 * open, the step waits for the start button, which completes it. The toggle handlers write
 * straight to settings owned by other classes, so a change takes effect without any confirmation.
 */
#include "shell/qa/TestModeRunner.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/qa/InGameConsoleManager.h"
#include "shell/qa/QaKeys.h"
#include "shell/qa/TestModeManager.h"
#include "shell/services/ads/AdmobConfig.h"
#include "shell/services/hub/HubServiceLut.h"
#include "shell/startscreens/StartPageCanvas.h"
#include "shell/startup/RunnerConfig.h"

namespace JX::Shell {

void TestModeRunner::Describe(engine::Type<TestModeRunner>& type) {
    type.Base<RunnerBase>()
        .Field("_forceTestMode", &TestModeRunner::_forceTestMode)
        .Field("_canvas", &TestModeRunner::_canvas)
        .Field("_startButton", &TestModeRunner::_startButton)
        .Field("_fpsToggle", &TestModeRunner::_fpsToggle)
        .Field("_ignoreGuide", &TestModeRunner::_ignoreGuide)
        .Field("_consoleToggle", &TestModeRunner::_consoleToggle)
        .Field("_chineseRegionToggle", &TestModeRunner::_chineseRegionToggle)
        .Field("_adTestModeToggle", &TestModeRunner::_adTestModeToggle)
        .Field("_ntpTime", &TestModeRunner::_ntpTime)
        .Field("_fspGraph", &TestModeRunner::_fspGraph)
        .Field("_testModeNasWifiDetector", &TestModeRunner::_testModeNasWifiDetector);
}

bool TestModeRunner::ShouldRun(const RunnerConfig& runnerConfig) {
    // Any one of the three is enough to run the step, but TestModeEnable alone still leaves the
    // network check to OnRun.
    return runnerConfig.TestModeEnable || _forceTestMode || TestModeManager::ForcedByOption;
}

void TestModeRunner::OnMade() {
    if (_startButton) _startButton->OnClick.Add(this, &TestModeRunner::OnStartClicked);
    if (_fpsToggle) _fpsToggle->OnValueChanged.Add(this, &TestModeRunner::ShowFPS);
    if (_consoleToggle) _consoleToggle->OnValueChanged.Add(this, &TestModeRunner::OnConsole);
    if (_adTestModeToggle) _adTestModeToggle->OnValueChanged.Add(this, &TestModeRunner::OnAdTestMode);
    if (_chineseRegionToggle) _chineseRegionToggle->OnValueChanged.Add(this, &TestModeRunner::OnChineseRegion);
    if (_ntpTime) _ntpTime->OnValueChanged.Add(this, &TestModeRunner::OnNtpTime);
    if (_ignoreGuide) _ignoreGuide->OnValueChanged.Add(this, &TestModeRunner::OnIgnoreGuide);
}

// The switches that live elsewhere show what they are now; the others keep the page's own state.
void TestModeRunner::OnStart() {
    // Set without notifying, since the handlers hooked in OnMade would otherwise write the same
    // value back to its owner.
    if (_adTestModeToggle) _adTestModeToggle->SetIsOnWithoutNotify(AdmobConfig::Instance().IsAdsTestMode);
    if (_chineseRegionToggle) _chineseRegionToggle->SetIsOnWithoutNotify(HubServiceLut::Instance().IsChineseRegion());
    if (_ntpTime) _ntpTime->SetIsOnWithoutNotify(GameTimeManager::UseNtpTime);
}

void TestModeRunner::OnRun() {
    // Forcing skips the network check, so the page opens even where the test server cannot be
    // reached.
    if (_forceTestMode || TestModeManager::ForcedByOption) {
        EnableTestMode();
        return;
    }
    // Without a detector the network cannot be confirmed, so the step completes as if the check
    // had failed and the start-up is not held up.
    if (!_testModeNasWifiDetector) {
        CompleteRunner();
        return;
    }
    // The answer may come some frames later, when this runner may be gone. The Ref then tests
    // false, where a captured raw pointer would dangle.
    engine::Ref<TestModeRunner> self(this);
    _testModeNasWifiDetector->IsTestModeWifi([self](bool onTestersNetwork) {
        if (!self) return;
        if (onTestersNetwork)
            self->EnableTestMode();
        else
            self->CompleteRunner();
    });
}

void TestModeRunner::EnableTestMode() {
    ToggleStartPage(_canvas, true);
    // Called for its effect of making the key listener; the returned instance is not needed.
    QaKeys::Instance();
    // The toggle may be on from the start without its change event having fired, so its state is
    // applied by hand.
    if (_consoleToggle && _consoleToggle->IsOn()) InGameConsoleManager::ToggleConsole(true);
    QV::Brel::Core::GameLogger::Log(ClassName, "Test mode is on.", this);
}

bool TestModeRunner::IsShown() const {
    return _canvas && _canvas->GetEntity().ActiveInHierarchy();
}

void TestModeRunner::OnCompleteRunner() {
    ToggleStartPage(_canvas, false);
}

void TestModeRunner::ShowFPS(bool on) {
    // Repeated calls change nothing: switching on needs that no graph exists and that a template
    // is set, and switching off needs a graph.
    if (on && !_fpsGraphInstance && _fspGraph) {
        _fpsGraphInstance = engine::Ref<engine::Entity>(&engine::Instantiate(*_fspGraph));
    } else if (!on && _fpsGraphInstance) {
        engine::Runtime::Destroy(*_fpsGraphInstance);
        // Cleared at once, so that switching on again makes a new graph without depending on when
        // the destroyed entity is really gone.
        _fpsGraphInstance = nullptr;
    }
}

void TestModeRunner::OnConsole(bool on) {
    InGameConsoleManager::ToggleConsole(on);
}

// This handler and the next two write the values that OnStart reads back into the toggles, so a
// setting added here needs its line there too.
void TestModeRunner::OnAdTestMode(bool on) {
    AdmobConfig::Instance().IsAdsTestMode = on;
}

void TestModeRunner::OnChineseRegion(bool on) {
    HubServiceLut::Instance().SetIsChineseRegion(on);
}

void TestModeRunner::OnNtpTime(bool on) {
    GameTimeManager::UseNtpTime = on;
}

void TestModeRunner::OnIgnoreGuide(bool on) {
    // OnStart does not read this one back, so the toggle's first look comes from the page and the
    // flag changes only when the toggle does.
    TestModeManager::IgnoreGuide = on;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::TestModeRunner)
