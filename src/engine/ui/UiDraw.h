#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

class Material;
class Texture;

class Text;

/// One corner of a UI quad: a world position and a coordinate within the picture (0 to 1 across the sprite, not the
/// atlas; the renderer maps it).
struct UiVertex {
    Vector3 position;
    Vector2 uv;
};

/// A clipping rectangle in the canvas's world plane. Each edge has its own fade width in world units (the mask that
/// set that edge decides it, so nested masks keep theirs); 0 clips hard. The fade is linear from the edge inwards.
struct UiClip {
    Rect rect;
    // Fade widths at the left and bottom edges.
    Vector2 softMin;
    // Fade widths at the right and top edges.
    Vector2 softMax;
};

/// What a UI element asks to be drawn: a four-cornered piece of a picture (a triangle repeats a corner), or a text
/// block that the text layout renders into its quad.
struct UiDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    // Resource path of the picture; empty draws plain colour.
    std::string sprite;
    // A texture made at run time, drawn instead of the sprite; the corners' coordinates are within it.
    std::shared_ptr<const Texture> texture;
    // Bottom left, top left, top right, bottom right for a rectangle.
    std::array<UiVertex, 4> corners;
    // Tint with every canvas group's alpha applied.
    Color color = Color::White();
    std::optional<UiClip> clip;
    Ref<Text> text;
    // Drawn with the element's own material; none draws plainly.
    std::shared_ptr<const Material> material;
};

/// A canvas's draw items in draw order, back to front; canvases are drawn by ascending sort order.
struct UiDrawList {
    int sortOrder = 0;
    bool overlay = true;
    std::vector<UiDrawItem> items;
};

/// Where images find their pictures: the vector art module installs a source that turns a sprite path into a part of
/// an atlas page, drawn for a density in pixels per canvas unit. Without one, images draw as plain colour and offer no
/// size of their own.
class UiSprites {
public:
    // Density 0 asks only for the picture's measures (area and border); the page may then be empty.
    using Source = std::function<std::optional<Sprite>(const std::string& path, float density)>;
    static void SetSource(Source source) {
        Installed() = std::move(source);
        ++Generation;
    }
    // Grows with every new source, whose answers may differ from the last one's.
    static inline uint64_t Generation = 0;
    static std::optional<Sprite> Find(const std::string& path, float density) {
        return path.empty() || !Installed() ? std::nullopt : Installed()(path, density);
    }
    // The picture's size in canvas units: its area.
    static std::optional<Vector2> Size(const std::string& path);

private:
    static Source& Installed() {
        static Source source;
        return source;
    }
};

} // namespace engine
