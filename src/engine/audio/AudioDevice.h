#pragma once

#include <memory>
#include <span>

namespace engine {

class AudioBackend;

enum class AudioDeviceKind {
    // The system's sound output.
    Speakers,
    // Mixes into memory when asked, for tests that measure what would be heard.
    Loopback,
    // No output at all: everything works and nothing is heard.
    Silent,
};

/// The sound output that voices play on. Without a sound device the game runs silently rather than failing.
class AudioDevice {
public:
    // The default output, or a silent device (said once) when there is none.
    static AudioDevice OpenDefault();
    // Throws when the library cannot mix into memory.
    static AudioDevice OpenLoopback(int sampleRate = 44100);
    static AudioDevice OpenSilent();

    AudioDeviceKind Kind() const { return _kind; }
    // Frames a second of the output; 0 when silent.
    int SampleRate() const;
    // False when the output cannot filter, in which case low-pass settings are ignored.
    bool HasLowPass() const;

    // Mixes the next frames into interleaved stereo (left, right, left, ...). Loopback only; others throw.
    void Render(std::span<float> stereo);

    // What voices keep alive, so a device outlives every voice made on it.
    const std::shared_ptr<AudioBackend>& Backend() const { return _backend; }

private:
    AudioDevice(AudioDeviceKind kind, std::shared_ptr<AudioBackend> backend);

    AudioDeviceKind _kind;
    std::shared_ptr<AudioBackend> _backend;
};

} // namespace engine
