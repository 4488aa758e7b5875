// The sprite scene as the game builds it: an entity a sprite, moved by a component every update, and a backdrop,
// seen by an orthographic camera and drawn by the frame's draw system.
#pragma once

#include <memory>

#include "bench/Sprites.h"
#include "engine/core/Component.h"
#include "engine/render/DrawSystem.h"

namespace bench {

/// Moves its entity round the sprite's home each update, along the same path as the bare quads.
class SpriteMover : public engine::Component {
public:
    static void Describe(engine::Type<SpriteMover>& type);

    void Follow(const SpriteScene& scene, const int& frame, int index) {
        _scene = &scene;
        _frame = &frame;
        _index = index;
    }

private:
    void OnUpdate() override;

    const SpriteScene* _scene = nullptr;
    const int* _frame = nullptr;
    int _index = 0;
};

/// Builds the scene in a fresh scene of its own and runs whole frames of the runtime over it.
class EntityPath {
public:
    EntityPath(const SpriteScene& scene, engine::RenderDevice& device, engine::Window& window);
    // Ends the scene while the GL context still lives.
    ~EntityPath();
    EntityPath(const EntityPath&) = delete;
    EntityPath& operator=(const EntityPath&) = delete;

    void Frame(int frame);

private:
    engine::RenderDevice& _device;
    std::unique_ptr<engine::DrawSystem> _system;
    int _frame = 0;
};

} // namespace bench
