/*
 * Tries the helpers that graphs call for enumerations, types, lists, action areas, buttons,
 * scenes, tweens and glide paths. Value helpers are called directly and their results compared;
 * where events matter, a RecordingGraph is attached first and the test then reads its shared
 * Heard() list. Refused input is checked through both the returned value and the number of
 * matching log entries. The log, the hooks, the runtime and the heard list are static, so the
 * fixture empties them between tests.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graph/GraphEvents.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/kernel/CustomEventCenter.h"
#include "framework/kernel/Lg.h"
#include "graph_bridge/helpers/GraphAotContainerHelper.h"
#include "graph_bridge/helpers/TweenGraphHelper.h"
#include "graph_bridge/helpers/TypeGraphHelper.h"
#include "graph_bridge/helpers/UIGlobalEvent.h"
#include "graph_bridge/helpers/VsActionAreaToggler.h"
#include "graph_bridge/helpers/VsCurrentSceneHelper.h"
#include "graph_bridge/helpers/VsUIButtonClickEventTrigger.h"
#include "graph_bridge/helpers/VsUIButtonTriggerGlobalEvent.h"
#include "graph_bridge/proxies/RecordingGraph.h"
#include "house_designer/designer/HouseDesigner.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/saveable/SaveableObjectStatic.h"

namespace QV::Brel::Core::VisualScripting::test {

// Bits a graph might test.
enum class Chores : int { Sweep = 1, Dust = 2, Water = 4 };
// The table is deliberately out of value order (4, 1, 2): the ascending order expected from
// EnumGetValues cannot then be the order of this table.
constexpr auto Describe(Chores) {
    using E = engine::EnumName<Chores>;
    return std::array{E{Chores::Water, "Water"}, E{Chores::Sweep, "Sweep"}, E{Chores::Dust, "Dust"}};
}
// Busy has the same number as Chores::Water, so when a test against 5 is refused, the type must be
// the reason: by bits alone, 5 & 4 would match.
enum class Moods : int { Calm = 1, Busy = 4 };
constexpr auto Describe(Moods) {
    using E = engine::EnumName<Moods>;
    return std::array{E{Moods::Calm, "Calm"}, E{Moods::Busy, "Busy"}};
}

namespace {

using engine::Entity;
using engine::Value;
using Strings = std::vector<std::string>;

class GraphHelperNodesTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::GraphEvents::Clear();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        // The heard list is static and outlives a test, so it is emptied on the way in as well as
        // on the way out.
        RecordingGraph::Heard().clear();
    }
    void TearDown() override {
        RecordingGraph::Heard().clear();
        engine::GraphEvents::Clear();
        engine::Runtime::Reset();
    }
    // Counts entries, not occurrences. As the log folds a repeated line into its first entry, a
    // result of 1 means one distinct line, however often it was written.
    static int LoggedCount(const std::string& part) {
        int count = 0;
        for (const std::string& entry : JX::FromBrel::Utils::Lg::Instance().AllLogEntries())
            if (entry.find(part) != std::string::npos) ++count;
        return count;
    }
    // Makes combinations that have no enumerator, such as 5 for Sweep and Water together. The cast
    // is well defined for any int because the enumeration's underlying type is fixed as int.
    static Chores C(int bits) { return static_cast<Chores>(bits); }
};

TEST_F(GraphHelperNodesTest, FlagTestsReadBitsAndRefuseWhatIsNoMatchingEnumeration) {
    const GraphType& chores = GraphType::Of<Chores>();
    struct Case {
        int a, b;
        bool hasFlag, intersects;
    };
    // HasFlag wants all bits of b present in a, Intersects wants at least one. For 5 and 6 the
    // common part is 4: not all of 6, so no flag, but not zero, so they intersect. With b as 0
    // there is nothing to miss, so HasFlag is true, and nothing to share, so Intersects is false.
    for (Case c :
         {Case{5, 4, true, true}, Case{5, 6, false, true}, Case{5, 2, false, false}, Case{7, 0, true, false}}) {
        EXPECT_EQ(TypeGraphHelper::EnumHasFlag(&chores, C(c.a), C(c.b)), c.hasFlag) << c.a << " " << c.b;
        EXPECT_EQ(TypeGraphHelper::EnumFlagIntersects(&chores, C(c.a), C(c.b)), c.intersects) << c.a << " " << c.b;
    }

    struct Refusal {
        const GraphType* type;
        std::any a, b;
        std::string logged;
    };
    // One row for each reason to refuse: no type, a type that is no enumeration, an empty value,
    // and a value of another enumeration. Both calls must give false and log the same line.
    const Refusal refusals[] = {
        {nullptr, C(1), C(1), "null enum type"},
        {&GraphType::Of<int>(), 1, 1, "int is not an enum"},
        {&chores, std::any(), C(1), "null enum"},
        {&chores, C(5), Moods::Busy, "enum type mismatch"},
    };
    for (const Refusal& r : refusals) {
        // A fresh log for each row keeps the counts apart. "null enum" is also part of "null enum
        // type", so the first row's line would otherwise be counted again for the third row.
        JX::FromBrel::Utils::Lg::DestroySingleton();
        EXPECT_FALSE(TypeGraphHelper::EnumHasFlag(r.type, r.a, r.b)) << r.logged;
        EXPECT_FALSE(TypeGraphHelper::EnumFlagIntersects(r.type, r.a, r.b)) << r.logged;
        // The log counts a repeated line on its first entry.
        EXPECT_EQ(LoggedCount(r.logged), 1) << r.logged;
    }
}

TEST_F(GraphHelperNodesTest, EnumValuesComeInAscendingOrderAndANonEnumerationGivesNoneAndOneLine) {
    std::vector<std::any> values = TypeGraphHelper::EnumGetValues(GraphType::Of<Chores>());
    ASSERT_EQ(values.size(), 3u);
    // The first and last of three values are enough to fix the order: Sweep is 1, Water is 4, and
    // Dust can only stand between them.
    EXPECT_EQ(std::any_cast<Chores>(values[0]), Chores::Sweep);
    EXPECT_EQ(std::any_cast<Chores>(values[2]), Chores::Water);
    EXPECT_TRUE(TypeGraphHelper::EnumGetValues(GraphType::Of<std::string>()).empty());
    EXPECT_EQ(LoggedCount("Expected System.Enum but "), 1);
}

TEST_F(GraphHelperNodesTest, AnExactTypeIsNotItsBaseButIsAnInstanceOfIt) {
    auto& shelf = Entity::Create("Shelf").AddComponent<SaveableObjectStatic>();
    const auto& base = engine::Registry::Of<SaveableObject>();
    // IsType compares the exact type, so the base is refused; IsInstanceOfType also accepts a base
    // of the object's type.
    EXPECT_FALSE(TypeGraphHelper::IsType(shelf, base));
    EXPECT_TRUE(TypeGraphHelper::IsType(shelf, engine::Registry::Of<SaveableObjectStatic>()));
    EXPECT_TRUE(TypeGraphHelper::IsInstanceOfType(shelf, base));
}

TEST_F(GraphHelperNodesTest, AShuffledCopyLeavesTheCallersListAndKeepsItsElements) {
    auto list = std::make_shared<std::vector<Value>>();
    for (int i = 0; i < 20; ++i)
        list->emplace_back(i);
    // A copy of the elements, not of the pointer, so it still shows the old order if the shuffle
    // touches the caller's list.
    const std::vector<Value> before = *list;
    // The flag chooses between shuffling a copy (false) and the list itself (true). With true the
    // very same pointer comes back, as the last check shows.
    GraphList copy = GraphAotContainerHelper::Shuffle(list, false);
    EXPECT_NE(copy, list);
    EXPECT_EQ(*list, before);
    std::vector<int> sorted;
    for (const Value& v : *copy)
        sorted.push_back(v.Get<int>());
    // A shuffled order cannot be predicted, so the copy is sorted and compared with 0 to 19: a
    // lost or doubled element would shift the sequence.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(sorted[size_t(i)], i);
    EXPECT_EQ(GraphAotContainerHelper::Shuffle(list, true), list);
}

TEST_F(GraphHelperNodesTest, TheTogglerSkipsAnEmptyAreaWithOneLineAndTogglesTheRest) {
    auto& first = Entity::Create("Shelf").AddComponent<ActionAreaAttach>();
    auto& third = Entity::Create("Hook").AddComponent<ActionAreaAttach>();
    Entity& gone = Entity::Create("Gone");
    // Taken while the area still exists and kept past its destruction, which makes it an empty
    // reference and not merely one that was never set.
    engine::Ref<ActionArea> goneArea(gone.AddComponent<ActionAreaAttach>());
    engine::Runtime::Destroy(gone);
    engine::Runtime::Frame(0.1);
    auto& toggler = Entity::Create("Toggler").AddComponent<VsActionAreaToggler>();
    // The empty area stands between the two live ones, so the third changes state only if the loop
    // goes on past it.
    toggler.SetAreas({engine::Ref<ActionArea>(first), goneArea, engine::Ref<ActionArea>(third)});

    toggler.ToggleArea(ObjectState::InActiveAndHiding);
    EXPECT_EQ(first.CurrentState(), ObjectState::InActiveAndHiding);
    EXPECT_EQ(third.CurrentState(), ObjectState::InActiveAndHiding);
    EXPECT_EQ(LoggedCount("Empty area"), 1);
    // The cast makes a value that is no state; the areas must keep the one they were given before.
    toggler.ToggleArea(static_cast<ObjectState>(9));
    EXPECT_EQ(first.CurrentState(), ObjectState::InActiveAndHiding) << "no state, no change";
    EXPECT_EQ(LoggedCount("Empty area"), 1);
}

TEST_F(GraphHelperNodesTest, AClickRaisesOnClickOnTheButtonThenTheCodeEventUnlessTheGraphFails) {
    // Runs the same steps twice. On the entity named "Broken" the recording graph notes the event
    // and then throws, which stands for a graph that fails.
    for (const char* name : {"Button", "Broken"}) {
        RecordingGraph::Heard().clear();
        Entity& entity = Entity::Create(name);
        RecordingGraph::Attach(entity);
        // Kept inactive until its fields have been read, so that the trigger becomes active with
        // its settings in place.
        entity.SetActive(false);
        auto& trigger = entity.AddComponent<VsUIButtonClickEventTrigger>();
        // Silent: the sound table is not what is tried here.
        engine::Json::ReadText(R"({"_uiSound": "None"})", "test.json", [&](engine::Reader& r) {
            engine::Registry::Of<VsUIButtonClickEventTrigger>().ReadFields(r, &trigger);
        });
        entity.SetActive(true);
        int clicks = 0;
        trigger.OnClick.Add(nullptr, [&] { ++clicks; });
        bool broken = std::string(name) == "Broken";
        // The failing case calls HandleClick itself, so the exception is caught at that call
        // without the button in between.
        if (broken)
            EXPECT_THROW(trigger.HandleClick(), std::runtime_error);
        else
            entity.GetComponent<engine::Button>()->Press();
        EXPECT_EQ(RecordingGraph::Names(), Strings{std::string(name) + ":OnClick"});
        EXPECT_TRUE(RecordingGraph::Heard()[0].arguments.empty());
        // The graph is told before the code event is raised. Its exception therefore leaves the
        // handler early and the count stays 0, while the press on the working button gives 1.
        EXPECT_EQ(clicks, broken ? 0 : 1) << name;
    }
}

TEST_F(GraphHelperNodesTest, AGlobalEventButtonRaisesItsEventOnTheCentreWithItself) {
    using JX::FromBrel::VisualScripting::CustomEventCenter;
    // The event is raised on the centre's entity and not on the button, so that is where the
    // recording graph has to be.
    RecordingGraph::Attach(CustomEventCenter::Instance()->GetEntity());
    Entity& button = Entity::Create("EditButton");
    button.SetActive(false);
    auto& trigger = button.AddComponent<VsUIButtonTriggerGlobalEvent>();
    engine::Json::ReadText(R"({"_uiGlobalEvent": "ToggleEditMode"})", "test.json", [&](engine::Reader& r) {
        engine::Registry::Of<VsUIButtonTriggerGlobalEvent>().ReadFields(r, &trigger);
    });
    button.SetActive(true);
    // The test adds no Button; it comes with the trigger component.
    button.GetComponent<engine::Button>()->Press();
    auto heard = RecordingGraph::Named("ToggleEditMode");
    ASSERT_EQ(heard.size(), 1u);
    // The argument is the button's entity, not the trigger component on it.
    EXPECT_EQ(heard[0].arguments, std::vector{Value(&button)});
    EXPECT_EQ(UIEvent::GetEventName(UIGlobalEvent::ToMainUIIdle), "ToMainUIIdle");
}

TEST_F(GraphHelperNodesTest, TheHomeIsTheSceneWithAHouseDesigner) {
    // The scene is told by whether a HouseDesigner exists, not by a name. With none present the
    // answer is the farm, so this check needs the runtime that SetUp has just reset.
    EXPECT_TRUE(VsCurrentSceneHelper::IsFarmSceneCurrently());
    Entity::Create("Designer").AddComponent<Kivo::HouseDesigner::HouseDesigner>();
    EXPECT_TRUE(VsCurrentSceneHelper::IsHouseDesignerSceneCurrently());
    EXPECT_FALSE(VsCurrentSceneHelper::IsFarmSceneCurrently());
}

TEST_F(GraphHelperNodesTest, ATweensCompletionRaisesTheNamedEventWithItsArguments) {
    Entity& receiver = Entity::Create("Receiver");
    RecordingGraph::Attach(receiver);
    engine::Transform& mover = Entity::Create("Mover").GetTransform();
    engine::TweenHandle tween = TweenGraphHelper::MoveTo(mover, {2.0f, 0.0f, 0.0f}, 0.2f, false);
    TweenGraphHelper::SetTriggerOnComplete(tween, engine::Ref<Entity>(receiver), "OnArrived", {Value(7)});
    EXPECT_TRUE(TweenGraphHelper::IsPlayingTween(mover));
    // Five frames of 0.1 make 0.5 seconds, well past the 0.2 the tween takes. The frames left over
    // also show that completion raises the event once and not on each later frame.
    for (int i = 0; i < 5; ++i)
        engine::Runtime::Frame(0.1);
    EXPECT_FALSE(TweenGraphHelper::IsPlayingTween(mover));
    EXPECT_EQ(RecordingGraph::Names(), Strings{"Receiver:OnArrived"});
    EXPECT_EQ(RecordingGraph::Heard()[0].arguments, std::vector{Value(7)});
    EXPECT_FLOAT_EQ(mover.Position().x, 2.0f);
}

TEST_F(GraphHelperNodesTest, TheNearestPlaceOnAGlidePathLooksOnlyAtTheSegmentsBesideTheNearestPoint) {
    // An L: origin, then 4 to the right, then 3 up; 7 units long in 14 seconds.
    GlidePath path{{0.0f, 0.0f, 0.0f}, {{4.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 0.0f}}, 14.0f, false};
    struct Case {
        engine::Vector3 query;
        engine::Vector3 point;
        float time;
    };
    // The path takes 2 seconds a unit (14 / 7), and the time is the length travelled up to the
    // found point. The second row gives 4 + 2.5 = 6.5 units, so 13 seconds. In the third the first
    // segment is 0.4 away and the second 0.5, so (3.5, 0) wins at 7 seconds.
    const Case cases[] = {
        {{1.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 2.0f},  // nearest the origin: the first segment only
        {{5.0f, 2.5f, 0.0f}, {4.0f, 2.5f, 0.0f}, 13.0f}, // nearest the last waypoint: the last segment only
        {{3.5f, 0.4f, 0.0f}, {3.5f, 0.0f, 0.0f}, 7.0f},  // the corner: both of its segments, the nearer wins
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so a call that left it unset would fail the check.
        float time = -1.0f;
        engine::Vector3 point;
        TweenGraphHelper::GetClosestPositionOnGlidePath(path, c.query, time, point);
        EXPECT_NEAR(point.x, c.point.x, 1e-5f);
        EXPECT_NEAR(point.y, c.point.y, 1e-5f);
        EXPECT_NEAR(time, c.time, 1e-4f);
    }
    // The origin and the corner equally near: the corner decides, so the downward segment is looked at too.
    GlidePath down{{0.0f, 0.0f, 0.0f}, {{4.0f, 0.0f, 0.0f}, {4.0f, -10.0f, 0.0f}}, 14.0f, false};
    float tieTime = 0.0f;
    engine::Vector3 tiePoint;
    // The query is equally far from the origin and the corner (the root of 13). Had the origin
    // decided, only the first segment would count, giving (2, 0) at a distance of 3. The downward
    // one has (4, -3) at a distance of 2, after 4 + 3 = 7 units at one a second.
    TweenGraphHelper::GetClosestPositionOnGlidePath(down, {2.0f, -3.0f, 0.0f}, tieTime, tiePoint);
    EXPECT_NEAR(tiePoint.x, 4.0f, 1e-5f);
    EXPECT_NEAR(tiePoint.y, -3.0f, 1e-5f);
    EXPECT_NEAR(tieTime, 7.0f, 1e-4f);

    // With SpeedBased set, Duration is read as units per second. The nearest point is (4, 1),
    // which lies 4 + 1 = 5 units along, so the time is 5 / 2 = 2.5 seconds.
    path.SpeedBased = true;
    path.Duration = 2.0f;
    float time = 0.0f;
    engine::Vector3 point;
    TweenGraphHelper::GetClosestPositionOnGlidePath(path, {4.5f, 1.0f, 0.0f}, time, point);
    EXPECT_NEAR(time, 2.5f, 1e-4f) << "five units at two a second";
}

} // namespace
} // namespace QV::Brel::Core::VisualScripting::test
