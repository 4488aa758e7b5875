/*
 * Turns the JSON text of a sound recipe into a Recipe, checking types, ranges and member names on
 * the way. LoadRecipe reads a file and hands it to ParseRecipe, which walks down through
 * ReadVoice, ReadNote and ReadPitch, with PitchHz turning note names into hertz. Each step
 * receives a Reader, a view of one JSON value that knows its path from the root, so a failed check
 * throws a RecipeError naming the file and the spot. The loop length is read before the voices,
 * because their notes are checked against it.
 */
#include "sound/Recipe.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sound {

namespace {

using Json = nlohmann::ordered_json;

/// A place in the recipe being read, so that every complaint says where.
class Reader {
public:
    Reader(std::string_view file, const Json& value, std::string pointer)
        : _file(file), _value(value), _pointer(std::move(pointer)) {}

    [[noreturn]] void Fail(std::string_view why) const {
        // The root has an empty pointer, shown as "/".
        throw RecipeError(fmt::format("{}: {}: {}", _file, _pointer.empty() ? "/" : _pointer, why));
    }

    const Json& Value() const { return _value; }

    // Steps into a member and extends the path as a JSON Pointer, where "~" and "/" inside a key
    // must be escaped: key "a/b" under the root gives "/a~1b". The member must exist, otherwise
    // the library throws its own exception instead of a RecipeError, so callers ask Has first.
    Reader At(std::string_view key) const {
        std::string escaped;
        for (char c : key) {
            if (c == '~')
                escaped += "~0";
            else if (c == '/')
                escaped += "~1";
            else
                escaped += c;
        }
        return Reader(_file, _value.at(std::string(key)), _pointer + "/" + escaped);
    }
    Reader At(std::size_t index) const {
        return Reader(_file, _value.at(index), fmt::format("{}/{}", _pointer, index));
    }
    bool Has(std::string_view key) const { return _value.contains(std::string(key)); }

    // Strict: a misspelt member would otherwise be silently ignored.
    void Allow(std::initializer_list<std::string_view> known) const {
        // Readers of objects call this first, so the keyed lookups that follow know they have an
        // object.
        if (!_value.is_object()) Fail("expected an object");
        for (const auto& [key, member] : _value.items()) {
            bool found = false;
            for (std::string_view name : known)
                found = found || key == name;
            // Fails at the member itself rather than its parent, so the path ends in the misspelt
            // key.
            if (!found) At(key).Fail(fmt::format("unknown member \"{}\"", key));
        }
    }

    float Number(float min, float max) const {
        if (!_value.is_number()) Fail("expected a number");
        double value = _value.get<double>();
        // Written as a negated inside test so that a NaN would fail too. The comparison is done in
        // double, before narrowing to float.
        if (!(value >= min && value <= max)) Fail(fmt::format("{} is outside {} to {}", value, min, max));
        return static_cast<float>(value);
    }

    // The fallback is used only when the key is absent and is not range checked; a member that is
    // present with the wrong type still fails.
    float NumberOr(std::string_view key, float fallback, float min, float max) const {
        return Has(key) ? At(key).Number(min, max) : fallback;
    }

    std::string String() const {
        if (!_value.is_string()) Fail("expected a string");
        return _value.get<std::string>();
    }

private:
    std::string_view _file;
    // A reference, not a copy: the parsed document must outlive each Reader made from it.
    const Json& _value;
    std::string _pointer;
};

Wave ReadWave(const Reader& at) {
    std::string name = at.String();
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    // Fail never returns, so no value is needed after it.
    at.Fail(fmt::format("unknown wave \"{}\" (sine, triangle, square, saw or noise)", name));
}

float ReadOnePitch(const Reader& at) {
    if (at.Value().is_number()) return at.Number(20.0f, 20000.0f);
    if (!at.Value().is_string()) at.Fail("expected a pitch: a name like \"C5\" or hertz");
    std::string name = at.String();
    std::optional<float> hz = PitchHz(name);
    if (!hz) at.Fail(fmt::format("\"{}\" is not a pitch (a name like \"C5\" or \"F#3\", or hertz)", name));
    return *hz;
}

// A lone pitch becomes a list of one and an array becomes a chord, so later code handles only
// lists. Chords don't nest, since ReadOnePitch accepts just a number or a string.
std::vector<float> ReadPitch(const Reader& at) {
    std::vector<float> pitches;
    if (!at.Value().is_array()) {
        pitches.push_back(ReadOnePitch(at));
        return pitches;
    }
    if (at.Value().empty()) at.Fail("a chord needs at least one pitch");
    for (std::size_t i = 0; i < at.Value().size(); ++i)
        pitches.push_back(ReadOnePitch(at.At(i)));
    return pitches;
}

// Takes a short form and a long one. ["C5", 2, 0.5] starts at beat 2 and lasts half a beat, with
// no glide and the default gain; an object can set those as well.
Note ReadNote(const Reader& at) {
    Note note;
    if (at.Value().is_array()) {
        if (at.Value().size() != 3) at.Fail("a note is [pitch, start beat, length in beats]");
        note.Hz = ReadPitch(at.At(std::size_t{0}));
        note.StartBeat = at.At(1).Number(0.0f, 100000.0f);
        note.LengthBeats = at.At(2).Number(0.001f, 10000.0f);
        return note;
    }
    at.Allow({"pitch", "to", "start", "length", "gain"});
    if (!at.Has("pitch")) at.Fail("a note needs a pitch");
    note.Hz = ReadPitch(at.At("pitch"));
    if (at.Has("to")) {
        if (note.Hz.size() != 1) at.At("to").Fail("only a single pitch can glide");
        // Stored as a ratio, not a target pitch: from "A4" to "A5" is 880 / 440 = 2, and a falling
        // glide is below 1. The ratio is taken from the first pitch, hence the single pitch rule
        // above.
        note.SweepRatio = ReadOnePitch(at.At("to")) / note.Hz[0];
    }
    note.StartBeat = at.NumberOr("start", 0.0f, 0.0f, 100000.0f);
    note.LengthBeats = at.NumberOr("length", 1.0f, 0.001f, 10000.0f);
    note.GainDb = at.NumberOr("gain", 0.0f, -80.0f, 24.0f);
    return note;
}

Voice ReadVoice(const Reader& at, std::string name, std::optional<float> loop) {
    at.Allow({"wave", "envelope", "lowpass", "vibrato", "gain", "pan", "notes", "repeat"});
    Voice voice;
    voice.Name = std::move(name);
    if (!at.Has("wave")) at.Fail("a voice needs a wave");
    voice.Wave = ReadWave(at.At("wave"));
    if (at.Has("envelope")) {
        Reader envelope = at.At("envelope");
        envelope.Allow({"attack", "decay", "sustain", "release"});
        // The fallbacks are the values the voice was built with, so an envelope may name only the
        // parts it changes.
        voice.Envelope.Attack = envelope.NumberOr("attack", voice.Envelope.Attack, 0.0f, 60.0f);
        voice.Envelope.Decay = envelope.NumberOr("decay", voice.Envelope.Decay, 0.0f, 60.0f);
        voice.Envelope.Sustain = envelope.NumberOr("sustain", voice.Envelope.Sustain, 0.0f, 1.0f);
        voice.Envelope.Release = envelope.NumberOr("release", voice.Envelope.Release, 0.0f, 60.0f);
    }
    if (at.Has("lowpass")) voice.LowPassHz = at.At("lowpass").Number(20.0f, 20000.0f);
    if (at.Has("vibrato")) {
        Reader vibrato = at.At("vibrato");
        vibrato.Allow({"rate", "depth"});
        voice.Vibrato.RateHz = vibrato.NumberOr("rate", voice.Vibrato.RateHz, 0.0f, 50.0f);
        voice.Vibrato.DepthCents = vibrato.NumberOr("depth", voice.Vibrato.DepthCents, 0.0f, 1200.0f);
    }
    voice.GainDb = at.NumberOr("gain", 0.0f, -80.0f, 24.0f);
    voice.Pan = at.NumberOr("pan", 0.0f, -1.0f, 1.0f);
    if (!at.Has("notes")) at.Fail("a voice needs notes");
    Reader notes = at.At("notes");
    if (!notes.Value().is_array() || notes.Value().empty()) notes.Fail("expected a list of notes");
    // A note that starts past a loop's end would sound in the wrong place once wrapped round.
    auto outside = [&](const Note& note) { return loop && note.StartBeat >= *loop; };
    // Only the start is checked against the loop. A note may ring on past the end, as the renderer
    // wraps that tail into the head.
    for (std::size_t i = 0; i < notes.Value().size(); ++i) {
        voice.Notes.push_back(ReadNote(notes.At(i)));
        if (outside(voice.Notes.back()))
            notes.At(i).Fail(
                fmt::format("starts at beat {}, past the loop's {} beats", voice.Notes.back().StartBeat, *loop));
    }
    if (at.Has("repeat")) {
        // Plays the notes again and again, each time this many beats later: a bass line or chords under a tune.
        Reader repeat = at.At("repeat");
        repeat.Allow({"times", "every"});
        if (!repeat.Has("times") || !repeat.Has("every")) repeat.Fail("a repeat needs \"times\" and \"every\"");
        float times = repeat.At("times").Number(1.0f, 1000.0f);
        if (times != std::floor(times)) repeat.At("times").Fail("expected a whole number");
        float every = repeat.At("every").Number(0.001f, 10000.0f);
        // Fixed before anything is appended, so that only the original notes are copied and the
        // inner loop ends.
        std::size_t once = voice.Notes.size();
        // The notes as written are the first playing, so counting starts at 1 and "times" of 1
        // adds nothing. With times 3 and every 4, a note at beat 1 also plays at beats 5 and 9.
        for (int time = 1; time < static_cast<int>(times); ++time)
            for (std::size_t i = 0; i < once; ++i) {
                // Copied out by value, because push_back may move the vector's storage.
                Note again = voice.Notes[i];
                again.StartBeat += every * static_cast<float>(time);
                if (outside(again))
                    repeat.Fail(fmt::format("repeat {} starts a note at beat {}, past the loop's {} beats", time + 1,
                                            again.StartBeat, *loop));
                voice.Notes.push_back(again);
            }
    }
    return voice;
}

// "line 3, column 7" for a byte offset, as editors count.
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {}, column {}", line, column);
}

} // namespace

std::optional<float> PitchHz(std::string_view name) {
    static constexpr int Steps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G, from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    // Semitones above the C of the written octave. An accidental may take this to -1 or 12, and
    // the sum below carries it into the neighbouring octave: "Cb4" equals "B3".
    int semitone = Steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    } else if (name[at] == 'b') {
        --semitone;
        ++at;
    }
    std::string_view octave = name.substr(at);
    bool negative = !octave.empty() && octave[0] == '-';
    if (negative) octave.remove_prefix(1);
    // Exactly one digit must remain, so "C#", "C10" and "A4x" are all refused.
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '9') return std::nullopt;
    int number = (octave[0] - '0') * (negative ? -1 : 1);
    // MIDI numbering, in which C4 is 60 and A4 is 12 * 5 + 9 = 69, the 440 Hz reference. "C#5" is
    // 73, four semitones above it, or about 554.4 Hz.
    int midi = 12 * (number + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

Recipe ParseRecipe(std::string_view text, std::string_view file) {
    Json json;
    try {
        // The flags after the null callback turn on exceptions and the skipping of comments.
        json = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        // The library's own message repeats the offset in its own words; keep only the reason.
        std::string what = error.what();
        std::size_t reason = what.find("syntax error");
        // The library counts bytes from 1, while LineAndColumn wants an offset from 0; a zero is
        // kept as it is so the subtraction cannot wrap.
        throw RecipeError(fmt::format("{}: {}: {}", file, LineAndColumn(text, error.byte == 0 ? 0 : error.byte - 1),
                                      reason == std::string::npos ? what : what.substr(reason)));
    }
    Reader root(file, json, "");
    root.Allow({"tempo", "channels", "level", "loop", "voices"});
    Recipe recipe;
    recipe.Tempo = root.NumberOr("tempo", recipe.Tempo, 1.0f, 1000.0f);
    if (root.Has("channels")) {
        float channels = root.At("channels").Number(1.0f, 2.0f);
        // The range check alone would let 1.5 through.
        if (channels != 1.0f && channels != 2.0f) root.At("channels").Fail("a sound has 1 or 2 channels");
        recipe.Channels = static_cast<int>(channels);
    }
    recipe.LevelDb = root.NumberOr("level", recipe.LevelDb, -60.0f, -0.1f);
    if (root.Has("loop")) recipe.LoopBeats = root.At("loop").Number(0.001f, 100000.0f);
    if (!root.Has("voices")) root.Fail("a recipe needs voices");
    Reader voices = root.At("voices");
    if (!voices.Value().is_object() || voices.Value().empty()) voices.Fail("expected voices by name");
    // The ordered JSON type keeps voices in the order written. The renderer hands out noise seeds
    // in that order, so reordering voices can change how noise comes out.
    for (const auto& [name, voice] : voices.Value().items())
        recipe.Voices.push_back(ReadVoice(voices.At(name), name, recipe.LoopBeats));
    return recipe;
}

Recipe LoadRecipe(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Binary mode keeps the bytes as they are on disk, so error offsets match the file. An empty
    // file opens normally and then fails in the parser.
    if (!file) throw RecipeError(fmt::format("{}: cannot open", path));
    std::stringstream text;
    text << file.rdbuf();
    return ParseRecipe(text.str(), path);
}

} // namespace sound
