/*
 * Checks that a capture renders a camera into a fresh texture and hands the camera back as it was.
 * The fixture resets the engine runtime on both sides of the test, so the screen size and the eye
 * entity start anew. The test installs a draw system beside a headless window, captures at a
 * quarter scale, then reads the texture's size and the camera's mask and target.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"
#include "scene/screen/CameraCaptureExtentions.h"

namespace QV::Brel::Core::test {
namespace {

using engine::Vector3;

// A camera on a 1280x720 screen.
class CaptureTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Entity& eye = engine::Entity::Create("Eye");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<engine::Camera>();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    engine::Camera* camera = nullptr;
};

TEST_F(CaptureTest, ACaptureDrawsTheCameraIntoANewTextureOfItsScaledSizeAndPutsTheCameraBack) {
    auto window = engine::Window::Headless(64, 64);
    engine::RenderDevice device;
    engine::DrawSystem draw(device, [] { return std::pair(1280, 720); });
    draw.Install();
    camera->SetCullingMask(0x0Fu);

    // The size follows the 1280x720 screen, not the 64x64 window: 1280 * 0.25 = 320 and 720 * 0.25
    // = 180.
    std::shared_ptr<engine::Texture> texture = Rendering::CameraCaptureExtentions::Capture(*camera, 0xF0u, 0.25f);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 320);
    EXPECT_EQ(texture->Height(), 180);
    EXPECT_EQ(camera->CullingMask(), 0x0Fu) << "the mask is the camera's own again";
    EXPECT_EQ(camera->TargetTexture(), nullptr) << "it draws to the screen again";
    EXPECT_EQ(Rendering::CameraCaptureExtentions::Capture(*camera, 0, 10), nullptr) << "an empty size";
}

} // namespace
} // namespace QV::Brel::Core::test
