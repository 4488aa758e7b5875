#pragma once

#include <string>

#include "engine/async/Task.h"
#include "shell/services/login/LoginButtonBase.h"

namespace JX::Shell {

/// Signs in through the Android platform's game account: silently when the device remembers one, else by asking.
class GoogleLoginButtonButton : public LoginButtonBase {
public:
    static void Describe(engine::Type<GoogleLoginButtonButton>& type);

    static constexpr std::string_view ClassName = "GoogleLoginButtonButton";
    // The provider's key on the device and in the backend.
    static constexpr std::string_view Provider = "google-play-games";

    // Adds the provider account to the signed-in player; used by no flow of the game.
    engine::Task<void> LinkWithGooglePlayGamesAsync(std::string authCode);

protected:
    void OnClick() override;

private:
    engine::Task<void> SignIn();
};

} // namespace JX::Shell
