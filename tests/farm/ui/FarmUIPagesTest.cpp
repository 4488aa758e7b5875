/*
 * Walks the farm UI through its pages for one plot, from the growing card to the stamped harvest,
 * and checks that the texts are readable, fit their boxes and stay on the screen. The one test
 * repeats the walk for three screen shapes and two languages, so six times, and each step builds
 * on the state the one before it left. A Painter per shape sets the screen size and draws each
 * page, and saves pictures on request. The clock, the language and the screen size outlive a pass
 * and are put back by hand.
 */
#include <cstdlib>
#include <memory>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VectorArt.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "farm/collection/CollectionManager.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/ui/FarmUIFixture.h"
#include "farm/ui/UIHarvestInfo.h"
#include "farm/ui/UIHealthDashboard.h"
#include "farm/ui/UIHumidDashboard.h"
#include "shell/locale/LocalizationManager.h"
#include "support/Pixels.h"

namespace MyGame::Farm::test {
namespace {

using JX::Shell::GuideMessage;

// The name ends up in the failure traces and in the picture file names, so it has to be unique and
// fit for a file name.
struct Shape {
    int width, height;
    const char* name;
};

/// Draws the frame as the game does, cameras then canvases, into a headless window of one shape.
class Painter {
public:
    // The screen size is set before anything is built on it. The size function copies the shape,
    // since the drawers keep calling it after this parameter is gone.
    explicit Painter(Shape shape) : _shape(shape) {
        engine::Screen::SetSize(shape.width, shape.height);
        _window = engine::Window::Headless(shape.width, shape.height);
        _device = std::make_unique<engine::RenderDevice>();
        engine::InstallVectorDrawing(*_device);
        auto size = [shape] { return std::pair(shape.width, shape.height); };
        _world = std::make_unique<engine::DrawSystem>(*_device, size);
        _ui = std::make_unique<engine::UiRenderer>(*_device, size);
    }
    // Both drawers hold the device, so they go first, before vector drawing is uninstalled. The
    // device and then the window follow as members, in reverse order of declaration.
    ~Painter() {
        _ui.reset();
        _world.reset();
        engine::UninstallVectorDrawing();
        engine::Screen::SetSize(1280, 720);
    }
    // GORB_SHOT=dir writes what a player would see.
    void Shot(const std::string& tag) {
        // The frame is drawn even when no picture is wanted, so every run exercises the drawing;
        // only reading back the pixels and saving them depend on the variable.
        _world->DrawFrame();
        _ui->DrawFrame();
        if (!std::getenv("GORB_SHOT")) return;
        ::test::SaveShot(_device->ReadPixels(nullptr, {0, 0, _shape.width, _shape.height}), _shape.width, _shape.height,
                         fmt::format("farm-ui-{}-{}.png", tag, _shape.name));
    }

private:
    Shape _shape;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::RenderDevice> _device;
    std::unique_ptr<engine::DrawSystem> _world;
    std::unique_ptr<engine::UiRenderer> _ui;
};

class FarmUIPagesTest : public FarmUIFixture {
protected:
    void SetUp() override {
        FarmUIFixture::SetUp();
        engine::Entity& camera = engine::Entity::Create("Camera");
        camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera.AddComponent<engine::Camera>().SetBackgroundColor(*engine::Color::FromHex("#BFE6F2"));
        // With these lessons done, none of them comes up in place of the pages to be measured. An
        // unfinished watering lesson, for one, keeps the plant's card hidden.
        FinishGuides({GuideMessage::S01_Welcome, GuideMessage::S02_SeedGuide, GuideMessage::S31_HowToWater,
                      GuideMessage::S32_WaterDoneAndLetsStartNextStep, GuideMessage::S41_AfterHarvests});
    }

    // The component must sit on a UI element, whose transform is a RectTransform. The reference
    // stays good after the temporary Ref is gone, because the entity owns the transform.
    static engine::RectTransform& Rect(const engine::Component& component) {
        return engine::Ref<engine::Transform>(&component.GetTransform()).Cast<engine::RectTransform>();
    }
    void TearDown() override {
        // The texts by key are cached a language at a time; the next test starts in English.
        engine::Languages::Active().Select("en");
        JX::Shell::LocalizationManager::ShouldCacheNewTable = true;
        FarmUIFixture::TearDown();
    }
    // Every shown element of the page lies on the screen, and every shown text fits its box at a readable size.
    void ExpectFits(const std::string& where) {
        engine::Canvas& canvas = *UI().GetComponent<engine::Canvas>();
        // False leaves out inactive texts, so a page has to be open and past its reveal before it
        // is measured.
        for (const engine::Ref<engine::Text>& text : UI().GetEntity().GetComponentsInChildren<engine::Text>(false)) {
            if (text->Value().empty()) continue;
            SCOPED_TRACE(where + ": " + text->GetEntity().Path() + " \"" + text->Value() + "\"");
            const engine::TextLayout& layout = text->Layout();
            // A glyph missing from the font would still take up a box and pass the size checks,
            // which matters most for the Chinese texts.
            EXPECT_EQ(layout.MissingGlyphCount(), 0);
            EXPECT_GE(layout.AppliedSize(), 18.0f) << "readable";
            engine::Rect box = Rect(*text).GetRect();
            // The text is compared with its own box in local units and, further down, with the
            // canvas in world units; one unit of slack absorbs rounding.
            EXPECT_LE(layout.Extents().width, box.width + 1.0f) << "fits across";
            EXPECT_LE(layout.Extents().height, box.height + 1.0f) << "fits down";
            engine::Rect world = Rect(*text).WorldRect();
            engine::Rect root = canvas.Rect().WorldRect();
            EXPECT_GE(world.x, root.x - 1.0f) << "inside the screen";
            EXPECT_LE(world.x + world.width, root.x + root.width + 1.0f) << "inside the screen";
            EXPECT_GE(world.y, root.y - 1.0f);
            EXPECT_LE(world.y + world.height, root.y + root.height + 1.0f);
        }
    }
};

// The plant's card, its two read-outs, the warning, the harvest button and the harvest panel with its stamp, on
// every screen shape in both languages.
TEST_F(FarmUIPagesTest, EveryPageFitsEveryScreenShapeInBothLanguages) {
    for (Shape shape : {Shape{1280, 720, "16x9"}, Shape{960, 720, "4x3"}, Shape{1600, 720, "20x9"}}) {
        // Lives for both languages of a shape and is destroyed before the next shape is set up.
        Painter painter(shape);
        for (const char* code : {"en", "zh-Hans"}) {
            std::string where = fmt::format("{} {}", shape.name, code);
            SCOPED_TRACE(where);
            engine::Languages::Active().Select(code);
            JX::Shell::LocalizationManager::ShouldCacheNewTable = true;
            // A plant not yet collected shows only question marks, so it is added to the
            // collection to put its real name on the card.
            CollectionManager::Instance().AddPlantCollection("Pumpkin", false, 1);
            Sow("Pumpkin", true, 0.7f, 0.55f);
            // 3 hours and 754 seconds is 3:12:34 after sowing at zero, which leaves the card a
            // running countdown to show.
            SetClock(3600.0 * 3 + 754);
            Select();
            ShowIn(PlantState::PlantGrowing);
            // 90 frames of a thirtieth of a second are three seconds, time for the card to settle
            // before it is measured.
            Frames(90, 1.0 / 30.0);
            ExpectFits(where + " card");
            painter.Shot(fmt::format("card-{}", code));

            Get<UIHumidDashboard>("SafeArea/PlantInfo/Card/Humid").Show();
            Get<UIHealthDashboard>("SafeArea/PlantInfo/Card/Health").Show();
            Frames(3);
            ExpectFits(where + " read-outs");
            painter.Shot(fmt::format("readouts-{}", code));
            // The humidity read-out has to be closed again, because the warning stays hidden while
            // it is open.
            Get<UIHumidDashboard>("SafeArea/PlantInfo/Card/Humid").Hide();
            Get<UIHealthDashboard>("SafeArea/PlantInfo/Card/Health").Hide();

            // The warning needs an over-watered plot: the 0.7 it was sown with is not too wet,
            // 0.95 is. The value goes into the saved record, which is where the warning looks.
            Record().UserPlantData.PlantsData.back().Humidity = 0.95f;
            FarmMsgCenter::Instance().Send(FarmMsg::OnDraggingWaterCan, true);
            Frames(10);
            ExpectFits(where + " warning");
            painter.Shot(fmt::format("warning-{}", code));
            FarmMsgCenter::Instance().Send(FarmMsg::OnDraggingWaterCan, false);

            SetClock(3600.0 * 9);
            ShowIn(PlantState::ReadyToHarvest);
            Frames(30, 1.0 / 30.0);
            ExpectFits(where + " ripe");
            painter.Shot(fmt::format("ripe-{}", code));

            // The harvest itself comes first and the panel is shown for its result. The three
            // seconds after it let the values appear one by one and then the stamp, which the drag
            // below needs.
            Plot().ChangeToHarvestingState();
            ShowIn(PlantState::ConfirmHarvest);
            Frames(90, 1.0 / 30.0);
            ExpectFits(where + " harvest");
            painter.Shot(fmt::format("harvest-{}", code));

            UIHarvestInfo& panel = Get<UIHarvestInfo>("SafeArea/Harvest");
            engine::PointerEventData pointer;
            // Slightly left of the middle of the screen, at (600, 360) for 1280 by 720.
            pointer.position = {shape.width * 0.5f - 40.0f, shape.height * 0.5f};
            panel.OnBeginDragTriggerHandler(pointer);
            panel.OnDragHandler(pointer);
            Frames(10);
            painter.Shot(fmt::format("stamping-{}", code));
            panel.OnEndDragTriggerHandler(pointer);
            // Twelve frames catch the stamp soon after its release; the 120 that follow are four
            // seconds, enough for it to play out and empty the plot.
            Frames(12);
            painter.Shot(fmt::format("stamped-{}", code));
            Frames(120, 1.0 / 30.0);
            EXPECT_EQ(Plot().CurrentState, PlantState::WaitingForSeed);
            // The next pass sows at zero again; left at nine hours, the clock would run backwards
            // to 3:12:34 after sowing.
            SetClock(0.0);
        }
    }
}

} // namespace
} // namespace MyGame::Farm::test
