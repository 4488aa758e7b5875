#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/helpers/CoolDown.h"
#include "shell/pages/IBackButtonHandler.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

/// Holds the start on a page while the device is offline, and lets it go on as soon as it is online again.
class InternetConnectionCheck : public RunnerBase, public IBackButtonHandler {
public:
    static void Describe(engine::Type<InternetConnectionCheck>& type);

    static constexpr std::string_view ClassName = "InternetConnectionCheck";

    // Runs only when the device is offline as the step is reached.
    bool ShouldRun(const RunnerConfig&) override;
    void OnBackButtonClicked() override;

protected:
    void OnRun() override;
    void OnCompleteRunner() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnConfirm();
    static bool IsReachable();

    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Canvas> _canvas;
    bool _isRunning = false;
    Common::CoolDown _coolDown{1.0f};
};

} // namespace JX::Shell
