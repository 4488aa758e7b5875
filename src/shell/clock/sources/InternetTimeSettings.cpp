/*
 * Hands out one settings object, built on the first call and shared by reference.
 */
#include "shell/clock/sources/InternetTimeSettings.h"

namespace JX::Shell {

InternetTimeSettings& InternetTimeSettings::Current() {
    static InternetTimeSettings settings;
    return settings;
}

} // namespace JX::Shell
