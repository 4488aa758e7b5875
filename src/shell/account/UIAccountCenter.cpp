/*
 * Shows the player's sign-in state and starts the cloud sync that follows a login. Each showing
 * picks the platform's login button, then takes one of three paths: not signed in, signed in and
 * synced, or signed in and still to be checked. A finished login joins the last path. The check
 * either hands a cloud record to the cloud data page or, finding none, marks the local data as
 * synced and saves it. While a login or check runs, the loading flag blocks the back button.
 */
#include "shell/account/UIAccountCenter.h"

#include <exception>

#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "scene/kernel/BuildConfig.h"
#include "scene/kernel/GameLogger.h"
#include "shell/account/AccountPageLinks.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/services/login/HubLogin.h"

namespace JX::Shell {

using QV::Brel::Core::GameLogger;
namespace services = engine::services;

namespace {

// The state is tested first, so the sign-in service is asked only once the services are
// initialized.
bool SignedIn() {
    return services::GameServices::State() == services::ServicesState::Initialized &&
           services::GameServices::Auth().IsSignedIn();
}

// Empty both when no data is loaded and when the loaded data has no version yet.
std::optional<std::string> LiveStamp() {
    return Data::GeneralDataManager::Data ? Data::GeneralDataManager::Data->UserDataVersion : std::nullopt;
}

} // namespace

void UIAccountCenter::Describe(engine::Type<UIAccountCenter>& type) {
    DescribePage(type);
    type.Field("_description", &UIAccountCenter::_description)
        .Field("_uidText", &UIAccountCenter::_uidText)
        .Field("_appleLogin", &UIAccountCenter::_appleLogin)
        .Field("_googleLogin", &UIAccountCenter::_googleLogin)
        .Field("_guestLogin", &UIAccountCenter::_guestLogin)
        .Field("_loadingPanel", &UIAccountCenter::_loadingPanel)
        .Field("_uiCloudDataInfo", &UIAccountCenter::_uiCloudDataInfo)
        .Field("_loginFailedPleaseTryAgain", &UIAccountCenter::_loginFailedPleaseTryAgain)
        .Field("_successSyncCloudData", &UIAccountCenter::_successSyncCloudData)
        .Field("_deleteAccountButton", &UIAccountCenter::_deleteAccountButton);
}

void UIAccountCenter::OnMade() {
    UISinglePage::OnMade();
    HubLogin::RegisterEvents();
    // All three buttons are wired although at most one is shown, because the choice is made again
    // at each showing.
    for (const engine::Ref<LoginButtonBase>& button : {_appleLogin, _googleLogin, _guestLogin}) {
        if (!button) continue;
        button->OnLoginStart.Add(this, &UIAccountCenter::OnLoginStart);
        button->OnLoginComplete.Add(this, &UIAccountCenter::OnGetLoginComplete);
    }
    if (_deleteAccountButton) _deleteAccountButton->OnClick.Add(this, &UIAccountCenter::OnDeleteAccountClicked);
}

void UIAccountCenter::OnDestroy() {
    HubLogin::UnregisterEvents();
}

void UIAccountCenter::OnBackButtonClicked() {
    // Leaving is refused during a login or sync check, whose end may hide this page and open
    // another.
    if (_isLoading) return;
    UISinglePage::OnBackButtonClicked();
}

void UIAccountCenter::OnShowInternal() {
    UISinglePage::OnShowInternal();
    // Must come before ShowLogText, which sets the signed-in look on the button chosen here.
    ChooseLoginButton();
    if (!SignedIn()) {
        ShowLogText(LogType::NewUser);
        return;
    }
    ShowUid();
    if (HubLogin::HasSyncedCloudData()) {
        ShowLogText(LogType::SignedInAndSynced);
        std::optional<std::string> stamp = LiveStamp();
        // A version that differs from the last one pushed means the local data changed since, so
        // it is sent again; an equal one needs only the success title.
        if (_lastSaveToCloudDataVersion != stamp) {
            GameLogger::Log(ClassName, "Local Data Updated, Save To Cloud", this);
            PushToCloud(stamp.value_or(std::string())).Forget();
        } else {
            ShowSuccessTitle();
        }
        return;
    }
    ShowLogText(LogType::SignedInButNotSynced);
    // Raised before the check starts; the check lowers it on each path where the page still
    // exists.
    SetLoading(true);
    DoLoginCloudDataSyncCheck().Forget();
}

// Hides every button before showing one, so a choice left from an earlier showing cannot stay
// visible. The editor takes the guest button whatever the platform; a platform other than the two
// listed gets no button.
void UIAccountCenter::ChooseLoginButton() {
    for (const engine::Ref<LoginButtonBase>& button : {_appleLogin, _googleLogin, _guestLogin})
        if (button) button->GetEntity().SetActive(false);
    _loginButton = {};
    if (engine::Application::IsEditor()) {
        _loginButton = _guestLogin;
    } else {
        switch (QV::Brel::Core::BuildConfig::Instance().CurrentPlatform) {
        case QV::Brel::Core::Platform::IOS: _loginButton = _appleLogin; break;
        case QV::Brel::Core::Platform::Google: _loginButton = _googleLogin; break;
        default: break;
        }
    }
    if (_loginButton) _loginButton->GetEntity().SetActive(true);
}

// Both messages are hidden first, then each state turns on what it needs. Parts a state does not
// name stay as they were: a failed login leaves the cloud card and the delete button alone, and
// the unsynced state touches only the description.
void UIAccountCenter::ShowLogText(LogType state) {
    _state = state;
    if (_description) _description->SetActive(false);
    if (_loginFailedPleaseTryAgain) _loginFailedPleaseTryAgain->SetActive(false);
    switch (state) {
    case LogType::NewUser:
        if (_description) _description->SetActive(true);
        if (_loginButton) _loginButton->SetButtonSignInSuccess(false);
        if (_uiCloudDataInfo) _uiCloudDataInfo->GetEntity().SetActive(false);
        if (_deleteAccountButton) _deleteAccountButton->GetEntity().SetActive(false);
        break;
    case LogType::LoginFailed:
        if (_loginFailedPleaseTryAgain) _loginFailedPleaseTryAgain->SetActive(true);
        if (_loginButton) _loginButton->SetButtonSignInSuccess(false);
        break;
    case LogType::SignedInButNotSynced:
        if (_description) _description->SetActive(true);
        break;
    case LogType::SignedInAndSynced:
        if (_description) _description->SetActive(true);
        if (_loginButton) _loginButton->SetButtonSignInSuccess(true);
        if (_uiCloudDataInfo) {
            _uiCloudDataInfo->GetEntity().SetActive(true);
            if (Data::GeneralDataManager::Data) _uiCloudDataInfo->UpdateInfo(*Data::GeneralDataManager::Data);
        }
        // Deletion is offered only when the build's platform is IOS, and only once the data is
        // synced.
        if (_deleteAccountButton)
            _deleteAccountButton->GetEntity().SetActive(QV::Brel::Core::BuildConfig::Instance().CurrentPlatform ==
                                                        QV::Brel::Core::Platform::IOS);
        break;
    }
}

void UIAccountCenter::SetLoading(bool isLoading) {
    _isLoading = isLoading;
    if (_loadingPanel) _loadingPanel->SetActive(isLoading);
}

void UIAccountCenter::ShowUid() {
    if (_uidText) _uidText->SetText("UID: " + services::GameServices::Auth().PlayerId());
}

// Replaces the title that UpdateInfo gave the card, so it has to run after ShowLogText.
void UIAccountCenter::ShowSuccessTitle() {
    if (_uiCloudDataInfo) _uiCloudDataInfo->UpdateTitle(LocalizationManager::GetLocalizedStr(_successSyncCloudData));
}

void UIAccountCenter::OnLoginStart() {
    SetLoading(true);
}

void UIAccountCenter::OnGetLoginComplete(LoginRes result) {
    // Only a failure ends the loading here. Any other result, such as having been signed in
    // already, keeps the panel up until the sync check is done.
    if (result == LoginRes::Failed) {
        GameLogger::Log(ClassName, "Login Failed", this);
        SetLoading(false);
        ShowLogText(LogType::LoginFailed);
        return;
    }
    GameLogger::Log(ClassName, result == LoginRes::Success ? "Login Success" : "Has Signed In", this);
    ShowUid();
    DoLoginCloudDataSyncCheck().Forget();
}

void UIAccountCenter::OnDeleteAccountClicked() {
    Hide();
    AccountPageLinks::OpenDeleteAccount();
}

// The version is passed by value from before the push, so what is remembered is the data as it
// stood when the push began, whatever version the record carries afterwards.
engine::Task<void> UIAccountCenter::PushToCloud(std::string stamp) {
    engine::Ref<UIAccountCenter> self(this);
    try {
        co_await Data::GeneralDataManager::SaveToCloud();
    } catch (const std::exception&) {
        // The cloud client has logged it; the title keeps the save date, and the next showing pushes again.
        co_return;
    }
    // Only a push that went through counts, or a failed one would be taken as done at the next showing.
    _lastSaveToCloudDataVersion = std::move(stamp);
    // The page may have been destroyed during the wait, in which case there is no title to change.
    if (self) self->ShowSuccessTitle();
}

// Decides what a signed-in account does with its cloud data. The reference taken first tells,
// after the wait, whether the page still exists before its members are used.
engine::Task<void> UIAccountCenter::DoLoginCloudDataSyncCheck() {
    engine::Ref<UIAccountCenter> self(this);
    Data::CloudItems cloudData;
    try {
        cloudData = co_await Data::GeneralDataManager::TryLoadCloudData(CloudLoadTimeoutMs);
    } catch (const std::exception& error) {
        // The synced flag is not set on a failed or timed-out load, so the next showing runs the
        // check again.
        if (self) self->SetLoading(false);
        GameLogger::LogException(error, self ? self.Get() : nullptr);
        co_return;
    }
    if (!self) co_return;
    // A stamp means the cloud holds a saved record, so nothing is overwritten here: this page
    // makes way and the cloud data page receives the record. The synced flag is left unset on this
    // path.
    if (UICloudDataInfo::CloudStamp(cloudData)) {
        SetLoading(false);
        Hide();
        AccountPageLinks::OpenCloudData(std::move(cloudData));
        co_return;
    }
    // Without a stamped record there is nothing to choose between, so the local data counts as the
    // synced copy and is saved at once.
    _state = LogType::SignedInAndSynced;
    HubLogin::SetHasSyncedCloudData(true);
    Data::GeneralDataManager::SaveAllData(true, QV::Brel::Core::SavePoint::LoginAccountAndOverrideLocal);
    // After the save, so that the card shows the stamp it has just given the record.
    ShowLogText(LogType::SignedInAndSynced);
    SetLoading(false);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIAccountCenter)
