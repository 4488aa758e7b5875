/*
 * Runs the zoom slider, the delivery box and its pop-up inside the parlour scene that PaintFixture
 * loads. Each test instantiates a template, drives it by slider value, finger tap or button event,
 * and reads the result from the camera, the box's state or the pop-up. Whether a delivery is due
 * depends on the fixture folder a test mounts, which has to happen before Start.
 */
#include "house_designer/painting/PaintFixture.h"

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "farm/inventory/InventoryManager.h"
#include "house_designer/home/CamZoomController.h"
#include "house_designer/home/DeliveryPack.h"
#include "house_designer/home/DeliveryPackManager.h"
#include "scene/camera/CameraController.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Kivo::HouseDesigner::test {
namespace {

// The home's small pieces in the parlour: the zoom slider, the delivery box and its pop-up.
class HomePiecesTest : public PaintFixture {
protected:
    // The inventory singleton goes first, while the scenes and mounted content that the base
    // teardown removes are still there.
    void TearDown() override {
        MyGame::Inventory::InventoryManager::DestroySingleton();
        PaintFixture::TearDown();
    }
    static engine::Entity& Make(const char* path, engine::Entity* parent = nullptr) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path), parent);
    }
    // Reads the live scene's camera, so Start must have loaded the parlour first.
    static float CameraSize() { return Core::CameraController::SceneInstance()->MainCamera->OrthographicSize(); }
};

TEST_F(HomePiecesTest, TheZoomSliderSetsTheCameraBetweenTheEndsOfItsRange) {
    Start();
    engine::Entity& canvas = engine::Entity::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::Entity& zoom = Make("templates/HouseDesigner/CamZoomController", &canvas);
    Frame();
    engine::Slider& slider = *zoom.GetComponentsInChildren<engine::Slider>().front();
    const engine::Vector2 range = zoom.GetComponent<CamZoomController>()->ZoomRange();
    // With equal ends each case below would expect the same size, and a slider that did nothing
    // could pass.
    ASSERT_NE(range.x, range.y);
    struct Case {
        float Value, Size;
    };
    // Each value expects a size different from the one before, so every step has to move the
    // camera. For a range of (3, 7) the sizes would be 7, 3 and 5.
    for (Case c : {Case{1.0f, range.y}, Case{0.0f, range.x}, Case{0.5f, (range.x + range.y) / 2.0f}}) {
        slider.SetValue(c.Value);
        EXPECT_FLOAT_EQ(CameraSize(), c.Size) << "slider at " << c.Value;
    }
    EXPECT_FLOAT_EQ(CamZoomController::SizeFor(range, 7.0f), range.y) << "a value past the end is clamped";
    EXPECT_FLOAT_EQ(CamZoomController::SizeFor(range, -1.0f), range.x);
}

TEST_F(HomePiecesTest, TheDeliveryBoxOpensOnATapShowsThePopUpAndGoesWhenItIsConfirmedGrantingNothing) {
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/house_designer/delivery");
    // Dropped after the mount and before Start, so an instance made earlier is not carried into
    // this test's content.
    MyGame::Inventory::InventoryManager::DestroySingleton();
    Start();
    engine::Entity& box = Make("templates/HouseDesigner/DeliveryPack");
    box.GetTransform().SetPosition({3.0f, -2.4f, 0.0f});
    DeliveryPack& pack = *box.GetComponent<DeliveryPack>();
    pack.Initialize();
    Frame();
    ASSERT_EQ(pack.State(), DeliveryPack::BoxState::VisibleClosed) << "a delivery is due";

    // The tap lands 0.6 units above the box's position. Pixel uses 100 pixels a unit round (640,
    // 360), which gives (940, 180).
    const engine::Vector2 onBox = Pixel({3.0f, -1.8f, 0.0f});
    Tap(0, onBox);
    EXPECT_EQ(pack.State(), DeliveryPack::BoxState::VisibleOpen);
    DeliveryPackManager& popUp = *DeliveryPackManager::Instance();
    EXPECT_TRUE(popUp.GetEntity().ActiveInHierarchy());
    // The backdrop reaches its final alpha over several frames, so the check waits for 30 of them
    // and allows a small tolerance.
    Frames(30);
    auto backdrop = popUp.GetEntity().GetComponentsInChildren<engine::Image>().front();
    EXPECT_NEAR(backdrop->GetColor().a, DeliveryPackManager::BackdropAlpha, 0.01f) << "the room dims";

    Tap(0, onBox);
    EXPECT_EQ(pack.State(), DeliveryPack::BoxState::VisibleOpen) << "an open box takes no second tap";

    // Raises the click event directly instead of tapping, so the button's place on screen does not
    // matter. The box and pop-up are checked after another 30 frames.
    popUp.GetEntity().GetComponentsInChildren<engine::Button>().front()->OnClick.Raise();
    Frames(30);
    EXPECT_EQ(pack.State(), DeliveryPack::BoxState::Hide);
    EXPECT_FALSE(popUp.GetEntity().ActiveInHierarchy());
    EXPECT_EQ(MyGame::Inventory::InventoryManager::GetInventoryData("Furniture/Stool"), nullptr)
        << "the delivery grants nothing";
    EXPECT_TRUE(DeliveryPackManager::HasPacksToReceive()) << "and stays due, so the box comes back next time";
}

TEST_F(HomePiecesTest, WithNoDeliveryDueTheBoxStaysHidden) {
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/house_designer/no-delivery");
    MyGame::Inventory::InventoryManager::DestroySingleton();
    Start();
    engine::Entity& box = Make("templates/HouseDesigner/DeliveryPack");
    DeliveryPack& pack = *box.GetComponent<DeliveryPack>();
    // No frame runs before the check, so Initialize by itself has to leave the box hidden.
    pack.Initialize();
    EXPECT_EQ(pack.State(), DeliveryPack::BoxState::Hide);
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test
