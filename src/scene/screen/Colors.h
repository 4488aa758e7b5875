#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Graphic;
template <class T>
class Type;
} // namespace engine

namespace QV::Brel::Core::Rendering {

/// A colour for each of a set of UI graphics, applied together.
class Colors {
public:
    static void Describe(engine::Type<Colors>& type);

    /// One graphic and its colour; a graphic listed twice takes the later colour.
    struct GraphicColor {
        static void Describe(engine::Type<GraphicColor>& type);
        engine::Ref<engine::Graphic> Graphic;
        engine::Color Color = engine::Color::White();
    };

    Colors() = default;
    explicit Colors(std::vector<GraphicColor> colors) : _colors(std::move(colors)) {}

    void UpdateColors() const;

private:
    std::vector<GraphicColor> _colors;
};

} // namespace QV::Brel::Core::Rendering
