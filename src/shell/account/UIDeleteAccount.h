#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell {

/// Deletes the signed-in player's account on the backend once the player has typed the word, and starts over with
/// a fresh local state.
class UIDeleteAccount
    : public UISinglePage<UIDeleteAccount,
                          FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIDeleteAccount>> {
public:
    static void Describe(engine::Type<UIDeleteAccount>& type);

    static constexpr std::string_view ClassName = "UIDeleteAccount";
    static constexpr std::string_view Delete = "DELETE";

    // The word in any case, and nothing else.
    static bool Matches(std::string_view value);

    void OnBackButtonClicked() override;
    void OnInputFieldValueChanged(const std::string& value);
    void OnConfirmButtonClicked();

    bool IsLoading() const { return _isLoading; }
    const engine::Ref<engine::Button>& ConfirmButton() const { return _confirmButton; }
    const engine::Ref<engine::InputField>& InputField() const { return _inputField; }

protected:
    void OnMade() override;
    void OnShowInternal() override;

private:
    engine::Task<void> DeleteAccount();
    void SetLoading(bool isLoading);

    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Entity> _loadingPanel;
    bool _isLoading = false;
};

} // namespace JX::Shell
