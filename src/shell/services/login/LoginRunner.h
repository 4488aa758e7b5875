#pragma once

#include "engine/ui/Canvas.h"
#include "shell/services/login/LoginRes.h"
#include "shell/startup/RunnerBase.h"

namespace JX::Shell {

class AppleLoginButtonButton;
class GoogleLoginButtonButton;
class GuestLoginButtonButton;

/// The start step that signs the player in: again without asking when the device has a session, else on the
/// sign-in canvas with the guest button and the platform's provider button. Any outcome of a button ends it.
class LoginRunner : public RunnerBase {
public:
    static void Describe(engine::Type<LoginRunner>& type);

    static constexpr std::string_view ClassName = "LoginRunner";

    // Only with sign-in switched on and the backend up.
    bool ShouldRun(const RunnerConfig& runnerConfig) override;

protected:
    void OnRun() override;
    void OnCompleteRunner() override;

private:
    void OnLoginFail(LoginRes result);
    void OnButtonLoginComplete(LoginRes result);
    void ShowCanvas();

    engine::Ref<GoogleLoginButtonButton> _googleLoginButtonButton;
    engine::Ref<AppleLoginButtonButton> _appleLoginButtonButton;
    engine::Ref<GuestLoginButtonButton> _guestLoginButtonButton;
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace JX::Shell
