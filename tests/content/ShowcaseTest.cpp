#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/locale/Languages.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VectorArt.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/dialog/UIDialogManager.h"
#include "shell/guide/tutorial/GuideLut.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/locale/LocalizationManager.h"
#include "support/GameContent.h"
#include "support/Pixels.h"
#include "support/SourceFolder.h"

using namespace engine;

namespace {

struct Shape {
    int width, height;
    const char* name;
};

/// The showcase scene in a headless window of a given size, drawn as the game draws it: cameras, then canvases.
class Showcase {
public:
    explicit Showcase(Shape shape, std::string scene = "scenes/Showcase") : _shape(shape), _scene(scene) {
        Runtime::Reset();
        EventSystem::Reset();
        Input::Reset();
        Screen::SetSize(shape.width, shape.height);
        Screen::SetSafeArea(Rect{});
        _window = Window::Headless(shape.width, shape.height);
        _device = std::make_unique<RenderDevice>();
        InstallVectorDrawing(*_device);
        auto size = [shape] { return std::pair(shape.width, shape.height); };
        _world = std::make_unique<DrawSystem>(*_device, size);
        _ui = std::make_unique<UiRenderer>(*_device, size);
        Content::UnmountAll();
        Content::Mount(test::SourceFolder() + "/content");
        // The sounds the build rendered lie beside the test program.
        Content::Mount(::test::RenderedContent());
        Content::Mount(test::SourceFolder() + "/tests/content/fixtures");
        InstallContentLayer();
        // Sounds and the mixer come from content, heard through a loopback device.
        InstallAudioAssets();
        AudioSystem::Attach(&_audio);
        Languages::LoadFromContent(std::vector<std::string>{"en", "zh-Hans"});
        SceneManager::Load(scene);
        // The load happens at the end of the first frame; the second lays the canvas out.
        Runtime::Frame(1.0 / 60.0);
        Runtime::Frame(1.0 / 60.0);
    }
    ~Showcase() {
        Runtime::Reset();
        _ui.reset();
        _world.reset();
        UninstallVectorDrawing();
        AudioSystem::Attach(nullptr);
        Content::UnmountAll();
        Screen::SetSize(1280, 720);
    }

    void Draw() {
        _world->DrawFrame();
        _ui->DrawFrame();
        _pixels = _device->ReadPixels(nullptr, {0, 0, _shape.width, _shape.height});
    }
    // A pixel counted from the lower left, in reference pixels from the screen's centre (the canvas matches height).
    Color32 At(float x, float y) const {
        float scale = _shape.height / 720.0f;
        int px = int(_shape.width / 2.0f + x * scale), py = int(_shape.height / 2.0f + y * scale);
        return _pixels[size_t(py) * _shape.width + px];
    }
    // GORB_SHOT=dir writes what a player would see.
    void Save(const std::string& tag = "") const {
        test::SaveShot(_pixels, _shape.width, _shape.height,
                       _scene.substr(_scene.find('/') + 1) + "-" + _shape.name + tag + ".png");
    }

private:
    Shape _shape;
    std::string _scene;
    std::unique_ptr<Window> _window;
    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<DrawSystem> _world;
    std::unique_ptr<UiRenderer> _ui;
    std::vector<Color32> _pixels;
    AudioDevice _audio = AudioDevice::OpenLoopback(44100);
};

// The loudest sample the device plays in the next tenth of a second.
float Heard() {
    std::vector<float> stereo(2 * 4410);
    AudioSystem::Device().Render(stereo);
    float peak = 0.0f;
    for (float sample : stereo)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

::testing::AssertionResult Near(Color32 a, uint32_t rgb, int tolerance = 24) {
    bool near = std::abs(a.r - int(rgb >> 16)) <= tolerance && std::abs(a.g - int((rgb >> 8) & 0xFF)) <= tolerance &&
                std::abs(a.b - int(rgb & 0xFF)) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fmt::format("#{:02X}{:02X}{:02X} is not near #{:06X}", a.r, a.g, a.b, rgb);
}

} // namespace

// At every screen shape the sky fills the top corners, the ribbon, the panel and the button stand where the page
// puts them, and the ground pieces show below.
TEST(ShowcaseTest, ThePageFitsEveryScreenShapeInBothLanguages) {
    for (Shape shape : {Shape{1280, 720, "16x9"}, Shape{960, 720, "4x3"}, Shape{1600, 720, "20x9"}}) {
        Showcase showcase(shape);
        for (const char* code : {"en", "zh-Hans"}) {
            SCOPED_TRACE(fmt::format("{} {}", shape.name, code));
            Languages::Active().Select(code);
            Runtime::Frame(1.0 / 60.0);
            showcase.Draw();
            showcase.Save(std::string("-") + code);
            float half = 360.0f * shape.width / shape.height;
            EXPECT_TRUE(Near(showcase.At(-half + 4, 356), 0xBFE6F2)) << "sky at the top left";
            EXPECT_TRUE(Near(showcase.At(half - 4, 356), 0xBFE6F2)) << "sky at the top right";
            EXPECT_TRUE(Near(showcase.At(-100, 296), 0xF7C948)) << "the ribbon's band";
            EXPECT_TRUE(Near(showcase.At(-270, 180), 0xFFF8E7)) << "the panel's paper";
            EXPECT_TRUE(Near(showcase.At(-110, -90), 0x6FBF73)) << "the button's face";
            EXPECT_TRUE(Near(showcase.At(-half + 4, -356), 0x6AA94A)) << "grass at the bottom";
        }
    }
}

// A tap on the button sounds, swells it a little and lets it settle back.
TEST(ShowcaseTest, TheButtonAnswersATap) {
    Showcase showcase({1280, 720, "tap"});
    Entity* button = SceneManager::Active().Find("Canvas/TapMe");
    ASSERT_TRUE(button);
    Vector2 centre{640.0f, 360.0f - 104.0f};
    EXPECT_EQ(Heard(), 0.0f);
    Input::PointerDown(1, centre);
    Runtime::Frame(1.0 / 60.0);
    Input::PointerUp(1, centre);
    Runtime::Frame(1.0 / 60.0);
    EXPECT_GT(Heard(), 0.01f) << "the tap sound";
    float peak = 1.0f;
    for (int i = 0; i < 30; ++i) {
        Runtime::Frame(1.0 / 60.0);
        peak = std::max(peak, button->GetTransform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.03f);
    EXPECT_LT(peak, 1.2f);
    EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
}

// A page made of every kit piece draws each of them where it stands, their corners unstretched.
TEST(ShowcaseTest, KitPiecesMakeAPage) {
    for (Shape shape : {Shape{1280, 720, "16x9"}, Shape{960, 720, "4x3"}}) {
        SCOPED_TRACE(shape.name);
        Showcase page(shape, "scenes/KitPage");
        page.Draw();
        page.Save();
        // 30 pixels in from the panel's left edge is paper: stretched whole, its edge band would be 55 wide here.
        EXPECT_TRUE(Near(page.At(-410, -40), 0xFFF8E7)) << "the panel's paper";
        EXPECT_TRUE(Near(page.At(-272, 24), 0xF6E7C8)) << "a card's face";
        EXPECT_TRUE(Near(page.At(-260, -152), 0x6FBF73, 40)) << "the bar's fill";
        EXPECT_TRUE(Near(page.At(260, -152), 0xD9B98C)) << "the bar's track";
        EXPECT_TRUE(Near(page.At(404, 207), 0xE9705F)) << "the close button";
    }
}

// Hazel's longest lines fit the speech panel on every screen shape in both languages, with her beside them.
TEST(ShowcaseTest, TheGuideSpeaksOnEveryScreenShapeInBothLanguages) {
    using JX::Shell::GuideManager;
    using JX::Shell::GuideMessage;
    JX::Data::GeneralDataManager::Data = JX::Data::GeneralSaveData{};
    for (Shape shape : {Shape{1280, 720, "16x9"}, Shape{960, 720, "4x3"}, Shape{1600, 720, "20x9"}}) {
        Showcase page(shape, "scenes/DialogPage");
        for (const char* code : {"en", "zh-Hans"}) {
            SCOPED_TRACE(fmt::format("{} {}", shape.name, code));
            Languages::Active().Select(code);
            JX::Shell::LocalizationManager::ShouldCacheNewTable = true;
            for (GuideMessage message :
                 {GuideMessage::S32_WaterDoneAndLetsStartNextStep, GuideMessage::S71_SuperPage_RecommandLogin}) {
                GuideManager::ShowGuideDialog(message, nullptr);
                // The line after the first, when there is one: the longer of the two.
                JX::Shell::UIDialogManager::Instance()->ForceFinishTypingDialog();
                for (int i = 0; i < 40; ++i)
                    Runtime::Frame(1.0 / 60.0);
                if (JX::Shell::GuideLut::Instance().Get(message).DialogData->Count() > 1) {
                    JX::Shell::UIDialogManager::Instance()->OnDialogClick();
                    JX::Shell::UIDialogManager::Instance()->ForceFinishTypingDialog();
                }
                // The panel pops out again with the line.
                for (int i = 0; i < 30; ++i)
                    Runtime::Frame(1.0 / 60.0);
                page.Draw();
                page.Save(fmt::format("-{}-{}", code, engine::EnumToName(message)));
                auto* label =
                    SceneManager::Active().Find("Canvas/DialogLayer/Layer/Panel/Text")->GetComponent<Text>().Get();
                EXPECT_LE(label->Layout().AppliedSize(), label->FontSize());
                EXPECT_GE(label->Layout().AppliedSize(), 18.0f) << "the line fits at a readable size";
                EXPECT_EQ(label->Layout().MissingGlyphCount(), 0);
                EXPECT_TRUE(Near(page.At(-340, -180), 0xF3E6D8, 40)) << "Hazel's face";
                EXPECT_TRUE(Near(page.At(300, -300), 0xFFF8E7)) << "the panel's paper";
                EXPECT_TRUE(Near(page.At(0, 300), 0x7C969D)) << "the farm shows through the dimming above";
                GuideManager::HideGuideDialog();
            }
        }
    }
    JX::Shell::GuideLut::DestroySingleton();
    JX::Data::GeneralDataManager::Data.reset();
}
