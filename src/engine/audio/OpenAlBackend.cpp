#include "engine/audio/OpenAlBackend.h"

// The loopback calls are declared only on request.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"

namespace engine {

namespace {

// A sounding voice cut off between two samples clicks. Stopped, it is brought to silence first: the library ramps a
// change of gain over its next mix, and the source stops once that mix is surely done.
constexpr std::chrono::milliseconds StopFade{50};

/// Voices as OpenAL sources on one device and context, with clips uploaded once into shared buffers.
class OpenAlBackend final : public AudioBackend {
public:
    OpenAlBackend(ALCdevice* device, ALCcontext* context, bool loopback)
        : _device(device), _context(context), _loopback(loopback) {
        Use();
        ALCint rate = 0;
        alcGetIntegerv(_device, ALC_FREQUENCY, 1, &rate);
        _sampleRate = rate;
        _directChannels = alIsExtensionPresent("AL_SOFT_direct_channels");
        if (alcIsExtensionPresent(_device, "ALC_EXT_EFX")) {
            _genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
            _deleteFilters = reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
            _filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
            _filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        }
        static bool told = false;
        if (!HasLowPass() && !std::exchange(told, true))
            AudioNotice("the sound device has no filters; low-pass settings are ignored");
    }

    ~OpenAlBackend() override {
        Use();
        for (auto& [id, voice] : _voices)
            Release(id, voice);
        for (auto& [clip, cached] : _buffers)
            alDeleteBuffers(1, &cached.Buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::uint32_t CreateVoice() override {
        Use();
        Voice voice;
        alGenSources(1, &voice.Source);
        if (alGetError() != AL_NO_ERROR) throw std::runtime_error("audio: the device cannot make another voice");
        // Game sounds are flat: heard at the listener, never faded by distance.
        alSourcei(voice.Source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(voice.Source, AL_POSITION, 0.0f, 0.0f, 0.0f);
        alSourcef(voice.Source, AL_ROLLOFF_FACTOR, 0.0f);
        if (_directChannels) alSourcei(voice.Source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        if (HasLowPass()) {
            _genFilters(1, &voice.Filter);
            _filteri(voice.Filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        }
        std::uint32_t id = _next++;
        _voices.emplace(id, voice);
        return id;
    }

    void DestroyVoice(std::uint32_t id) override {
        Use();
        auto found = _voices.find(id);
        if (found == _voices.end()) return;
        Release(id, found->second);
        _voices.erase(found);
    }

    void SetClip(std::uint32_t id, std::shared_ptr<const AudioClip> clip) override {
        Use();
        Voice& voice = Get(id);
        FinishFade(voice);
        alSourceStop(voice.Source);
        alSourcei(voice.Source, AL_BUFFER, 0);
        voice.Clip = std::move(clip);
        if (voice.Clip) alSourcei(voice.Source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.Clip)));
    }

    void Play(std::uint32_t id) override {
        Use();
        Voice& voice = Get(id);
        FinishFade(voice);
        if (voice.Clip) alSourcePlay(voice.Source);
    }
    void Pause(std::uint32_t id) override {
        Use();
        if (State(id) == VoiceState::Playing) alSourcePause(Get(id).Source);
    }
    void Stop(std::uint32_t id) override {
        Use();
        Voice& voice = Get(id);
        if (voice.FadingSince) return;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            alSourceStop(voice.Source);
            return;
        }
        alSourcef(voice.Source, AL_GAIN, 0.0f);
        voice.FadingSince = std::chrono::steady_clock::now();
    }

    VoiceState State(std::uint32_t id) override {
        Use();
        // Fading out, it is stopped for everyone who asks.
        if (Get(id).FadingSince) return VoiceState::Stopped;
        ALint state = AL_STOPPED;
        alGetSourcei(Get(id).Source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return VoiceState::Playing;
        if (state == AL_PAUSED) return VoiceState::Paused;
        return VoiceState::Stopped;
    }

    void SetGain(std::uint32_t id, float gain) override {
        Use();
        Voice& voice = Get(id);
        voice.Gain = gain;
        if (!voice.FadingSince) alSourcef(voice.Source, AL_GAIN, gain);
    }

    void SetHighBandGain(std::uint32_t id, float gain) override {
        if (!HasLowPass()) return;
        Use();
        Voice& voice = Get(id);
        _filterf(voice.Filter, AL_LOWPASS_GAIN, 1.0f);
        _filterf(voice.Filter, AL_LOWPASS_GAINHF, gain);
        // A source copies its filter when it is attached, so a change needs attaching again.
        alSourcei(voice.Source, AL_DIRECT_FILTER, gain < 1.0f ? static_cast<ALint>(voice.Filter) : AL_FILTER_NULL);
    }

    void SetPitch(std::uint32_t id, float pitch) override {
        Use();
        alSourcef(Get(id).Source, AL_PITCH, pitch);
    }
    void SetLooping(std::uint32_t id, bool loop) override {
        Use();
        alSourcei(Get(id).Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    float Time(std::uint32_t id) override {
        Use();
        ALfloat seconds = 0.0f;
        alGetSourcef(Get(id).Source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    void SetTime(std::uint32_t id, float seconds) override {
        Use();
        Voice& voice = Get(id);
        FinishFade(voice);
        if (!voice.Clip) return;
        alSourcef(voice.Source, AL_SEC_OFFSET, std::fmax(0.0f, std::fmin(seconds, voice.Clip->Length())));
    }

    int SampleRate() const override { return _sampleRate; }
    bool HasLowPass() const override { return _genFilters && _deleteFilters && _filteri && _filterf; }

    bool Render(std::span<float> stereo) override {
        if (!_loopback) return false;
        Use();
        alcRenderSamplesSOFT(_device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
        // What was fading has been mixed down to silence.
        for (auto& [id, voice] : _voices)
            FinishFade(voice);
        return true;
    }

private:
    struct Voice {
        ALuint Source = 0;
        ALuint Filter = 0;
        std::shared_ptr<const AudioClip> Clip;
        // The gain asked for, given back once a fade-out has stopped the source.
        float Gain = 1.0f;
        std::optional<std::chrono::steady_clock::time_point> FadingSince;
    };
    struct CachedBuffer {
        std::weak_ptr<const AudioClip> Clip;
        ALuint Buffer = 0;
    };

    // Several devices may be open at once (a test's loopback beside the default), and calls go to the current one.
    // Every call also stops the voices whose fade-out has had its time.
    void Use() {
        if (alcGetCurrentContext() != _context) alcMakeContextCurrent(_context);
        if (_loopback) return;
        const auto now = std::chrono::steady_clock::now();
        for (auto& [id, voice] : _voices)
            if (voice.FadingSince && now - *voice.FadingSince >= StopFade) FinishFade(voice);
    }

    void FinishFade(Voice& voice) {
        if (!voice.FadingSince) return;
        voice.FadingSince.reset();
        alSourceStop(voice.Source);
        alSourcef(voice.Source, AL_GAIN, voice.Gain);
    }

    Voice& Get(std::uint32_t id) { return _voices.at(id); }

    void Release(std::uint32_t, Voice& voice) {
        alSourceStop(voice.Source);
        alSourcei(voice.Source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.Source);
        if (voice.Filter) _deleteFilters(1, &voice.Filter);
    }

    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
        // Clips that nobody holds any more can no longer be attached to a source, so their buffers may go.
        for (auto cached = _buffers.begin(); cached != _buffers.end();) {
            if (cached->second.Clip.expired()) {
                alDeleteBuffers(1, &cached->second.Buffer);
                cached = _buffers.erase(cached);
            } else {
                ++cached;
            }
        }
        auto found = _buffers.find(clip.get());
        if (found != _buffers.end()) return found->second.Buffer;
        CachedBuffer cached{clip, 0};
        alGenBuffers(1, &cached.Buffer);
        auto samples = clip->Samples();
        alBufferData(cached.Buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
        if (alGetError() != AL_NO_ERROR)
            throw std::runtime_error(fmt::format("{}: the sound device refused the clip", clip->Name()));
        // The device keeps its own copy.
        clip->LetGo();
        _buffers.emplace(clip.get(), cached);
        return cached.Buffer;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    bool _loopback;
    int _sampleRate = 0;
    bool _directChannels = false;
    LPALGENFILTERS _genFilters = nullptr;
    LPALDELETEFILTERS _deleteFilters = nullptr;
    LPALFILTERI _filteri = nullptr;
    LPALFILTERF _filterf = nullptr;
    std::unordered_map<std::uint32_t, Voice> _voices;
    std::unordered_map<const AudioClip*, CachedBuffer> _buffers;
    std::uint32_t _next = 1;
};

} // namespace

std::unique_ptr<AudioBackend> OpenDefaultBackend() {
    // A missing sound card is normal here and gets one line of our own; the library's own complaint would repeat it.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, false);
}

std::unique_ptr<AudioBackend> OpenLoopbackBackend(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) return nullptr;
    if (!alcIsRenderFormatSupportedSOFT(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Plain stereo, no head model, so that what a test measures is the mix itself.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlBackend>(device, context, true);
}

} // namespace engine
