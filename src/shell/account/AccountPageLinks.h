#pragma once

#include <functional>

#include "shell/data/DataDicConverter.h"

namespace JX::Shell {

/// How the account pages open each other. The main UI sets these to its own entries, which make the pages under
/// its canvas; unset, a page is made from its template on its own and shown.
struct AccountPageLinks {
    static inline std::function<void()> ShowAccountCenter;
    static inline std::function<void(Data::CloudItems)> ShowCloudData;
    static inline std::function<void()> ShowLoadCloudConfirm;
    static inline std::function<void(std::function<void(bool)>)> ShowOverrideConfirm;
    static inline std::function<void()> ShowDeleteAccount;

    // Each goes through its link when set, else to the page's own singleton.
    static void OpenAccountCenter();
    static void OpenCloudData(Data::CloudItems cloudData);
    static void OpenLoadCloudConfirm();
    static void OpenOverrideConfirm(std::function<void(bool)> onConfirm);
    static void OpenDeleteAccount();
};

} // namespace JX::Shell
