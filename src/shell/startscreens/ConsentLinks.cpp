/*
 * Turns a link id into an address and opens it in the browser. Open chooses between an override
 * and the caller's address, and Resolve makes that choice into a web or file address.
 */
#include "shell/startscreens/ConsentLinks.h"

#include "engine/assets/Content.h"
#include "engine/net/Network.h"
#include "scene/kernel/GameLogger.h"

namespace JX::Shell {

std::string ConsentLinks::Resolve(const std::string& address) {
    if (address.starts_with("https://") || address.starts_with("http://")) return address;
    // Shipped pages are found through the content index only, like every other resource path.
    if (auto file = engine::Content::Find(address, "html")) return "file://" + file->string();
    return {};
}

void ConsentLinks::Open(const std::string& linkId, const std::string& termsAddress, const std::string& privacyAddress) {
    if (linkId != Terms && linkId != Privacy) return;
    // An override wins even if its page cannot be found; the caller's address is not tried
    // afterwards.
    auto found = Overrides.find(linkId);
    const std::string& chosen =
        found != Overrides.end() ? found->second : (linkId == Terms ? termsAddress : privacyAddress);
    std::string address = Resolve(chosen);
    if (address.empty()) {
        QV::Brel::Core::GameLogger::LogError("ConsentLinks", "No page for " + linkId + " at " + chosen);
        return;
    }
    engine::Network::Main().Browser.Open(address);
}

} // namespace JX::Shell
