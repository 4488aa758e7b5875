/*
 * Forwards a vibration request to the host's callback, if one is set.
 */
#include "shell/base/VibrateManager.h"

namespace JX::Shell {

void VibrateManager::Vibrate() {
    if (_device) _device();
}

} // namespace JX::Shell
