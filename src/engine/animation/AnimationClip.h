#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"

namespace engine {

template <class T>
class Type;

/// Where a channel points: an entity below the animated one ("Body/Arm", empty for itself), a property and, for a
/// float property, one of its components. Written "Body/Arm:rotation.z", or "position.x" for the entity itself.
struct PropertyPath {
    std::string text;
    std::string entity;
    std::string property;
    int component = -1;
};

/// Keys as content writes them, with which of them named their own interpolation.
struct KeyList {
    std::vector<Keyframe> keys;
    std::vector<char> ownInterpolation;
};

/// A float channel of a clip.
struct ClipCurve {
    static void Describe(Type<ClipCurve>& type);
    PropertyPath path;
    // For keys that do not name their own.
    CurveInterpolation interpolation = CurveInterpolation::Smooth;
    KeyList keys;
    Curve curve;
};

struct SpriteKey {
    static void Describe(Type<SpriteKey>& type);
    float time = 0.0f;
    std::string sprite;
};

/// Picture switches of a clip: each key shows its sprite until the next.
struct SpriteTrack {
    static void Describe(Type<SpriteTrack>& type);
    PropertyPath path;
    std::vector<SpriteKey> keys;
};

/// Keyframe curves over properties of an entity and its descendants, loaded from content.
struct AnimationClip {
    static void Describe(Type<AnimationClip>& type);

    // Seconds; when content leaves it out, the time of the last key.
    float length = -1.0f;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<SpriteTrack> sprites;
    // The resource path it came from, for messages.
    std::string source;

    // Reads a clip strictly: an unknown field or property, a bad key or keys out of order throw ContentError naming
    // `source` and the place.
    static AnimationClip Parse(std::string_view json, std::string source);
    // A clip by resource path ("anim/hero/walk", a JSON file of the content index), read once and then shared;
    // throws ContentError when it cannot be had.
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);
    // Replaces the content index as the clips' source, for tests.
    using Source = std::function<std::optional<std::string>(std::string_view path)>;
    static void SetSource(Source source);
};

} // namespace engine
