#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Opens web and mail addresses in the user's browser. The address goes to the opener program as one argument,
/// never through a shell, and only http, https and mailto addresses are accepted, besides the game's own files.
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
    /// Opens a page that ships with the game: an existing regular file, named by an absolute path, handed over as a
    /// file address. False, with a logged warning, otherwise.
    bool OpenFile(const std::filesystem::path& file);
    /// Reaps openers that have exited; called by the frame loop, never waits.
    void Poll();

    static bool IsAllowed(std::string_view url);

private:
    bool Spawn(std::string address);

    std::string _opener;
    std::vector<int> _children;
};

} // namespace engine
