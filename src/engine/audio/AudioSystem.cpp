/*
 * Hands out the attached device, or else one silent device, made when first needed and kept from
 * then on.
 */
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
AudioDevice* attached = nullptr;
} // namespace

AudioDevice& AudioSystem::Device() {
    if (attached) return *attached;
    static AudioDevice silent = AudioDevice::OpenSilent();
    return silent;
}

void AudioSystem::Attach(AudioDevice* device) {
    attached = device;
}

} // namespace engine
