/*
 * Reads animation clips from JSON, checks them and shares them by path. The field descriptions
 * drive the reading, with codecs for property paths and key lists that reject bad input on the
 * spot. Parse then does what needs the whole clip: it matches each path to the kind of track it is
 * in, fills in default interpolations, builds the Curve objects and settles the length. Load keeps
 * the results in one static cache, which SetSource empties.
 */
#include "engine/animation/AnimationClip.h"

#include <unordered_map>

#include "engine/animation/AnimatedProperty.h"
#include "engine/assets/Content.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Registry.h"

namespace engine {

// Only the argument's type matters, to pick this overload; the strings are the spellings content
// uses for an interpolation.
constexpr auto Describe(CurveInterpolation) {
    return std::array{EnumName<CurveInterpolation>{CurveInterpolation::Smooth, "smooth"},
                      EnumName<CurveInterpolation>{CurveInterpolation::Linear, "linear"},
                      EnumName<CurveInterpolation>{CurveInterpolation::Step, "step"}};
}

// A path is checked against the animatable properties as it is read, so that the error names its place.
template <>
struct Codec<PropertyPath> {
    static void Write(Writer& w, const PropertyPath& v) { w.String(v.text); }
    static void Read(Reader& r, PropertyPath& v) {
        v = {};
        v.text = r.ReadString();
        // Take "Body/Arm:rotation.z": the last colon gives entity "Body/Arm", the first dot after
        // it splits "rotation" from "z", and z is the third component, so component becomes 2.
        // Without a colon the entity stays empty, meaning the animated entity itself.
        std::string_view rest = v.text;
        if (size_t colon = rest.rfind(':'); colon != std::string_view::npos) {
            v.entity = rest.substr(0, colon);
            rest.remove_prefix(colon + 1);
        }
        std::string_view component;
        if (size_t dot = rest.find('.'); dot != std::string_view::npos) {
            component = rest.substr(dot + 1);
            rest = rest.substr(0, dot);
        }
        v.property = rest;
        const AnimatedProperties::Property* property = AnimatedProperties::Find(v.property);
        // The lines below dereference property, so they count on Fail throwing rather than
        // returning.
        if (!property) r.Fail(fmt::format("\"{}\" names no animatable property", v.text));
        // A path without a component passes here with -1; Parse decides whether the property
        // allows that.
        if (!component.empty()) {
            for (size_t i = 0; i < property->components.size(); ++i)
                if (property->components[i] == component) v.component = static_cast<int>(i);
            if (v.component < 0)
                r.Fail(fmt::format("\"{}\": {} has no component \"{}\"", v.text, v.property, component));
        }
    }
};

// A key is [time, value], [time, value, in, out] or {"time", "value", "in", "out", "interpolation"}.
template <>
struct Codec<KeyList> {
    static void Write(Writer& w, const KeyList& v) {
        w.BeginArray();
        for (const Keyframe& key : v.keys) {
            w.BeginArray();
            for (float number : {key.time, key.value, key.inTangent, key.outTangent})
                w.Float(number);
            w.EndArray();
        }
        w.EndArray();
    }
    static void Read(Reader& r, KeyList& v) {
        v = {};
        r.BeginArray();
        while (r.NextElement()) {
            Keyframe key;
            // Records whether this key names its interpolation. The curve's default may come later
            // in the JSON, so the gap is filled in Parse and not here.
            bool own = false;
            if (r.Kind() == ArchiveKind::Array) {
                std::vector<float> numbers;
                Codec<std::vector<float>>::Read(r, numbers);
                // Comes before the indexing below, which needs at least two entries; three are
                // refused because tangents come as a pair.
                if (numbers.size() != 2 && numbers.size() != 4)
                    r.Fail("a key is [time, value] or [time, value, in, out]");
                key.time = numbers[0];
                key.value = numbers[1];
                if (numbers.size() == 4) {
                    key.inTangent = numbers[2];
                    key.outTangent = numbers[3];
                }
            } else {
                bool hasTime = false, hasValue = false;
                r.BeginObject();
                std::string name;
                while (r.NextKey(name)) {
                    if (name == "time")
                        key.time = static_cast<float>(r.ReadFloat()), hasTime = true;
                    else if (name == "value")
                        key.value = static_cast<float>(r.ReadFloat()), hasValue = true;
                    else if (name == "in")
                        key.inTangent = static_cast<float>(r.ReadFloat());
                    else if (name == "out")
                        key.outTangent = static_cast<float>(r.ReadFloat());
                    else if (name == "interpolation")
                        Codec<CurveInterpolation>::Read(r, key.interpolation), own = true;
                    else
                        r.Fail(fmt::format("a key has no field \"{}\"", name));
                }
                r.EndObject();
                if (!hasTime || !hasValue) r.Fail("a key needs a time and a value");
            }
            // Finiteness is tested first because a NaN time would make the order comparison below
            // false and slip through.
            if (!std::isfinite(key.time) || !std::isfinite(key.value) || key.time < 0.0f)
                r.Fail("a key's time and value are finite numbers, the time 0 or more");
            // Strictly increasing: times 0, 0.5, 0.5 fail at the third key.
            if (!v.keys.empty() && key.time <= v.keys.back().time) r.Fail("keys are in increasing time");
            // Both vectors grow together, so index k means the same key in each; Parse relies on
            // that.
            v.keys.push_back(key);
            v.ownInterpolation.push_back(own);
        }
        r.EndArray();
        if (v.keys.empty()) r.Fail("a curve needs at least one key");
    }
};

// The built curve member is left out, as Parse derives it from the keys.
void ClipCurve::Describe(Type<ClipCurve>& type) {
    type.Field("path", &ClipCurve::path)
        .Field("interpolation", &ClipCurve::interpolation)
        .Field("keys", &ClipCurve::keys);
}
void SpriteKey::Describe(Type<SpriteKey>& type) {
    type.Field("time", &SpriteKey::time).Field("sprite", &SpriteKey::sprite);
}
void SpriteTrack::Describe(Type<SpriteTrack>& type) {
    type.Field("path", &SpriteTrack::path).Field("keys", &SpriteTrack::keys);
}
void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("sprites", &AnimationClip::sprites);
}

AnimationClip AnimationClip::Parse(std::string_view json, std::string source) {
    AnimationClip clip;
    Json::ReadText(json, source, [&](Reader& reader) { Registry::Of<AnimationClip>().ReadFields(reader, &clip); });
    // Moved only after ReadText has used it; the error messages below take the name from
    // clip.source.
    clip.source = std::move(source);
    float last = 0.0f;
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        ClipCurve& curve = clip.curves[i];
        auto fail = [&](const std::string& message) {
            throw ContentError(fmt::format("{}: /curves/{}/path: {}", clip.source, i, message));
        };
        const AnimatedProperties::Property* property = AnimatedProperties::Find(curve.path.property);
        if (!property->floats) fail(fmt::format("\"{}\" is no float property", curve.path.text));
        // With no component given, only a one-component property is unambiguous and gets index 0;
        // "position" has three, so it must be written like "position.x".
        if (curve.path.component < 0 && property->components.size() != 1)
            fail(fmt::format("\"{}\" needs a component", curve.path.text));
        if (curve.path.component < 0) curve.path.component = 0;
        // Must precede building the Curve, which is made from these keys. In a linear curve, a key
        // that says step keeps step and the others become linear.
        for (size_t k = 0; k < curve.keys.keys.size(); ++k)
            if (!curve.keys.ownInterpolation[k]) curve.keys.keys[k].interpolation = curve.interpolation;
        curve.curve = Curve(curve.keys.keys);
        last = std::max(last, curve.curve.Duration());
    }
    for (size_t i = 0; i < clip.sprites.size(); ++i) {
        SpriteTrack& track = clip.sprites[i];
        if (!AnimatedProperties::Find(track.path.property)->sprites)
            throw ContentError(
                fmt::format("{}: /sprites/{}/path: \"{}\" is no sprite property", clip.source, i, track.path.text));
        for (size_t k = 0; k < track.keys.size(); ++k) {
            if (k > 0 && track.keys[k].time <= track.keys[k - 1].time)
                throw ContentError(
                    fmt::format("{}: /sprites/{}/keys/{}: keys are in increasing time", clip.source, i, k));
            last = std::max(last, track.keys[k].time);
        }
    }
    // Zero or more is taken as written, while a negative value means the last key's time: curves
    // lasting 1.25 and a final sprite key at 1.5 give a length of 1.5.
    if (clip.length < 0.0f) clip.length = last;
    return clip;
}

namespace {
struct ClipCache {
    AnimationClip::Source source;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips;
};
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}
} // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    ClipCache& cache = Cache();
    // A cached clip is shared, not parsed again. Errors throw before emplace, so a failed path is
    // tried again next time.
    if (auto found = cache.clips.find(path); found != cache.clips.end()) return found->second;
    std::shared_ptr<const AnimationClip> clip;
    if (cache.source) {
        std::optional<std::string> text = cache.source(path);
        if (!text) throw ContentError(fmt::format("{}: there is no such animation clip", path));
        clip = std::make_shared<const AnimationClip>(Parse(*text, path));
    } else {
        clip = std::make_shared<const AnimationClip>(
            Parse(Content::ReadText(path, "json"), Content::DisplayName(path, "json")));
    }
    cache.clips.emplace(path, clip);
    return clip;
}

void AnimationClip::SetSource(Source source) {
    Cache().source = std::move(source);
    // Clips already handed out live on through their shared_ptr; later Loads go to the new source.
    Cache().clips.clear();
}

} // namespace engine

ENGINE_REGISTER(engine::ClipCurve)
ENGINE_REGISTER(engine::SpriteKey)
ENGINE_REGISTER(engine::SpriteTrack)
ENGINE_REGISTER(engine::AnimationClip)
