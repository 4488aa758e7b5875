#pragma once

#include <string>
#include <vector>

#include <filesystem>

#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graph/GraphEvents.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders2D.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "farm/WalletFixture.h"
#include "framework/input/QVInput.h"
#include "scene/camera/CameraController.h"
#include "support/GameContent.h"

namespace MyGame::Farm::test {

/// The game's content and a player record, a 1280x720 screen with one canvas matched to the height, and the
/// farm's zoomed camera looking at the origin: one world unit is 40 pixels, the origin is the screen's centre.
/// A plot's event collider can be laid anywhere; the graph events it hears are kept.
class FarmToolsFixture : public MyGame::Wallet::test::WalletFixture {
protected:
    struct Heard {
        std::string Name;
        std::vector<engine::Value> Arguments;
    };

    void SetUp() override {
        WalletFixture::SetUp();
        // The sounds the build rendered lie beside the test program.
        engine::Content::Mount(::test::RenderedContent());
        engine::InstallAudioAssets();
        engine::EventSystem::SetDragThreshold(10.0f);
        // The touch records that the stickers follow.
        QVCommon::QVInput::Instance();
        engine::Entity& cameraRoot = engine::Entity::Create("Controller");
        engine::Entity& cameraEntity = engine::Entity::Create("Main", &cameraRoot);
        cameraEntity.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        cameraEntity.SetTag("MainCamera");
        engine::Camera& camera = cameraEntity.AddComponent<engine::Camera>();
        camera.SetOrthographicSize(9.0f);
        QV::Brel::Core::CameraController& controller = cameraRoot.AddComponent<QV::Brel::Core::CameraController>();
        controller.MainCamera = engine::Ref<engine::Camera>(&camera);
        canvasEntity = &engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        canvasEntity->AddComponent<engine::Canvas>();
        engine::Canvas::RefreshAll();
        Frame();
    }
    void TearDown() override {
        for (int hook : _hooks)
            engine::GraphEvents::Unhook(hook);
        WalletFixture::TearDown();
    }

    engine::Entity& Place(const char* templatePath) {
        auto source = engine::Resources::Load<engine::Template>(templatePath);
        engine::Entity& entity = engine::Instantiate(*source, canvasEntity);
        Frame();
        return entity;
    }
    // A plot's event collider, `size` world units, centred at `centre`; it hears graph events as a plot's graph
    // would, and `onHeard` may answer like one.
    engine::Entity& Land(engine::Vector2 centre, engine::Vector2 size,
                         std::function<void(const Heard&)> onHeard = nullptr) {
        engine::Entity& land = engine::Entity::Create("Land");
        land.SetLayer(7);
        land.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        land.AddComponent<engine::BoxCollider2D>().SetSize(size);
        _hooks.push_back(engine::GraphEvents::HookAll(
            land, nullptr, [this, onHeard](std::string_view name, std::span<const engine::Value> arguments) {
                heard.push_back({std::string(name), {arguments.begin(), arguments.end()}});
                if (onHeard) onHeard(heard.back());
            }));
        return land;
    }
    int HeardCount(std::string_view name) const {
        int count = 0;
        for (const Heard& h : heard)
            count += h.Name == name;
        return count;
    }

    // Screen pixels of a world point, and of a rectangle's centre.
    static engine::Vector2 Pixels(engine::Vector2 world) {
        return {640.0f + world.x * 40.0f, 360.0f + world.y * 40.0f};
    }
    // The overlay canvas is unscaled at 1280x720, so its world units are the screen's pixels.
    static engine::Vector2 Centre(engine::Entity& rectEntity) {
        return dynamic_cast<engine::RectTransform&>(rectEntity.GetTransform()).WorldRect().Center();
    }

    static void Frame(double seconds = 1.0 / 60.0) { engine::Runtime::Frame(seconds); }
    static void Wait(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0)
            Frame();
    }
    static void Down(int finger, engine::Vector2 pixels) {
        engine::Input::PointerDown(finger, pixels);
        Frame();
    }
    // Several steps, so the drag begins and follows.
    static void MoveTo(int finger, engine::Vector2 from, engine::Vector2 to) {
        for (int i = 1; i <= 6; ++i) {
            engine::Input::PointerMove(finger, from + (to - from) * (static_cast<float>(i) / 6.0f));
            Frame();
        }
    }
    static void Up(int finger, engine::Vector2 pixels) {
        engine::Input::PointerUp(finger, pixels);
        Frame();
    }

    engine::Entity* canvasEntity = nullptr;
    std::vector<Heard> heard;

private:
    std::vector<int> _hooks;
};

} // namespace MyGame::Farm::test
