#include "sound/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace sound {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
// Shorter fades than these are heard as clicks.
constexpr float ShortestAttack = 0.003f;
constexpr float ShortestRelease = 0.008f;
// Vibrato grows in over this long, as a player's would.
constexpr float VibratoOnset = 0.3f;
// Below hearing: removing it takes out any offset without touching the sound.
constexpr float OffsetCutoffHz = 15.0f;

// Small, fast and the same on every machine, so a recipe always renders to the same file.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

// Rounds off the corner of a stepped wave within a sample of its jump, which keeps high notes from aliasing.
float Blep(float phase, float step) {
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

// Every wave starts at zero, so a note begins without a step.
float Oscillate(Wave wave, float phase, float step, Noise& noise) {
    switch (wave) {
    case Wave::Sine: return std::sin(TwoPi * phase);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(Wrap(phase + 0.25f) - 0.5f);
    case Wave::Square: return (phase < 0.5f ? 1.0f : -1.0f) + Blep(phase, step) - Blep(Wrap(phase + 0.5f), step);
    case Wave::Saw: {
        float shifted = Wrap(phase + 0.5f);
        return 2.0f * shifted - 1.0f - Blep(shifted, step);
    }
    case Wave::Noise: return noise.Next();
    }
    return 0.0f;
}

float Level(const Envelope& envelope, float attack, float t) {
    if (t < attack) return t / attack;
    t -= attack;
    if (t < envelope.Decay) return 1.0f - (1.0f - envelope.Sustain) * t / envelope.Decay;
    return envelope.Sustain;
}

float OnePoleCoefficient(float cutoffHz, int sampleRate) {
    return 1.0f - std::exp(-TwoPi * std::min(cutoffHz, 0.45f * static_cast<float>(sampleRate)) /
                           static_cast<float>(sampleRate));
}

// Two one-pole stages: a gentle slope that never rings.
struct LowPass {
    float A = 1.0f;
    float First = 0.0f;
    float Second = 0.0f;
    float Run(float x) {
        First += A * (x - First);
        Second += A * (First - Second);
        return Second;
    }
};

float DbToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Adds one pitch of a note into the mix, which is interleaved with `channels` channels.
void RenderTone(const Voice& voice, const Note& note, float hz, std::uint32_t seed, float secondsPerBeat,
                int sampleRate, int channels, std::vector<float>& mix) {
    const Envelope& envelope = voice.Envelope;
    float attack = std::max(envelope.Attack, ShortestAttack);
    float release = std::max(envelope.Release, ShortestRelease);
    float gate = note.LengthBeats * secondsPerBeat;
    float rate = static_cast<float>(sampleRate);
    auto start = static_cast<std::size_t>(std::llround(note.StartBeat * secondsPerBeat * rate));
    auto frames = static_cast<std::size_t>(std::ceil((gate + release) * rate));
    std::size_t needed = (start + frames) * static_cast<std::size_t>(channels);
    if (mix.size() < needed) mix.resize(needed, 0.0f);

    float gain = DbToGain(voice.GainDb + note.GainDb);
    float left = 1.0f;
    float right = 0.0f;
    if (channels == 2) {
        float angle = (voice.Pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
        left = std::cos(angle);
        right = std::sin(angle);
    }
    LowPass filter;
    if (voice.LowPassHz) filter.A = OnePoleCoefficient(*voice.LowPassHz, sampleRate);
    LowPass colour;
    Noise noise(seed);
    float released = Level(envelope, attack, gate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / rate;
        float frequency = hz;
        if (note.SweepRatio) frequency *= std::pow(*note.SweepRatio, std::min(t, gate) / gate);
        if (voice.Vibrato.DepthCents > 0.0f) {
            float depth = voice.Vibrato.DepthCents * std::min(1.0f, t / VibratoOnset);
            frequency *= std::pow(2.0f, depth / 1200.0f * std::sin(TwoPi * voice.Vibrato.RateHz * t));
        }
        float step = std::min(frequency / rate, 0.5f);
        float x = Oscillate(voice.Wave, phase, step, noise);
        // Noise has no pitch of its own: the note's pitch colours it, as where its brightness fades.
        if (voice.Wave == Wave::Noise) {
            colour.A = OnePoleCoefficient(frequency, sampleRate);
            x = colour.Run(x);
        }
        phase = Wrap(phase + step);
        if (voice.LowPassHz) x = filter.Run(x);
        float level = t < gate ? Level(envelope, attack, t) : released * std::max(0.0f, 1.0f - (t - gate) / release);
        float y = x * level * gain;
        std::size_t at = (start + i) * static_cast<std::size_t>(channels);
        if (channels == 1) {
            mix[at] += y;
        } else {
            mix[at] += y * left;
            mix[at + 1] += y * right;
        }
    }
}

// Takes out any offset from zero. A loop is run twice so that the filter enters the seam as it leaves it.
void RemoveOffset(std::vector<float>& mix, int channels, int sampleRate, bool loop) {
    float r = 1.0f - TwoPi * OffsetCutoffHz / static_cast<float>(sampleRate);
    std::size_t frames = mix.size() / static_cast<std::size_t>(channels);
    for (int channel = 0; channel < channels; ++channel) {
        float previousIn = 0.0f;
        float previousOut = 0.0f;
        for (int pass = loop ? 0 : 1; pass < 2; ++pass)
            for (std::size_t i = 0; i < frames; ++i) {
                float& sample = mix[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel)];
                float out = sample - previousIn + r * previousOut;
                previousIn = sample;
                previousOut = out;
                if (pass == 1) sample = out;
            }
    }
}

} // namespace

Rendered Render(const Recipe& recipe, int sampleRate) {
    const int channels = recipe.Channels;
    const float secondsPerBeat = recipe.SecondsPerBeat();
    std::vector<float> mix;
    std::uint32_t seed = 1;
    for (const Voice& voice : recipe.Voices)
        for (const Note& note : voice.Notes)
            for (float hz : note.Hz)
                RenderTone(voice, note, hz, seed++, secondsPerBeat, sampleRate, channels, mix);

    const auto perFrame = static_cast<std::size_t>(channels);
    if (recipe.LoopBeats) {
        auto frames =
            static_cast<std::size_t>(std::llround(*recipe.LoopBeats * secondsPerBeat * static_cast<float>(sampleRate)));
        std::size_t length = frames * perFrame;
        // What rings on past the end sounds again at the start, as it will when the loop comes round.
        for (std::size_t i = length; i < mix.size(); ++i)
            mix[i % length] += mix[i];
        mix.resize(length, 0.0f);
    } else {
        // A little silence after the last release, so the offset filter settles before the end.
        mix.resize(mix.size() + perFrame * static_cast<std::size_t>(sampleRate / 50), 0.0f);
    }
    RemoveOffset(mix, channels, sampleRate, recipe.LoopBeats.has_value());

    float peak = 0.0f;
    for (float sample : mix)
        peak = std::max(peak, std::fabs(sample));
    if (!(peak > 0.0f)) throw std::runtime_error("the recipe makes no sound");
    float scale = DbToGain(recipe.LevelDb) / peak;

    Rendered rendered;
    rendered.Channels = channels;
    rendered.SampleRate = sampleRate;
    rendered.Samples.reserve(mix.size());
    for (float sample : mix)
        rendered.Samples.push_back(
            static_cast<std::int16_t>(std::clamp(std::lround(sample * scale * 32767.0f), -32767l, 32767l)));
    return rendered;
}

} // namespace sound
