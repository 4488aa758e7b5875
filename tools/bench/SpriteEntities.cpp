/*
 * Builds the sprite scene from engine entities and runs whole runtime frames over it. The
 * constructor resets the global runtime before creating anything, so a second EntityPath would
 * wipe the scene of a living first one. Frame stores its number in a field, which the movers read
 * through a pointer as they update.
 */
#include "bench/SpriteEntities.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bench {

using namespace engine;

void SpriteMover::Describe(Type<SpriteMover>& type) {
    type.Base<Component>();
}

void SpriteMover::OnUpdate() {
    // Both pointers start null, so Follow has to run before the first update.
    Vector2 place = _scene->Place(_index, *_frame);
    GetTransform().SetLocalPosition({place.x, place.y, 0.0f});
}

EntityPath::EntityPath(const SpriteScene& scene, RenderDevice& device, Window& window) : _device(device) {
    Runtime::Reset();
    SceneManager::Create("sprites", LoadMode::Single);

    // One world unit a pixel, origin at the lower left, as the bare path draws.
    Entity& eye = Entity::Create("Camera");
    eye.GetTransform().SetPosition({SpriteScene::Width / 2.0f, SpriteScene::Height / 2.0f, -10.0f});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographicSize(SpriteScene::Height / 2.0f);
    camera.SetBackgroundColor(Color::Black());

    Entity& backdrop = Entity::Create("Backdrop");
    auto& back = backdrop.AddComponent<SpriteRenderer>();
    back.SetSprite({scene.Atlas, SpriteScene::BackdropUv, {0, 0, SpriteScene::Width, SpriteScene::Height}});
    back.SetLayer(SortingLayer::Background);

    for (int i = 0; i < scene.Count; ++i) {
        Entity& entity = Entity::Create("Sprite");
        auto& renderer = entity.AddComponent<SpriteRenderer>();
        renderer.SetSprite({scene.Atlas, SpriteScene::SpriteUv, {0, 0, SpriteScene::Sprite, SpriteScene::Sprite}});
        renderer.SetOrder(SpriteScene::Order(i));
        // The mover keeps the addresses of the scene and of _frame, not copies, so both must
        // outlive the entity.
        entity.AddComponent<SpriteMover>().Follow(scene, _frame, i);
    }

    // The window is captured by reference and its size is read at each call, so it must outlive
    // the draw system.
    _system = std::make_unique<DrawSystem>(device, [&window] {
        PixelSize size = window.DrawableSize();
        return std::pair(size.Width, size.Height);
    });
    _system->Install();
}

EntityPath::~EntityPath() {
    _system.reset();
    Runtime::Reset();
}

void EntityPath::Frame(int frame) {
    // Set before the runtime's frame, or the movers would place sprites by the previous number.
    _frame = frame;
    Runtime::Frame(1.0 / 60.0);
    // As a window's swap, once the frame is in the back buffer.
    _device.Present();
    _device.Finish();
}

} // namespace bench

ENGINE_REGISTER(bench::SpriteMover)
