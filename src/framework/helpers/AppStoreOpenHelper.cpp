/*
 * Opens a store page by joining a configured address and an id, after checking the platform flag
 * and that the address is set. The app has to fill Config before the first attempt, since an empty
 * address only logs a warning and returns false.
 */
#include "framework/helpers/AppStoreOpenHelper.h"

#include "engine/core/Log.h"
#include "engine/net/Network.h"

namespace QV::Brel::Core {

namespace {
bool OpenPage(const std::string& address, std::string_view id, std::string_view setting) {
    if (address.empty()) {
        engine::Log::Warning("The store page cannot open: {} is not set", setting);
        return false;
    }
    return engine::Network::Main().Browser.Open(address + std::string(id));
}
} // namespace

AppStoreOpenHelper::Settings& AppStoreOpenHelper::Config() {
    // Made on the first call and shared by later ones, so changes through the returned reference
    // reach both openers.
    static Settings settings;
    return settings;
}

bool AppStoreOpenHelper::TryOpenGooglePlayStorePage(std::string_view packageName) {
    if (!Config().IsAndroid) return false;
    return OpenPage(Config().GooglePlayPageAddress, packageName, "GooglePlayPageAddress");
}

bool AppStoreOpenHelper::TryOpenAppstore(std::string_view packageName) {
    if (!Config().IsApple) return false;
    return OpenPage(Config().AppStorePageAddress, packageName, "AppStorePageAddress");
}

} // namespace QV::Brel::Core
