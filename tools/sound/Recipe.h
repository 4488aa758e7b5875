#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// Seconds, apart from the sustain level (0 to 1).
struct Envelope {
    float Attack = 0.005f;
    float Decay = 0.1f;
    float Sustain = 0.7f;
    float Release = 0.05f;
};

struct Vibrato {
    float RateHz = 5.0f;
    float DepthCents = 0.0f;
};

struct Note {
    // Several pitches make a chord.
    std::vector<float> Hz;
    // When set, each pitch glides to this many times itself over the note's length.
    std::optional<float> SweepRatio;
    float StartBeat = 0.0f;
    float LengthBeats = 1.0f;
    float GainDb = 0.0f;
};

struct Voice {
    std::string Name;
    sound::Wave Wave = Wave::Sine;
    sound::Envelope Envelope;
    std::optional<float> LowPassHz;
    sound::Vibrato Vibrato;
    float GainDb = 0.0f;
    // -1 is left, 1 right; only a stereo sound pans.
    float Pan = 0.0f;
    std::vector<Note> Notes;
};

/// A sound written as a few instruments and their notes, which the renderer turns into samples.
struct Recipe {
    float Tempo = 60.0f;
    int Channels = 1;
    // The peak of the result in dB below full scale.
    float LevelDb = -1.0f;
    // A music loop's length in beats; its tail is wrapped into its head so that it repeats without a seam.
    std::optional<float> LoopBeats;
    std::vector<Voice> Voices;

    float SecondsPerBeat() const { return 60.0f / Tempo; }
};

/// A recipe that cannot be read; the message names the file and the place in it.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a recipe from JSON with comments; `file` names it in errors.
Recipe ParseRecipe(std::string_view text, std::string_view file);
Recipe LoadRecipe(const std::string& path);

// "A4" is 440 Hz; sharps and flats as "C#5" and "Bb3". Empty when the name is not a pitch.
std::optional<float> PitchHz(std::string_view name);

} // namespace sound
