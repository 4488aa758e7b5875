#include "shell/account/AccountPageLinks.h"

#include "shell/account/UIAccountCenter.h"
#include "shell/account/UIDeleteAccount.h"

namespace JX::Shell {

void AccountPageLinks::OpenAccountCenter() {
    if (ShowAccountCenter) {
        ShowAccountCenter();
        return;
    }
    if (engine::Ref<UIAccountCenter> page = UIAccountCenter::Instance()) page->Show();
}

void AccountPageLinks::OpenDeleteAccount() {
    if (ShowDeleteAccount) {
        ShowDeleteAccount();
        return;
    }
    if (engine::Ref<UIDeleteAccount> page = UIDeleteAccount::Instance()) page->Show();
}

} // namespace JX::Shell
