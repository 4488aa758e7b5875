#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Entity;
class RenderDevice;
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
    // Target pixels a world unit covers, vertically, in the camera's viewport.
    float PixelsPerUnit(const Camera& camera);

private:
    uint32_t GroupOf(const Entity& entity);
    uint32_t GroupFor(const SortingGroup& group);

    RenderDevice& _device;
    std::function<std::pair<int, int>()> _windowSize;
    DrawList _list;
    std::vector<class Renderer*> _preparing;
    std::unordered_map<const SortingGroup*, uint32_t> _groups;
    int _hook = -1;
};

} // namespace engine
