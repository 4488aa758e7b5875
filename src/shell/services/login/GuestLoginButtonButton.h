#pragma once

#include "shell/services/login/LoginButtonBase.h"

namespace JX::Shell {

/// Signs in as a guest: the player of the device's session token, or a new anonymous one.
class GuestLoginButtonButton : public LoginButtonBase {
public:
    static void Describe(engine::Type<GuestLoginButtonButton>& type);

    static constexpr std::string_view ClassName = "GuestLoginButtonButton";

    // The guest sign-in without the editor check; for scene events.
    void TryLogin();
    void LogFailure() { InvokeCallback(LoginRes::Failed); }
    void LogHasSignedIn() { InvokeCallback(LoginRes::HasSignedIn); }

protected:
    void OnClick() override;

private:
    bool _isEditorTesting = false;
};

} // namespace JX::Shell
