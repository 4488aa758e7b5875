#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Opens web and mail addresses in the user's browser. The address goes to the opener program as one argument,
/// never through a shell, and only http, https and mailto addresses are accepted.
class Browser {
public:
    /// `opener` is looked up on PATH.
    explicit Browser(std::string opener = "xdg-open");
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;
    ~Browser();

    /// False, with a logged warning, for an address that is refused or an opener that cannot start; returns without
    /// waiting for the opener.
    bool Open(std::string_view url);
    /// Reaps openers that have exited; called by the frame loop, never waits.
    void Poll();

    static bool IsAllowed(std::string_view url);

private:
    std::string _opener;
    std::vector<int> _children;
};

} // namespace engine
