#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

/// Where audio components find the sound output: the device of the running game's services, or a silent one while
/// none is attached (a scene built alone in a test plays, and nothing is heard).
class AudioSystem {
public:
    static AudioDevice& Device();
    // The owner attaches its device at start and detaches it (null) before the device goes; voices made on it keep
    // its backend alive until they go too.
    static void Attach(AudioDevice* device);
};

} // namespace engine
