/*
 * Turns clip values into property changes on an entity tree. Curve values go into a pose keyed by
 * text and poses are blended there; only Apply writes them out, through channels that are looked
 * up once and kept. Sprite tracks skip the pose and set their sprites directly. The list at the
 * end steps the added components from a single frame hook.
 */
#include "engine/animation/ClipSampler.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Gives "Arm/Hand:position.1" for entity "Arm/Hand", property "position" and component 1; ParseKey
// undoes it.
std::string KeyOf(const PropertyPath& path) {
    return fmt::format("{}:{}.{}", path.entity, path.property, path.component);
}
// Splits at the last colon and the last dot, so an entity's name may hold either character, but a
// property must not hold a colon.
void ParseKey(const std::string& key, std::string& entity, std::string& property, int& component) {
    size_t colon = key.rfind(':');
    size_t dot = key.rfind('.');
    entity = key.substr(0, colon);
    property = key.substr(colon + 1, dot - colon - 1);
    component = std::stoi(key.substr(dot + 1));
}
Entity* Below(Entity& root, const std::string& path) {
    return path.empty() ? &root : root.Find(path);
}
} // namespace

// With a length of 2, a looping clip maps 5 seconds to 1 and -0.5 to 1.5. The length is tested
// first because the wrap divides by it.
float ClipSampler::ClipTime(const AnimationClip& clip, float seconds) {
    if (clip.length <= 0.0f) return 0.0f;
    if (clip.loop) return seconds - std::floor(seconds / clip.length) * clip.length;
    return std::min(seconds, clip.length);
}

void ClipSampler::Sample(const AnimationClip& clip, float seconds, Pose& pose) {
    float t = ClipTime(clip, seconds);
    for (const ClipCurve& curve : clip.curves)
        pose[KeyOf(curve.path)] = curve.curve.Evaluate(t);
}

// A failed lookup is kept as an empty entry, so it is logged once and not tried again until
// Forget. The key does not hold the root, so one sampler must serve one root.
FloatChannel* ClipSampler::Channel(const std::string& key, Entity& root) {
    auto found = _channels.find(key);
    if (found == _channels.end()) {
        std::string entityPath, property;
        int component = 0;
        ParseKey(key, entityPath, property, component);
        std::optional<FloatChannel> channel;
        Entity* entity = Below(root, entityPath);
        const AnimatedProperties::Property* info = AnimatedProperties::Find(property);
        if (!entity)
            Log::Error("{}: an animation names \"{}\", which is not there", root.Path(), entityPath);
        else if (info && info->floats)
            channel = info->floats(*entity, component);
        if (entity && !channel) Log::Error("{}: \"{}\" cannot be animated there", entity->Path(), property);
        found = _channels.emplace(key, std::move(channel)).first;
    }
    return found->second ? &*found->second : nullptr;
}

void ClipSampler::Blend(Pose& base, const Pose& over, float weight, Entity& root) {
    if (weight >= 1.0f) {
        for (auto& [key, value] : over)
            base[key] = value;
        return;
    }
    // A channel that `over` lacks moves towards its current value: a base of 2, with the property
    // now at 6 and a weight of 0.25, becomes 2 + 4 * 0.25 = 3.
    for (auto& [key, value] : base)
        if (!over.contains(key))
            if (FloatChannel* channel = Channel(key, root)) value += (channel->get() - value) * weight;
    for (auto& [key, value] : over) {
        auto found = base.find(key);
        float from = found != base.end() ? found->second : 0.0f;
        if (found == base.end())
            if (FloatChannel* channel = Channel(key, root)) from = channel->get();
        base[key] = from + (value - from) * weight;
    }
}

void ClipSampler::Apply(const Pose& pose, Entity& root) {
    for (auto& [key, value] : pose)
        if (FloatChannel* channel = Channel(key, root)) channel->set(value);
}

void ClipSampler::ApplySprites(const AnimationClip& clip, float seconds, Entity& root) {
    float t = ClipTime(clip, seconds);
    for (const SpriteTrack& track : clip.sprites) {
        if (track.keys.empty()) continue;
        // The last key at or before the time wins, so keys must be in time order; before the first
        // key, the first is shown. With keys at 0, 0.5 and 1, a time of 0.7 shows the second.
        const SpriteKey* shown = &track.keys.front();
        for (const SpriteKey& key : track.keys)
            if (key.time <= t) shown = &key;
        std::string id = KeyOf(track.path);
        auto found = _sprites.find(id);
        if (found == _sprites.end()) {
            Entity* entity = Below(root, track.path.entity);
            std::function<void(const std::string&)> setter;
            if (!entity)
                Log::Error("{}: an animation names \"{}\", which is not there", root.Path(), track.path.entity);
            else if (auto* info = AnimatedProperties::Find(track.path.property); info && info->sprites)
                setter = info->sprites(*entity);
            found = _sprites.emplace(id, std::move(setter)).first;
        }
        if (!found->second || _shown[id] == shown->sprite) continue;
        _shown[id] = shown->sprite;
        found->second(shown->sprite);
    }
}

namespace detail {
namespace {
struct Animated {
    Ref<Component> component;
    void (*step)(Component&, float);
};
std::vector<Animated>& AnimatedList() {
    static std::vector<Animated> list;
    return list;
}
void StepAll() {
    // A copy, since a step may enable or disable components and so change the list.
    std::vector<Animated> list = AnimatedList();
    for (auto& entry : list)
        if (Component* component = entry.component.Get())
            Runtime::Guard(component->DebugName(), [&] { entry.step(*component, Time::DeltaTime()); });
}
} // namespace

void AddAnimated(Component& component, void (*step)(Component&, float)) {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::AddHook(FramePhase::Animators, StepAll);
    }
    AnimatedList().push_back({Ref<Component>(component), step});
}

void RemoveAnimated(Component& component) {
    // Also drops entries whose component is gone.
    std::erase_if(AnimatedList(),
                  [&](const Animated& entry) { return entry.component.Id() == component.Id() || !entry.component; });
}
} // namespace detail

} // namespace engine
