/*
 * Checks an address, hands it to an opener program in a child process and later collects the exit
 * status. Open and OpenFile differ in what they accept, and both end in Spawn, which records the
 * process id for Poll. Poll has to keep being called, since an exited child stays in the process
 * table until it is waited for.
 */
#include "engine/net/Browser.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fmt/format.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

Browser::Browser(std::string opener) : _opener(std::move(opener)) {}

// One last pass without waiting; openers still running are left to finish on their own.
Browser::~Browser() {
    Poll();
}

bool Browser::IsAllowed(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, colon);
    const auto is = [&](std::string_view name) {
        // Sizes are compared first so that a short scheme is not read past its end.
        return scheme.size() == name.size() && strncasecmp(scheme.data(), name.data(), name.size()) == 0;
    };
    const bool web = (is("http") || is("https")) && url.substr(colon).starts_with("://") && url.size() > colon + 3;
    if (!web && !(is("mailto") && url.size() > colon + 1)) return false;
    // Control characters and spaces have no place in an address; a leading '-' cannot occur after a scheme.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool Browser::Open(std::string_view url) {
    Poll();
    if (!IsAllowed(url)) {
        Log::Write(LogLevel::Warning,
                   fmt::format("not opened in the browser: \"{}\" is not a web or mail address", url));
        return false;
    }
    return Spawn(std::string(url));
}

bool Browser::OpenFile(const std::filesystem::path& file) {
    Poll();
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    if (!file.is_absolute() || !std::filesystem::is_regular_file(file, error)) {
        Log::Write(LogLevel::Warning, fmt::format("not opened in the browser: \"{}\" is no file", file.string()));
        return false;
    }
    // Every byte but the unreserved ones and the separators is escaped, so the address is one plain argument.
    std::string address = "file://";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            address += static_cast<char>(c);
        else
            address += fmt::format("%{:02X}", c);
    }
    return Spawn(std::move(address));
}

bool Browser::Spawn(std::string address) {
    char* argv[] = {_opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // Returns the error number directly rather than through errno. Success means the process
    // started, not that a page opened.
    const int failed = posix_spawnp(&child, _opener.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Write(LogLevel::Warning,
                   fmt::format("cannot start {} to open an address: {}", _opener, std::strerror(failed)));
        return false;
    }
    _children.push_back(child);
    return true;
}

void Browser::Poll() {
    std::erase_if(_children, [](int child) {
        int status = 0;
        // Zero means still running. The id once reaped, or -1 when there is nothing to wait for,
        // both remove the entry, so an id is not waited for again after it could be reused.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

} // namespace engine
