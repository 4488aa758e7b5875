#pragma once

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "shell/qa/TestModeNasWifiDetector.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// The start-up step of the QA page: in a build with test mode, and on the testers' network (or when forced), the
/// page shows its switches until its start button; otherwise the step ends at once and nothing of it shows.
class TestModeRunner : public RunnerBase {
public:
    static void Describe(engine::Type<TestModeRunner>& type);

    static constexpr std::string_view ClassName = "TestModeRunner";

    bool ShouldRun(const RunnerConfig& runnerConfig) override;

    void EnableTestMode();
    void ShowFPS(bool on);
    bool IsShown() const;
    engine::Entity* FpsMonitor() const { return _fpsGraphInstance.Get(); }

protected:
    void OnRun() override;
    void OnCompleteRunner() override;

private:
    void OnMade() override;
    void OnStart() override;
    void OnStartClicked() { CompleteRunner(); }
    void OnConsole(bool on);
    void OnAdTestMode(bool on);
    void OnChineseRegion(bool on);
    void OnNtpTime(bool on);
    void OnIgnoreGuide(bool on);

    bool _forceTestMode = false;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Toggle> _fpsToggle, _ignoreGuide, _consoleToggle, _chineseRegionToggle, _adTestModeToggle,
        _ntpTime;
    engine::Asset<engine::Template> _fspGraph;
    engine::Ref<engine::Entity> _fpsGraphInstance;
    engine::Ref<TestModeNasWifiDetector> _testModeNasWifiDetector;
};

} // namespace JX::Shell
