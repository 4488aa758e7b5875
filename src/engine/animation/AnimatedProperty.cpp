/*
 * Maps property names to binders that turn an entity into the getters and setters a clip can
 * drive. Registration adds or replaces entries in one shared table, and Find looks them up after
 * making sure the local transform's position, rotation and scale are there. Lookup is a linear
 * scan by exact name, so a name has at most one entry.
 */
#include "engine/animation/AnimatedProperty.h"

#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// A function-local static is built on first use, so registrations made during static
// initialization work in whatever order files run. Entries sit behind unique_ptr so that pointers
// from Find survive growth of the vector.
std::vector<std::unique_ptr<AnimatedProperties::Property>>& Properties() {
    static std::vector<std::unique_ptr<AnimatedProperties::Property>> properties;
    return properties;
}

AnimatedProperties::FloatBinder TransformBinder(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    return [get, set](Entity& entity, int index) -> std::optional<FloatChannel> {
        Ref<Transform> transform(entity.GetTransform());
        return FloatChannel{[transform, get, index] { return ((*transform).*get)()[index]; },
                            [transform, get, set, index](float value) {
                                // The setter takes a whole vector, so the other two components are
                                // read first and passed back as they were.
                                Vector3 current = ((*transform).*get)();
                                current[index] = value;
                                ((*transform).*set)(current);
                            }};
    };
}

bool RegisterBuiltIns() {
    AnimatedProperties::RegisterFloat("position", {"x", "y", "z"},
                                      TransformBinder(&Transform::LocalPosition, &Transform::SetLocalPosition));
    AnimatedProperties::RegisterFloat("rotation", {"x", "y", "z"},
                                      TransformBinder(&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles));
    AnimatedProperties::RegisterFloat("scale", {"x", "y", "z"},
                                      TransformBinder(&Transform::LocalScale, &Transform::SetLocalScale));
    return true;
}
} // namespace

void AnimatedProperties::RegisterFloat(std::string name, std::vector<std::string> components, FloatBinder binder) {
    for (auto& property : Properties())
        if (property->name == name) {
            // Only the float side is replaced; a sprite binder under the same name stays.
            property->components = std::move(components);
            property->floats = std::move(binder);
            return;
        }
    Properties().push_back(std::make_unique<Property>(Property{std::move(name), std::move(components), binder, {}}));
}

void AnimatedProperties::RegisterSprite(std::string name, SpriteBinder binder) {
    for (auto& property : Properties())
        if (property->name == name) {
            property->sprites = std::move(binder);
            return;
        }
    Properties().push_back(std::make_unique<Property>(Property{std::move(name), {}, {}, std::move(binder)}));
}

const AnimatedProperties::Property* AnimatedProperties::Find(std::string_view name) {
    // Runs once, on the first lookup; a float binder registered earlier as "position" is then
    // replaced.
    static const bool builtIn = RegisterBuiltIns();
    (void)builtIn;
    for (auto& property : Properties())
        if (property->name == name) return property.get();
    return nullptr;
}

} // namespace engine
