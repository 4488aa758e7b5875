#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/services/ProviderSignIn.h"
#include "shell/services/login/LoginButtonBase.h"

namespace JX::Shell {

/// Signs in with the iOS platform's account: asks for it on every press and hands its identity token to the backend.
class AppleLoginButtonButton : public LoginButtonBase {
public:
    static void Describe(engine::Type<AppleLoginButtonButton>& type);

    static constexpr std::string_view ClassName = "AppleLoginButtonButton";
    static constexpr std::string_view Provider = "apple";

    // Adds the provider account to the signed-in player; used by no flow of the game.
    engine::Task<void> LinkWithAppleAsync(std::string idToken);

protected:
    void OnClick() override;

private:
    engine::Task<void> SignIn();

    // Made anew on every press, in place of the one before.
    std::shared_ptr<engine::services::ProviderSignIn> _appleAuthManager;
};

} // namespace JX::Shell
