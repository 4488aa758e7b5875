#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "shell/services/login/LoginRes.h"

namespace JX::Shell {

/// A sign-in button of the start canvas and the account centre: a press announces itself, asks its provider, and
/// reports the outcome.
class LoginButtonBase : public engine::Component {
public:
    static void Describe(engine::Type<LoginButtonBase>& type);

    static constexpr std::string_view ClassName = "LoginButtonBase";

    // Raised on every press, before the provider is asked.
    engine::Event<> OnLoginStart;
    engine::Event<LoginRes> OnLoginComplete;

    // What a tap on the button does.
    void Press();
    // Logs the outcome and raises OnLoginComplete. A new sign-in clears the cloud sync flag first: the cloud copy
    // may be another player's, and no push may overwrite it before the player chose to load or override it.
    void InvokeCallback(LoginRes result);
    // Signed in: not pressable, showing the signed-in label; otherwise pressable with the default label.
    void SetButtonSignInSuccess(bool isSuccess);

    const engine::Ref<engine::Button>& UIButton() const { return _uiButton; }

protected:
    // The provider's own sign-in.
    virtual void OnClick() = 0;

private:
    void OnMade() override;
    void OnDestroy() override;

    engine::Ref<engine::Button> _uiButton;
    engine::Ref<engine::Entity> _defaultText;
    engine::Ref<engine::Entity> _signedInText;
};

} // namespace JX::Shell
