#pragma once

#include <functional>

namespace JX::Shell {

/// The device's vibration. A desktop has no motor: there the call does nothing unless the host gives one.
class VibrateManager {
public:
    // One default-length vibration, whatever the player's vibration setting says; callers check it.
    static void Vibrate();
    // The host's vibration motor; an empty one means the device has none.
    static void SetDevice(std::function<void()> vibrate) { _device = std::move(vibrate); }

private:
    static inline std::function<void()> _device;
};

} // namespace JX::Shell
