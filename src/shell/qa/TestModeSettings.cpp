/*
 * Keeps the one settings object, made on the first call and handed out by reference, so changes
 * reach all later readers.
 */
#include "shell/qa/TestModeSettings.h"

namespace JX::Shell {

TestModeSettings& TestModeSettings::Current() {
    static TestModeSettings settings;
    return settings;
}

} // namespace JX::Shell
