/*
 * Pairs a device kind with the backend that does the work: the three factories choose the backend,
 * and the other methods forward to it. A default output that cannot be opened falls back to the
 * silent backend with a notice, while a loopback that cannot be opened is an error.
 */
#include "engine/audio/AudioDevice.h"

#include <stdexcept>

#include "engine/audio/AudioLog.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/audio/SilentBackend.h"

namespace engine {

AudioDevice::AudioDevice(AudioDeviceKind kind, std::shared_ptr<AudioBackend> backend)
    : _kind(kind), _backend(std::move(backend)) {}

AudioDevice AudioDevice::OpenDefault() {
    if (std::shared_ptr<AudioBackend> backend = OpenDefaultBackend())
        return AudioDevice(AudioDeviceKind::Speakers, std::move(backend));
    AudioNotice("no sound device; the game runs silently");
    return OpenSilent();
}

AudioDevice AudioDevice::OpenLoopback(int sampleRate) {
    std::shared_ptr<AudioBackend> backend = OpenLoopbackBackend(sampleRate);
    if (!backend) throw std::runtime_error("audio: cannot open a loopback device");
    return AudioDevice(AudioDeviceKind::Loopback, std::move(backend));
}

AudioDevice AudioDevice::OpenSilent() {
    return AudioDevice(AudioDeviceKind::Silent, std::make_shared<SilentBackend>());
}

int AudioDevice::SampleRate() const {
    return _backend->SampleRate();
}

bool AudioDevice::HasLowPass() const {
    return _backend->HasLowPass();
}

void AudioDevice::Render(std::span<float> stereo) {
    // The backend's answer decides the throw, not _kind: false means it did not render.
    if (!_backend->Render(stereo)) throw std::logic_error("audio: only a loopback device renders into memory");
}

} // namespace engine
