/*
 * Exercises the small shell widgets one by one: the watering hint, the image toggle, the trash
 * bin, the colour flash, the buttons, and the sprite tint and fade. Entities come from templates
 * or are built in place, and time moves only when a test runs frames, so delays and fades can be
 * checked at known moments. Sounds are checked as differences in the player's running count. The
 * hint asks a process-wide hook for the selected plot, which the fixture clears after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/SoundPlayer.h"
#include "shell/focus/RenderColorGroupModifier.h"
#include "shell/widgets/HintAnimationController.h"
#include "shell/widgets/ImageColorEffectComp.h"
#include "shell/widgets/SpriteFadeHelper.h"
#include "shell/widgets/UIButton.h"
#include "shell/widgets/UIButtonSound.h"
#include "shell/widgets/UIToggleImageComp.h"
#include "shell/widgets/UITrashBin.h"
#include "support/GameContent.h"

namespace JX::Shell {
namespace {

using engine::Runtime;

/// Widgets from the shell fixtures over the shipped sound table.
class WidgetsTest : public ::testing::Test {
protected:
    // The shell fixtures are mounted along with the game content because the templates loaded by
    // Make come from there. The new scene gives the entities a place to live.
    void SetUp() override {
        Runtime::Reset();
        ::test::MountGameContent({"/tests/fixtures/shell"});
        engine::Application::SetIsPlaying(true);
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Widgets", engine::LoadMode::Single);
    }
    void TearDown() override {
        // The hook is static and would otherwise carry one test's plot into the next.
        HintFarmLink::SelectedPlotHumidity = nullptr;
        engine::SceneManager::EndAll();
        Runtime::Reset();
        engine::Application::SetIsPlaying(false);
        engine::Content::UnmountAll();
    }
    static engine::Entity& Make(const char* path) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
    }
    // Runs whole frames of 0.1 s and so rounds up: Wait(0.25f) runs three frames, 0.3 s. Choose
    // waits with that margin in mind when checking something just before a deadline.
    static void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f)
            Runtime::Frame(0.1);
    }
    static int Running() { return FromBrel::Sound::SoundPlayer::Instance()->RunningCount(); }
    // Creates an entity with a RectTransform in place of a plain transform, as the UI widgets here
    // need one.
    static engine::Entity& Rect(const char* name, engine::Entity* parent = nullptr) {
        return engine::Entity::Create(name, parent, &engine::Registry::Of<engine::RectTransform>());
    }
};

TEST_F(WidgetsTest, TheWateringHintStartsAfterItsDelayOnlyWhileTheSelectedPlotMayBeWatered) {
    engine::Entity& button = Make("templates/HintButton");
    auto& hint = *button.GetComponent<HintAnimationController>();
    auto& animator = *button.GetComponent<engine::Animator>();
    // The second argument marks the button as the watering one, whose hint depends on the plot's
    // humidity.
    hint.Setup(button.GetComponent<engine::Animator>(), true);

    struct Case {
        std::optional<int> humidity;
        bool plays;
    };
    // Over-watered, best, good, thirsty, extremely thirsty, and no plot selected at all.
    for (const Case c :
         {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}, Case{4, true}, Case{std::nullopt, false}}) {
        // A trace cannot print an empty optional, so -1 stands for no selected plot.
        SCOPED_TRACE(c.humidity ? *c.humidity : -1);
        // The same button serves all cases, so the flag is cleared to keep a hint from the
        // previous case out of this one.
        animator.SetBool("hint", false);
        // The lambda takes its own copy of the humidity and does not depend on the loop variable.
        HintFarmLink::SelectedPlotHumidity = [h = c.humidity] { return h; };
        hint.PrepareToPlay(5.0f);
        // Stops short of the 5 s delay; the 0.5 s that follow carry the time past it.
        Wait(4.8f);
        EXPECT_FALSE(animator.GetBool("hint")) << "not before the delay";
        Wait(0.5f);
        EXPECT_EQ(animator.GetBool("hint"), c.plays);
        // Armed even in the cases where the hint did not play: an unsuitable plot holds back the
        // hint but does not cancel it. Only Stop disarms.
        EXPECT_TRUE(hint.IsArmed());
        hint.Stop();
        EXPECT_FALSE(animator.GetBool("hint")) << "a stop switches a running hint off";
        EXPECT_FALSE(hint.IsArmed());
    }

    // Unwired, no plot is selected.
    HintFarmLink::SelectedPlotHumidity = nullptr;
    EXPECT_FALSE(hint.ShouldPlayHint());
}

TEST_F(WidgetsTest, StoppingDropsThePendingStartAndSwitchesARunningHintOff) {
    engine::Entity& button = Make("templates/HintButton");
    auto& hint = *button.GetComponent<HintAnimationController>();
    auto& animator = *button.GetComponent<engine::Animator>();
    hint.Setup(button.GetComponent<engine::Animator>(), false);

    hint.PrepareToPlay(5.0f);
    hint.PrepareToPlay(10.0f);
    // Past the first delay of 5 s but short of the second of 10 s, so a start left over from the
    // first call would show here.
    Wait(6.0f);
    EXPECT_FALSE(animator.GetBool("hint")) << "the second call replaced the first";
    hint.Stop();
    // Brings the total to about 11 s, beyond the 10 s of the stopped call.
    Wait(5.0f);
    EXPECT_FALSE(animator.GetBool("hint"));

    // The flag is set directly on the animator with nothing armed. Stop acts only on a hint that
    // was prepared, so it leaves the flag on.
    animator.SetBool("hint", true);
    hint.Stop();
    EXPECT_TRUE(animator.GetBool("hint")) << "nothing pending: nothing to stop";
    // With a start pending, the same Stop now does switch the flag off.
    hint.PrepareToPlay(5.0f);
    hint.Stop();
    EXPECT_FALSE(animator.GetBool("hint"));

    // On the watering button a running hint stays on while the plot may not be watered.
    hint.Setup(button.GetComponent<engine::Animator>(), true);
    // Humidity 1 is one of the values for which the hint does not play.
    HintFarmLink::SelectedPlotHumidity = [] { return std::optional<int>(1); };
    animator.SetBool("hint", true);
    hint.PrepareToPlay(5.0f);
    EXPECT_TRUE(animator.GetBool("hint"));
}

TEST_F(WidgetsTest, TheToggleShowsItsStateQuietlyAtStartAndATapPlaysItsSound) {
    engine::Entity& entity = Make("templates/ToggleIcon");
    auto& comp = *entity.GetComponent<UIToggleImageComp>();
    auto& toggle = *entity.GetComponent<engine::Toggle>();
    engine::Entity& icon = Rect("Icon");
    auto& image = icon.AddComponent<engine::Image>();
    comp.Setup(icon.GetComponent<engine::Image>(), "art/ui/on", "art/ui/off", UISound::ConfirmButton);
    // Set before the first frame and without a notification, so the widget has to read the state
    // itself when it starts and not learn it from an event.
    toggle.SetIsOnWithoutNotify(true);
    int heard = 0;
    toggle.OnValueChanged.Add(nullptr, [&](bool) { ++heard; });

    const int before = Running();
    Runtime::Frame(0.1);
    EXPECT_EQ(image.Sprite(), "art/ui/on");
    EXPECT_TRUE(entity.GetComponent<engine::Animator>()->IsInState(UIToggleImageComp::InState));
    EXPECT_EQ(Running(), before) << "silent at start";

    // A normal change does notify: the image, the animator state and the sound all follow, and the
    // listener counts its one call.
    toggle.SetIsOn(false);
    EXPECT_EQ(image.Sprite(), "art/ui/off");
    EXPECT_TRUE(entity.GetComponent<engine::Animator>()->IsInState(UIToggleImageComp::OutState));
    EXPECT_EQ(Running(), before + 1);

    // Goes the other way, from the visual to the toggle. The toggle turns on, yet the count stays
    // at the one call from before, so code can set the visual without setting off game logic.
    comp.ToggleVisual(true, false);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(heard, 1) << "setting the visual tells no listener";
}

TEST_F(WidgetsTest, TheTrashBinOutlineTogglesOnceAndItsBoxOverlapsTouchingEdgesIncluded) {
    engine::Screen::SetSize(800, 600);
    engine::Entity& bin = Rect("Bin");
    engine::Entity& outline = Rect("Outline", &bin);
    auto& outlineImage = outline.AddComponent<engine::Image>();
    engine::Entity& edge = Rect("Edge", &bin);
    engine::Entity& corner = Rect("Corner", &bin);
    // The two markers span the bin's box, x from 100 to 200 and y from 100 to 180. Their differing
    // z values are there to show that depth plays no part.
    edge.GetTransform().SetPosition({100, 100, 5});
    corner.GetTransform().SetPosition({200, 180, -3});
    auto& trash = bin.AddComponent<UITrashBin>();
    trash.Setup(outline.GetComponent<engine::Image>(), {}, edge.GetComponent<engine::Transform>(),
                corner.GetComponent<engine::RectTransform>(), UISound::ConfirmButton);
    // The outline has to start hidden, or the first call would change nothing and play no sound.
    outline.SetActive(false);

    const int before = Running();
    trash.ToggleOutline(true);
    // Asking again for the state already shown must not play the sound a second time.
    trash.ToggleOutline(true);
    EXPECT_TRUE(outline.ActiveSelf());
    EXPECT_EQ(Running(), before + 1) << "the sound plays once";
    trash.ToggleOutline(false);
    EXPECT_FALSE(outline.ActiveSelf());
    EXPECT_EQ(Running(), before + 1) << "turning off is silent";
    (void)outlineImage;

    struct Case {
        engine::Vector3 min, max;
        bool overlaps;
    };
    // The first box lies inside, at a depth far from the markers. The second and the last only
    // touch a corner, at (200, 180) and (100, 100), and still count. The third misses by one on x,
    // 201 against 200, and the fourth ends one short, 99 against 100.
    for (const Case& c : {Case{{150, 150, 40}, {160, 160, 90}, true}, Case{{200, 180, 0}, {250, 250, 0}, true},
                          Case{{201, 100, 0}, {300, 180, 0}, false}, Case{{0, 0, 0}, {99, 99, 0}, false},
                          Case{{0, 0, 0}, {100, 100, 0}, true}}) {
        SCOPED_TRACE(testing::Message() << c.min.x << "," << c.min.y);
        EXPECT_EQ(trash.IsScreenBoundsOverlapping(engine::Bounds::MinMax(c.min, c.max)), c.overlaps);
    }

    // Against the screen, centred on the origin: (100..200) lies inside half the 800-pixel width.
    EXPECT_TRUE(trash.IsBoundsIntersects(*corner.GetComponent<engine::RectTransform>(), edge.GetTransform()));
    // Moves the box to 500..600 by 400..500, beyond half of 800x600, which is 400 by 300, on both
    // axes.
    edge.GetTransform().SetPosition({500, 400, 0});
    corner.GetTransform().SetPosition({600, 500, 0});
    EXPECT_FALSE(trash.IsBoundsIntersects(*corner.GetComponent<engine::RectTransform>(), edge.GetTransform()));
}

TEST_F(WidgetsTest, TheColourEffectFlashesTheCoverAndLeavesItClear) {
    engine::Entity& root = Rect("Plant");
    auto& effect = root.AddComponent<ImageColorEffectComp>();
    auto& image = Rect("Image", &root).AddComponent<engine::Image>();
    auto& cover = Rect("Cover", &root).AddComponent<engine::Image>();
    effect.Setup(image.GetEntity().GetComponent<engine::Image>(), cover.GetEntity().GetComponent<engine::Image>());

    effect.ChangeColorWithAnim(false);
    // The flash starts from a clear cover: before the first frame nothing may show yet.
    EXPECT_FLOAT_EQ(cover.GetColor().a, 0.0f);
    Wait(0.25f);
    EXPECT_GT(cover.GetColor().a, 0.5f) << "flashing white";
    // Together with the first wait this makes 0.8 s, a moment when the flash is on its way out but
    // not finished.
    Wait(0.5f);
    EXPECT_GT(cover.GetColor().a, 0.0f);
    EXPECT_LT(cover.GetColor().a, 1.0f);
    // A change without animation stops the flash and clears the cover at once.
    effect.ChangeColorTo(true);
    EXPECT_FLOAT_EQ(cover.GetColor().a, 0.0f);
    // Long enough for the stopped flash to have gone on, had it survived: it would colour the
    // cover again.
    Wait(1.5f);
    EXPECT_FLOAT_EQ(cover.GetColor().a, 0.0f);
    // Clearing takes away the alpha only; the cover keeps its white for the next flash.
    EXPECT_EQ(cover.GetColor().r, 1.0f);
}

} // namespace
} // namespace JX::Shell

namespace JX::Shell {
namespace {

TEST_F(WidgetsTest, TheButtonRaisesEachPointerEventAndTheClickSoundFollowsItsSetting) {
    engine::Entity& entity = Rect("Water");
    auto& button = entity.AddComponent<UIButton>();
    std::vector<std::string> heard;
    button.OnPointerDownTrigger.Add(nullptr, [&](engine::PointerEventData&) { heard.push_back("down"); });
    button.OnPointerClickTrigger.Add(
        nullptr, [&](engine::PointerEventData& d) { heard.push_back("click " + std::to_string(d.pointerId)); });
    button.OnEndDragTrigger.Add(nullptr, [&](engine::PointerEventData&) { heard.push_back("end"); });
    engine::PointerEventData data;
    data.pointerId = 3;
    // The handlers are called directly, without an event system. Up and drag have no listener and
    // must pass without effect, so five calls leave three entries. The click entry also shows that
    // the event data reaches the listener, with pointer id 3.
    button.OnPointerDown(data);
    button.OnPointerUp(data);
    button.OnDrag(data);
    button.OnPointerClick(data);
    button.OnEndDrag(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "click 3", "end"}));

    engine::Entity& shop = Rect("Shop");
    auto& click = shop.AddComponent<engine::Button>();
    auto& sound = shop.AddComponent<UIButtonSound>();
    sound.SetSound(UISound::ConfirmButton);
    // Taken after the sound is set, so that only what the presses start is counted.
    const int before = Running();
    click.Press();
    EXPECT_EQ(Running(), before + 1);
    // The setting is read at each press: changing it on a live button takes effect on the next
    // click.
    sound.SetSound(UISound::None);
    click.Press();
    EXPECT_EQ(Running(), before + 1) << "None is silent";
}

TEST_F(WidgetsTest, SpritesFadeAndColourGroupsTintEveryChildTogether) {
    engine::Entity& plant = engine::Entity::Create("Plant");
    auto& body = plant.AddComponent<engine::SpriteRenderer>();
    engine::Entity& leaf = engine::Entity::Create("Leaf", &plant);
    auto& leafSprite = leaf.AddComponent<engine::SpriteRenderer>();
    // The leaf is switched off before the group collects its renderers, and the sparkle below it
    // is inactive with it. Both must be tinted all the same, or they would show the old colour
    // once switched on.
    leaf.SetActive(false);
    // Vector art and effects take the tint as sprites do.
    auto& stem = engine::Entity::Create("Stem", &plant).AddComponent<engine::VectorSpriteRenderer>();
    auto& sparkle = engine::Entity::Create("Sparkle", &leaf).AddComponent<engine::ParticleSystem>();
    auto& group = plant.AddComponent<RenderColorGroupModifier>();
    auto& fade = plant.AddComponent<SpriteFadeHelper>();

    group.SetColorTo({0.5f, 0.5f, 0.5f, 1.0f});
    // The body on the plant itself, the leaf, the stem and the sparkle: the group covers its own
    // entity as well as the levels below.
    EXPECT_EQ(group.CachedRenderers().size(), 4u) << "inactive children included";
    Wait(0.4f);
    EXPECT_FLOAT_EQ(body.GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(leafSprite.GetColor().g, 0.5f);
    EXPECT_FLOAT_EQ(stem.GetColor().b, 0.5f);
    EXPECT_FLOAT_EQ(sparkle.GetColor().r, 0.5f);

    fade.DoFadeOut(0.2f);
    // A little longer than the fade of 0.2 s, so it must be complete. The tint of 0.5 set before
    // has to survive it.
    Wait(0.3f);
    EXPECT_FLOAT_EQ(body.GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(body.GetColor().r, 0.5f) << "only the alpha fades";
    fade.DoFadeIn(0.2f);
    // Leaves the fade in halfway, 0.1 s of 0.2 s, before the opposite fade begins.
    Runtime::Frame(0.1);
    fade.DoFadeOut(1.0f);
    // Had the fade in kept running, it would have reached full alpha within this time and won over
    // the slower fade out.
    Wait(0.3f);
    EXPECT_LT(body.GetColor().a, 0.5f) << "the newer fade took over";
}

} // namespace
} // namespace JX::Shell
