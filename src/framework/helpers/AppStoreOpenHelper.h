#pragma once

#include <string>
#include <string_view>

namespace QV::Brel::Core {

/// Opens the game's page in the device's app store.
class AppStoreOpenHelper {
public:
    /// Set by the app from its options and configuration; the addresses have no default.
    struct Settings {
        // The address up to the package name or app id, which is appended as it is.
        std::string GooglePlayPageAddress;
        std::string AppStorePageAddress;
        bool IsAndroid = true;
        bool IsApple = false;
    };
    static Settings& Config();

    // On Android only; false when nothing was opened.
    static bool TryOpenGooglePlayStorePage(std::string_view packageName);
    // On the Apple platforms only; false when nothing was opened.
    static bool TryOpenAppstore(std::string_view packageName);
};

} // namespace QV::Brel::Core
