#include "shell/clock/sources/InternetTimeSettings.h"

namespace JX::GameClock {

InternetTimeSettings& InternetTimeSettings::Current() {
    static InternetTimeSettings settings;
    return settings;
}

} // namespace JX::GameClock
