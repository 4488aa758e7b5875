#pragma once

#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "play/Script.h"

namespace engine {
class Camera;
class Entity;
} // namespace engine

namespace play {

/// What a command points at: an object by name or path from a scene root, a UI text showing exactly these words, or
/// a pixel (origin bottom left).
struct Target {
    enum class Kind { Object, Text, Pixel };
    Kind Type = Kind::Object;
    std::string Name;
    engine::Vector2 Pixel;

    static Target Parse(const Word& word);
    // As a script writes it: Farm/Plot1, "Buy", 640,360.
    std::string Display() const;
};

/// Where an object shows on the screen, in pixels.
struct Place {
    engine::Rect Screen;
    // A UI element, or a world object seen through `Camera`.
    bool Ui = false;
    engine::Camera* Camera = nullptr;
    engine::Vector2 Centre() const { return Screen.Center(); }
};

/// The object a target names and where it shows. `Entity` is null when nothing by that name or text exists; `Where`
/// is empty when it exists but cannot be seen.
struct Found {
    engine::Entity* Entity = nullptr;
    std::optional<Place> Where;
};

// Where an entity's own rectangle, collider or sprite shows, clipped by masks and the screen; none when hidden.
// With `children`, an entity with no shape of its own takes the box around its children's.
std::optional<Place> PlaceOf(engine::Entity& entity, bool children = true);
// The visible one first when several objects carry the name or text.
Found Locate(const Target& target);
// The UI button of this name or path that a finger would press now: shown, uncovered and taking taps, the first of
// several. A world piece that shares the name (the back of a hairdo) is no button. `Where` is empty when none would
// answer.
Found LocateButton(const std::string& name);
// Some object of this name shows over the pixel.
bool ShowsAt(const std::string& name, engine::Vector2 pixel);
// What a finger at this pixel would touch: the topmost UI element that takes hits, else the topmost world collider.
engine::Entity* TopmostAt(engine::Vector2 pixel);
// Why a finger aimed at `found` would miss it ("X is hidden", "X is covered by Y"); none when it lands.
std::optional<std::string> WhyMissed(const Target& target, const Found& found);

} // namespace play
