#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Entity;
class RenderDevice;
class RenderTexture;
class SortingGroup;

/// Draws every enabled camera once a frame, lowest depth first: each collects the renderers and masks on its culling
/// layers into a draw list that the device sorts and batches.
class DrawSystem {
public:
    // `windowSize` gives the window's drawable pixels, for cameras without a render texture.
    DrawSystem(RenderDevice& device, std::function<std::pair<int, int>()> windowSize);
    ~DrawSystem();
    DrawSystem(const DrawSystem&) = delete;
    DrawSystem& operator=(const DrawSystem&) = delete;

    // Hooks the drawing into the frame's draw phase; undone when the system goes.
    void Install();
    void DrawFrame();
    void DrawCamera(const Camera& camera);
    // The system installed into the frame, if any, for drawing a camera outside the frame's pass.
    static DrawSystem* Installed();
    // Prepares what the camera sees, then draws it once into its target.
    void RenderNow(const Camera& camera);
    // Every pixel of the target, rows from the bottom up, colours premultiplied.
    std::vector<Color32> ReadPixels(const RenderTexture& target);
    // Fills the whole target with the colour.
    void ClearTarget(const RenderTexture& target, Color color);
    // Target pixels a world unit covers, vertically, in the camera's viewport.
    float PixelsPerUnit(const Camera& camera);

private:
    void Prepare(const Camera& camera, const std::vector<class Renderer*>& renderers);
    uint32_t GroupOf(const Entity& entity);
    uint32_t GroupFor(const SortingGroup& group);

    RenderDevice& _device;
    std::function<std::pair<int, int>()> _windowSize;
    DrawList _list;
    std::vector<class Renderer*> _preparing;
    std::unordered_map<const SortingGroup*, uint32_t> _groups;
    // Each entity's nearest enabled sorting group, found while the scene's structure stood at `_nearestAt`: walking
    // every drawn entity's parents and their components each frame cost a fifth of the main thread's drawing.
    std::unordered_map<const Entity*, const SortingGroup*> _nearest;
    uint64_t _nearestAt = 0;
    int _hook = -1;
};

} // namespace engine
