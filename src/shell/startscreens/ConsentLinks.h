#pragma once

#include <map>
#include <string>

namespace JX::Shell {

/// Opens the terms and privacy pages that the consent pages link to. A page's address is a web address, or the
/// resource path of a page shipped with the game, which opens from the content folder.
class ConsentLinks {
public:
    static constexpr const char* Terms = "Terms";
    static constexpr const char* Privacy = "Privacy";

    // Addresses that the settings give by link id, in place of those the scene names.
    static inline std::map<std::string, std::string> Overrides;

    // "Terms" and "Privacy" open their page; any other id does nothing.
    static void Open(const std::string& linkId, const std::string& termsAddress, const std::string& privacyAddress);
    // The address that the browser is given; empty when a shipped page is missing.
    static std::string Resolve(const std::string& address);
};

} // namespace JX::Shell
