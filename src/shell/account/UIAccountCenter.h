#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/account/UICloudDataInfo.h"
#include "shell/pages/UISinglePage.h"
#include "shell/services/login/LoginButtonBase.h"

namespace JX::Shell {

/// The account centre's state, worked out again at every showing.
enum class LogType : int { NewUser = 0, LoginFailed = 1, SignedInButNotSynced = 2, SignedInAndSynced = 3 };

/// The account centre: signs the player in, shows the player id and the local data card, and reconciles the local
/// record with the player's cloud copy, handing over to the cloud-data page when the cloud holds one.
class UIAccountCenter
    : public UISinglePage<UIAccountCenter,
                          FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIAccountCenter>> {
public:
    static void Describe(engine::Type<UIAccountCenter>& type);

    static constexpr std::string_view ClassName = "UIAccountCenter";
    static constexpr int CloudLoadTimeoutMs = 30000;

    void OnBackButtonClicked() override;

    LogType State() const { return _state; }
    bool IsLoading() const { return _isLoading; }
    const engine::Ref<LoginButtonBase>& LoginButton() const { return _loginButton; }
    std::string UidText() const { return _uidText ? _uidText->Value() : std::string(); }
    const engine::Ref<UICloudDataInfo>& CloudDataInfo() const { return _uiCloudDataInfo; }

    // The stamp of the last record this page pushed successfully in this process.
    static const std::optional<std::string>& LastSaveToCloudDataVersion() { return _lastSaveToCloudDataVersion; }
    static void ForgetLastSaveToCloudDataVersion() { _lastSaveToCloudDataVersion.reset(); }

protected:
    void OnMade() override;
    void OnDestroy() override;
    void OnShowInternal() override;

private:
    void ChooseLoginButton();
    void ShowLogText(LogType state);
    void SetLoading(bool isLoading);
    void ShowUid();
    void ShowSuccessTitle();
    void OnLoginStart();
    void OnGetLoginComplete(LoginRes result);
    void OnDeleteAccountClicked();
    engine::Task<void> PushToCloud(std::string stamp);
    engine::Task<void> DoLoginCloudDataSyncCheck();

    engine::Ref<engine::Entity> _description;
    engine::Ref<engine::Text> _uidText;
    engine::Ref<LoginButtonBase> _appleLogin;
    engine::Ref<LoginButtonBase> _googleLogin;
    engine::Ref<LoginButtonBase> _guestLogin;
    engine::Ref<engine::Entity> _loadingPanel;
    engine::Ref<UICloudDataInfo> _uiCloudDataInfo;
    engine::Ref<engine::Entity> _loginFailedPleaseTryAgain;
    // A key of the game's string table.
    std::string _successSyncCloudData;
    engine::Ref<engine::Button> _deleteAccountButton;

    engine::Ref<LoginButtonBase> _loginButton;
    bool _isLoading = false;
    LogType _state = LogType::NewUser;

    static inline std::optional<std::string> _lastSaveToCloudDataVersion;
};

} // namespace JX::Shell
