/*
 * Runs account deletion from the typed word to the restart of the game. The input decides whether
 * the confirm button can be pressed, and confirming starts a coroutine that deletes the account on
 * the backend first. Only when that succeeds are the local database and preferences cleared and
 * the starter scene loaded. The loading flag blocks the back button and a second confirm in the
 * meantime.
 */
#include "shell/account/UIDeleteAccount.h"

#include <exception>

#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"
#include "engine/services/GameServices.h"
#include "scene/database/BrelNSS.h"
#include "scene/kernel/GameLogger.h"
#include "shell/base/StoredPrefs.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/loading/SceneLoader.h"
#include "shell/startup/CoreStarter.h"

namespace JX::Shell {

using QV::Brel::Core::GameLogger;

void UIDeleteAccount::Describe(engine::Type<UIDeleteAccount>& type) {
    DescribePage(type);
    type.Field("_inputField", &UIDeleteAccount::_inputField)
        .Field("_confirmButton", &UIDeleteAccount::_confirmButton)
        .Field("_loadingPanel", &UIDeleteAccount::_loadingPanel);
}

// The length test comes first, which keeps `Delete[i]` in range. Only ASCII letters are folded,
// whatever the locale: "Delete" matches, while "DELETE " with a trailing space has 7 characters
// and fails.
bool UIDeleteAccount::Matches(std::string_view value) {
    if (value.size() != Delete.size()) return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != Delete[i]) return false;
    }
    return true;
}

void UIDeleteAccount::OnMade() {
    UISinglePage::OnMade();
    if (_inputField) _inputField->OnValueChanged.Add(this, &UIDeleteAccount::OnInputFieldValueChanged);
    if (_confirmButton) _confirmButton->OnClick.Add(this, &UIDeleteAccount::OnConfirmButtonClicked);
}

void UIDeleteAccount::OnShowInternal() {
    UISinglePage::OnShowInternal();
    // The field may already hold text without a change event at this showing, so the button's
    // state is worked out here as well.
    OnInputFieldValueChanged(_inputField ? _inputField->Value() : std::string());
}

void UIDeleteAccount::OnBackButtonClicked() {
    if (_isLoading) return;
    UISinglePage::OnBackButtonClicked();
}

void UIDeleteAccount::OnInputFieldValueChanged(const std::string& value) {
    if (_confirmButton) _confirmButton->SetInteractable(Matches(value));
}

void UIDeleteAccount::OnConfirmButtonClicked() {
    // Checked again because this method is public and can be called without the button.
    if (_isLoading || !Matches(_inputField ? _inputField->Value() : std::string())) return;
    DeleteAccount().Forget();
}

void UIDeleteAccount::SetLoading(bool isLoading) {
    _isLoading = isLoading;
    if (_loadingPanel) _loadingPanel->SetActive(isLoading);
}

engine::Task<void> UIDeleteAccount::DeleteAccount() {
    // The page may be destroyed while the request is awaited, so each later use of it goes through
    // this Ref and a test.
    engine::Ref<UIDeleteAccount> self(this);
    SetLoading(true);
    try {
        co_await engine::services::GameServices::Auth().DeleteAccount();
    } catch (const std::exception& error) {
        // Nothing local has been touched yet, so the player keeps the record and can try again.
        if (self) self->SetLoading(false);
        GameLogger::LogError(ClassName, error.what(), self ? self.Get() : nullptr);
        co_return;
    }
    if (self) self->SetLoading(false);
    // The record in memory is the deleted player's: until the reload has loaded the fresh one, no pause or quit may
    // write it into the new database.
    Data::GeneralDataManager::HadDataLoaded = false;
    // A failed reset is only logged: the backend call has already succeeded, so the preferences
    // are still cleared and the restart goes on.
    if (!QV::Brel::Core::Database::BrelNSS::ResetData(true))
        GameLogger::LogError(ClassName, "The user database could not be reset", self ? self.Get() : nullptr);
    StoredPrefs::Store().DeleteAll();
    StoredPrefs::Save();
    CoreStarter::IsReloading = true;
    engine::SceneManager::Load(SceneLoader::ScenePath(SceneLoader::StarterScene), engine::LoadMode::Single);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIDeleteAccount)
