#pragma once

#include <functional>

namespace JX::Shell {

/// How the account pages open each other. The main UI sets these so that its own entries make the pages under its
/// canvas; unset, a page is made on its own from its template and shown.
struct AccountPageLinks {
    static inline std::function<void()> ShowAccountCenter;
    static inline std::function<void()> ShowDeleteAccount;

    // Each goes through the link when set, else to the page's own singleton.
    static void OpenAccountCenter();
    static void OpenDeleteAccount();
};

} // namespace JX::Shell
