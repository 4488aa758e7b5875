#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Entity;

/// One float of a property on one entity, as a clip drives it.
struct FloatChannel {
    std::function<float()> get;
    std::function<void(float)> set;
};

/// What clips may animate, by name: "position", "rotation" (Euler degrees) and "scale" of the local transform are
/// built in; other folders add theirs (a renderer's "color", its "sprite").
class AnimatedProperties {
public:
    // Makes the channel of component `index` on the entity, or nothing when the entity lacks what it needs.
    using FloatBinder = std::function<std::optional<FloatChannel>(Entity& entity, int index)>;
    using SpriteBinder = std::function<std::function<void(const std::string&)>(Entity& entity)>;

    struct Property {
        std::string name;
        std::vector<std::string> components;
        FloatBinder floats;
        SpriteBinder sprites;
    };

    static void RegisterFloat(std::string name, std::vector<std::string> components, FloatBinder binder);
    static void RegisterSprite(std::string name, SpriteBinder binder);
    static const Property* Find(std::string_view name);
};

} // namespace engine
