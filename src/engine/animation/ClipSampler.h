#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Entity;

/// Applies clips to an entity's tree: finds and keeps each channel once, blends samples, and reports a channel
/// whose entity is missing once.
class ClipSampler {
public:
    // Channel values by channel key.
    using Pose = std::unordered_map<std::string, float>;

    static float ClipTime(const AnimationClip& clip, float seconds);
    static void Sample(const AnimationClip& clip, float seconds, Pose& pose);
    // `weight` of `over` on top of `base`; a channel that only one side has blends with its current value.
    void Blend(Pose& base, const Pose& over, float weight, Entity& root);
    void Apply(const Pose& pose, Entity& root);
    // Sets each sprite track to the key shown at `seconds`.
    void ApplySprites(const AnimationClip& clip, float seconds, Entity& root);
    void Forget() { _channels.clear(), _sprites.clear(), _shown.clear(); }

private:
    FloatChannel* Channel(const std::string& key, Entity& root);
    std::unordered_map<std::string, std::optional<FloatChannel>> _channels;
    std::unordered_map<std::string, std::function<void(const std::string&)>> _sprites;
    std::unordered_map<std::string, std::string> _shown;
};

namespace detail {
// Steps enabled animators in the animators phase.
void AddAnimated(Component& component, void (*step)(Component&, float));
void RemoveAnimated(Component& component);
} // namespace detail

} // namespace engine
