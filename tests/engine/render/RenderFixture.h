#pragma once

#include <gtest/gtest.h>

#include "engine/host/Window.h"
#include "engine/render/Projection.h"
#include "engine/render/RenderDevice.h"

namespace test {

/// A headless context and a 64x64 target where one world unit is one pixel and the origin is the centre.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int Size = 64;

    void SetUp() override {
        window = engine::Window::Headless(Size, Size);
        device = std::make_unique<engine::RenderDevice>();
        target = std::make_unique<engine::RenderTexture>(Size, Size);
    }

    engine::CameraView View(std::optional<engine::Color> clear = engine::Color::Black()) const {
        auto camera = engine::Matrix4x4::Translate({0.0f, 0.0f, -10.0f});
        return {.ViewProjection = engine::OrthographicViewProjection(camera, Size / 2.0f, 1.0f),
                .Viewport = {0, 0, Size, Size},
                .ClearColor = clear,
                .Target = target.get()};
    }

    void Draw() { device->Draw(list, View()); }

    // The pixel whose lower left corner is (x, y) from the target's lower left.
    engine::Color32 At(int x, int y) { return device->ReadPixels(target.get(), {x, y, 1, 1})[0]; }

    // A quad over the whole target.
    void Fill(engine::Color tint, engine::DrawState state = {}) {
        list.AddQuad(engine::Matrix4x4::Identity(), {-32, -32, 64, 64}, {0, 0, 1, 1}, tint, state);
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::RenderTexture> target;
    engine::DrawList list;
};

inline constexpr engine::Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255},
    White{255, 255, 255, 255};

} // namespace test

namespace engine {
inline void PrintTo(Color32 c, std::ostream* out) {
    *out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
} // namespace engine
