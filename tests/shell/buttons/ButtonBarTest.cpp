/*
 * Builds a button bar from a template and follows its buttons from creation through pointer and
 * graph events to hiding and removal. The bar keeps its own list of buttons next to the entity
 * tree, and the tests compare the two because their orders may differ. Destruction and scale
 * animations need frames to finish, so several tests check once right after a call and again after
 * stepping the runtime. Logged errors are collected to tell a failed lookup from quiet success.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/graph/GraphEvents.h"
#include "engine/ui/Image.h"
#include "shell/buttons/UIButtonBarList.h"
#include "support/SourceFolder.h"

namespace JX::Shell {

/// The plainest bar button, as a seed or category button would be without its extras.
class TestBarButton : public UIButtonIcon {
public:
    static void Describe(engine::Type<TestBarButton>& type) { type.Base<UIButtonIcon>(); }
};

} // namespace JX::Shell

// The macro stands between the two namespace blocks, so the type is written with its full path.
ENGINE_REGISTER(JX::Shell::TestBarButton)

namespace JX::Shell {
namespace {

class ButtonBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::GraphEvents::Clear();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        // The scene is created before the template is instantiated, so the bar has a scene to live
        // in.
        engine::SceneManager::Create("Home", engine::LoadMode::Single);
        // Echo is off while the tests run, since some of them cause errors on purpose; TearDown
        // turns the second flag on again.
        engine::Log::SetEcho(false, false);
        // Listening starts before the bar is built, so an error while instantiating it also lands
        // in errors and fails the tests that compare the list.
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
        engine::Entity& entity = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/ButtonBar"));
        bar = entity.GetComponent<UIButtonBarList>().Get();
        content = entity.Find("Content");
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEcho(false, true);
        engine::GraphEvents::Clear();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::Frame(1.0 / 60.0);
    }
    // Gives the names in the order the children stand in the tree, which is not always the order
    // of Buttons().
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < content->ChildCount(); ++i)
            names.push_back(content->Child(i).Name());
        return names;
    }
    // The name also forms the picture paths: Carrot gets art/Carrot_on when selected and
    // art/Carrot_off when not. The null parent leaves the button under Content, and desc puts it
    // ahead of the others.
    engine::Ref<UIButtonIcon> Add(const std::string& name, bool desc = false) {
        return bar->Add(name, {"art/" + name + "_on", "art/" + name + "_off"}, nullptr, desc);
    }

    UIButtonBarList* bar = nullptr;
    engine::Entity* content = nullptr;
    std::vector<std::string> errors;

private:
    int _listener = 0;
};

TEST_F(ButtonBarTest, ButtonsAreMadeNamedAndPicturedInOrderOrAheadOfTheOthers) {
    engine::Ref<UIButtonIcon> carrot = Add("Carrot");
    Add("Beet");
    Add("Pea", true);
    // Pea was added last but with desc, so it comes first in the tree and stays third in the bar's
    // list.
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Pea", "Carrot", "Beet"}));
    ASSERT_EQ(bar->Buttons().size(), 3u);
    EXPECT_EQ(bar->Buttons()[0], carrot) << "the list keeps the order added";
    EXPECT_EQ(carrot->GetEntity().Find("Selected")->GetComponent<engine::Image>()->Sprite(), "art/Carrot_on");
    EXPECT_EQ(carrot->GetEntity().Find("Unselected")->GetComponent<engine::Image>()->Sprite(), "art/Carrot_off");
    EXPECT_EQ(bar->FindButtonByName("Beet"), bar->Buttons()[1]);

    // A parent given for one button is used for that one only.
    engine::Entity* other = bar->GetEntity().Find("Other");
    bar->Add("Leek", {}, &other->GetTransform(), false);
    EXPECT_EQ(other->ChildCount(), 1);
    // Leek went under the given parent, so Content still holds only its three.
    EXPECT_EQ(content->ChildCount(), 3);
}

TEST_F(ButtonBarTest, AButtonsEventsReachTheBarWithItsNameUnlessItIsNotInteractable) {
    engine::Ref<UIButtonIcon> carrot = Add("Carrot");
    std::vector<std::string> heard;
    // The kind is captured by copy because the parameter is gone once listen returns; heard is
    // captured by reference and must outlive every event raised below.
    auto listen = [&](UIButtonBarList::BarEvent& event, std::string kind) {
        event.Add(nullptr, [&heard, kind](const std::string& name, engine::PointerEventData&) {
            heard.push_back(kind + " " + name);
        });
    };
    listen(bar->OnPointerDownTrigger, "down");
    listen(bar->OnPointerUpTrigger, "up");
    listen(bar->OnPointerExitTrigger, "exit");
    listen(bar->OnPointerClickTrigger, "click");
    listen(bar->OnBeginButtonDrag, "begin");
    listen(bar->OnButtonDragging, "drag");
    listen(bar->OnEndButtonDrag, "end");

    engine::PointerEventData data;
    // The handlers are called directly, without the pointer system, so this tests just the path
    // from the button to the bar and the name added on the way.
    carrot->OnPointerDown(data);
    carrot->OnPointerUp(data);
    carrot->OnPointerExit(data);
    carrot->OnPointerClick(data);
    carrot->OnBeginDrag(data);
    carrot->OnDrag(data);
    carrot->OnEndDrag(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"down Carrot", "up Carrot", "exit Carrot", "click Carrot",
                                               "begin Carrot", "drag Carrot", "end Carrot"}));

    heard.clear();
    // The button itself has to hold its events back, since nothing else stands between these calls
    // and the bar.
    carrot->Interactable = false;
    carrot->OnPointerDown(data);
    carrot->OnPointerClick(data);
    carrot->OnDrag(data);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ButtonBarTest, NamedEventsReachTheButtonsGraphAndAMissingNameIsLogged) {
    // A name that is not found gives an empty reference and one logged error, not a failure.
    EXPECT_FALSE(bar->FindButtonByName("Carrot"));
    ASSERT_EQ(errors, (std::vector<std::string>{"Cannot find button Carrot"}));

    engine::Ref<UIButtonIcon> carrot = Add("Carrot");
    std::vector<std::string> heard;
    // Records each event as its name and argument count, such as OnUnselected/1, so both the event
    // and its passed values are covered.
    engine::GraphEvents::HookAll(carrot->GetEntity(), nullptr,
                                 [&](std::string_view name, std::span<const engine::Value> arguments) {
                                     heard.push_back(std::string(name) + "/" + std::to_string(arguments.size()));
                                 });
    bar->TriggerButtonCustomEvent("Carrot", "OnSelected");
    std::vector<engine::Value> one{engine::Value(3)};
    // The button can also be addressed by its entity, which needs no lookup by name.
    bar->TriggerButtonCustomEvent(engine::Ref<engine::Entity>(&carrot->GetEntity()), "OnUnselected", one);
    // There is no Beet on the bar, so this adds an error and the list of heard events stays at
    // two.
    bar->TriggerButtonCustomEvent("Beet", "OnSelected");
    EXPECT_EQ(heard, (std::vector<std::string>{"OnSelected/0", "OnUnselected/1"}));
    EXPECT_EQ(errors.back(), "Cannot find button Beet");
}

TEST_F(ButtonBarTest, RemovedAndClearedButtonsGoAndAnEmptyBarClearsQuietly) {
    // Clearing a bar that has no buttons must log nothing, which the last check of the test
    // confirms.
    bar->ClearButtons();
    engine::Ref<UIButtonIcon> carrot = Add("Carrot");
    engine::Ref<UIButtonIcon> beet = Add("Beet");
    Add("Pea");
    bar->RemoveButtons({beet});
    // The button is destroyed by the time the frame has run, and from then on the reference reads
    // as empty.
    Frames(1);
    EXPECT_FALSE(beet);
    EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Carrot", "Pea"}));

    bar->ClearButtons();
    EXPECT_TRUE(bar->Buttons().empty());
    // Clearing takes the children out of the tree immediately, although the buttons themselves are
    // only checked as destroyed after the next frame.
    EXPECT_EQ(content->ChildCount(), 0) << "off the bar at once";
    Frames(1);
    EXPECT_FALSE(carrot);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ButtonBarTest, ShowingAtOnceStopsARunningHideAndAHideShrinksToNothing) {
    engine::Ref<UIButtonIcon> carrot = Add("Carrot");
    carrot->Show(false, false);
    // The second argument asks for the change at once. If the hide started before it kept running,
    // the 30 frames, half a second, would shrink the button again.
    carrot->Show(true, true);
    Frames(30);
    EXPECT_EQ(carrot->GetTransform().LocalScale(), engine::Vector3::One());

    carrot->Show(false, false);
    // Six frames are 0.1 s, too short for the hide to end; after 36 frames, 0.6 s, the scale must
    // be exactly zero.
    Frames(6);
    EXPECT_NE(carrot->GetTransform().LocalScale(), engine::Vector3::Zero()) << "still on its way";
    Frames(30);
    EXPECT_EQ(carrot->GetTransform().LocalScale(), engine::Vector3::Zero());
}

} // namespace
} // namespace JX::Shell
