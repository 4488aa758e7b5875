/*
 * Opens an account page through the link set for it, or through the page's singleton when there is
 * none. The five methods follow one pattern, and a page whose singleton gives no instance is
 * simply not opened.
 */
#include "shell/account/AccountPageLinks.h"

#include "shell/account/UIAccountCenter.h"
#include "shell/account/UICloudDataPanel.h"
#include "shell/account/UIDeleteAccount.h"
#include "shell/account/UILoadCloudConfirmPanel.h"
#include "shell/account/UIOverrideCloudConfirmPanel.h"

namespace JX::Shell {

void AccountPageLinks::OpenAccountCenter() {
    // Returning here keeps a set link from being followed by the singleton as well, which would
    // show the page twice.
    if (ShowAccountCenter) return ShowAccountCenter();
    if (engine::Ref<UIAccountCenter> page = UIAccountCenter::Instance()) page->Show();
}

void AccountPageLinks::OpenCloudData(Data::CloudItems cloudData) {
    // The data is moved on one path only, since the return ends the call before the second move.
    if (ShowCloudData) return ShowCloudData(std::move(cloudData));
    if (engine::Ref<UICloudDataPanel> page = UICloudDataPanel::Instance()) page->DoShow(std::move(cloudData));
}

void AccountPageLinks::OpenLoadCloudConfirm() {
    if (ShowLoadCloudConfirm) return ShowLoadCloudConfirm();
    if (engine::Ref<UILoadCloudConfirmPanel> page = UILoadCloudConfirmPanel::Instance()) page->Show();
}

void AccountPageLinks::OpenOverrideConfirm(std::function<void(bool)> onConfirm) {
    if (ShowOverrideConfirm) return ShowOverrideConfirm(std::move(onConfirm));
    if (engine::Ref<UIOverrideCloudConfirmPanel> page = UIOverrideCloudConfirmPanel::Instance())
        page->DoShow(std::move(onConfirm));
}

void AccountPageLinks::OpenDeleteAccount() {
    if (ShowDeleteAccount) return ShowDeleteAccount();
    if (engine::Ref<UIDeleteAccount> page = UIDeleteAccount::Instance()) page->Show();
}

} // namespace JX::Shell
