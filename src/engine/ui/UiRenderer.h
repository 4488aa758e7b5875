#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class Canvas;
class RenderDevice;
class Text;

/// Draws the canvases after the cameras: camera-space ones through their camera, overlay ones over the whole window
/// in pixels, each by ascending sort order. Rectangle masks clip and fade on the geometry (vertex alpha), so masked
/// items batch like any other; texts are rasterised at the canvas's pixel density and kept until they change.
class UiRenderer {
public:
    UiRenderer(RenderDevice& device, std::function<std::pair<int, int>()> windowSize);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Hooks the drawing into the draw phase, after the cameras; undone when the renderer goes.
    void Install();
    void DrawFrame();

    // Appends a canvas's items to a draw list as world-space meshes; `density` is pixels per world unit for text.
    void Collect(const UiDrawList& items, float density, DrawList& list);

private:
    struct TextTexture;
    const TextTexture* TextureFor(const Text& text, float density);

    RenderDevice& _device;
    std::function<std::pair<int, int>()> _windowSize;
    DrawList _list;
    // A canvas's items, kept until the next frame: the window's lists are drawn once all are handed over, and the
    // items hold the materials and textures they name.
    std::vector<UiDrawList> _items;
    std::unordered_map<ObjectId, std::unique_ptr<TextTexture>> _texts;
    // Pictures of texts that changed this frame, for the same reason.
    std::vector<std::shared_ptr<Texture>> _retired;
    int _hook = -1;
};

} // namespace engine
