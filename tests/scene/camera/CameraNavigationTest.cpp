/*
 * Checks the bookkeeping behind the camera without a scene: CameraNavigation's list of watched
 * objects, and the touch calculator's angles and distances. Navigation() attaches listeners that
 * log additions, starts, stops and removals by entity name, so a test can compare the order of
 * events with the order of the list. Viewport points are handed to UpdateDirection directly, which
 * makes the edge rules testable without a camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/host/Screen.h"
#include "scene/camera/CameraControllerTouchCalculator.h"
#include "scene/camera/CameraNavigation.h"

namespace QV::Brel::Core::test {
namespace {

using engine::Vector2;
using Direction = CameraControllerDirection;
using Strings = std::vector<std::string>;

/// A watched object that no camera looks at.
class Watched : public INavigable {
public:
    explicit Watched(engine::Entity& entity) : _entity(&entity) {}
    engine::Entity& GetEntity() const override { return *_entity; }
    engine::Vector3 NaviReferencePosition() const override { return {}; }

private:
    engine::Entity* _entity;
};

// The list comes from a singleton, so the runtime is reset on both sides of a test to keep its
// targets and listeners from reaching another.
class CameraNavigationTest : public testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }

    // Call it once in a test: a second call would attach the listeners again and double the lines
    // of the log.
    CameraNavigation& Navigation() {
        CameraNavigation& navigation = *CameraNavigation::Instance();
        navigation.OnItemAdded.Add(nullptr, [this](NavigableObject& object) {
            log.push_back("added " + object.Target().GetEntity().Name());
            // Attached while the addition is being announced. This works because an item starts
            // after its addition was raised, so "start" follows "added" in the log.
            object.OnStartNavigating.Add(
                nullptr, [this](NavigableObject& o) { log.push_back("start " + o.Target().GetEntity().Name()); });
            object.OnStopNavigating.Add(
                nullptr, [this](NavigableObject& o) { log.push_back("stop " + o.Target().GetEntity().Name()); });
        });
        navigation.OnItemRemoved.Add(nullptr, [this](NavigableObject& object) {
            log.push_back("removed " + object.Target().GetEntity().Name());
        });
        return navigation;
    }
    static Strings Order(const CameraNavigation& navigation) {
        Strings names;
        for (const auto& item : navigation.AllItems())
            names.push_back(item->GetNavigableObject().Target().GetEntity().Name());
        return names;
    }

    Strings log;
};

TEST_F(CameraNavigationTest, ATargetAddedTwiceHasTwoItemsAndOneRemovalTakesBothOut) {
    CameraNavigation& navigation = Navigation();
    Watched a(engine::Entity::Create("A")), b(engine::Entity::Create("B"));
    navigation.Add(a);
    navigation.Add(b);
    navigation.Add(a);
    EXPECT_EQ(Order(navigation), (Strings{"A", "B", "A"}));
    EXPECT_EQ(log, (Strings{"added A", "start A", "added B", "start B", "added A", "start A"}))
        << "a listener of the addition hears the start";

    log.clear();
    navigation.Remove(a);
    // Removal runs in two passes: both items stop before either is reported as removed. B, added
    // between them, stays untouched.
    EXPECT_EQ(log, (Strings{"stop A", "stop A", "removed A", "removed A"}));
    EXPECT_EQ(Order(navigation), Strings{"B"});

    log.clear();
    navigation.Remove(a);
    EXPECT_EQ(log, Strings{}) << "a target not in the list raises nothing";
    // Still true because of B; removing an absent target must not empty the list.
    EXPECT_TRUE(navigation.HasAny());
}

TEST_F(CameraNavigationTest, TheScreenEdgeOfAViewportPointTestsTheSidesFirst) {
    struct Case {
        Vector2 viewport;
        Direction direction;
    };
    // A point in a corner belongs to the side: (0.1, 0.9) is Left although it is also near the
    // top. The limits are not part of the edges, so (0.2, 0.8) gives None.
    const Case cases[] = {
        {{0.1f, 0.9f}, Direction::Left}, {{0.9f, 0.1f}, Direction::Right}, {{0.5f, 0.1f}, Direction::Down},
        {{0.5f, 0.9f}, Direction::Up},   {{0.2f, 0.8f}, Direction::None},  {{0.5f, 0.5f}, Direction::None},
    };
    CameraNavigation& navigation = Navigation();
    Watched a(engine::Entity::Create("A"));
    navigation.Add(a);
    for (const Case& c : cases) {
        navigation.UpdateDirection(*navigation.FirstOrDefault(), c.viewport);
        EXPECT_EQ(navigation.FirstOrDefault()->ItemDirection, c.direction) << c.viewport.x << ", " << c.viewport.y;
        EXPECT_EQ(navigation.FirstOrDefault()->DraggingScreenPosition, c.viewport);
    }
}

TEST_F(CameraNavigationTest, TheObjectThatLastReachedAnEdgeLeadsAndLeavingAnEdgeKeepsTheOrder) {
    CameraNavigation& navigation = Navigation();
    Watched a(engine::Entity::Create("A")), b(engine::Entity::Create("B")), c(engine::Entity::Create("C"));
    navigation.Add(a);
    navigation.Add(b);
    navigation.Add(c);
    // Returns a copy of the list's pointer, so `third` still means C after the update has moved it
    // to another index.
    auto item = [&](int index) { return navigation.AllItems()[static_cast<size_t>(index)]; };

    auto third = item(2);
    navigation.UpdateDirection(*third, {0.95f, 0.5f});
    // A swap and not a shift: A, B, C becomes C, B, A, while moving C to the front would have
    // given C, A, B.
    EXPECT_EQ(Order(navigation), (Strings{"C", "B", "A"})) << "swapped with the first";
    // C stays at the right edge and moves in y alone. Its direction does not change, and neither
    // does the order.
    navigation.UpdateDirection(*third, {0.95f, 0.6f});
    EXPECT_EQ(Order(navigation), (Strings{"C", "B", "A"}));

    // Index 2 now holds A, so reaching the left edge swaps it with C and restores the first order.
    auto last = item(2);
    navigation.UpdateDirection(*last, {0.05f, 0.5f});
    EXPECT_EQ(Order(navigation), (Strings{"A", "B", "C"}));
    navigation.UpdateDirection(*last, {0.5f, 0.5f});
    EXPECT_EQ(Order(navigation), (Strings{"A", "B", "C"})) << "back to the middle moves nothing";
}

TEST_F(CameraNavigationTest, SwipesTakeTheirDirectionFromTheAngleWithScreenYUpAndDistancesCountCentimetres) {
    struct Case {
        Vector2 start, end;
        Direction direction;
    };
    // A swipe without length has no direction of its own and comes out as Right, so a caller who
    // cares has to test the distance first.
    const Case cases[] = {
        {{0, 0}, {0, 50}, Direction::Up},       {{0, 0}, {0, -50}, Direction::Down},
        {{0, 0}, {-50, 10}, Direction::Left},   {{0, 0}, {50, -10}, Direction::Right},
        {{10, 10}, {10, 10}, Direction::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraControllerTouchCalculator::GetTouchDirection(c.start, c.end), c.direction)
            << c.end.x << ", " << c.end.y;
    // GetDirection takes bare angles that run towards Down first: 120 is Down and 240 is Up,
    // although a swipe with growing y counts as Up.
    EXPECT_EQ(CameraControllerTouchCalculator::GetDirection(240.0f), Direction::Up);
    EXPECT_EQ(CameraControllerTouchCalculator::GetDirection(120.0f), Direction::Down);
    // The range includes its ends: 90 + 5 = 95 is in, 95.5 is out.
    EXPECT_TRUE(CameraControllerTouchCalculator::IsAngleInRange(95.0f, 90.0f, 5.0f));
    EXPECT_FALSE(CameraControllerTouchCalculator::IsAngleInRange(95.5f, 90.0f, 5.0f));

    // A screen that reports no density is treated as 160 dots per inch: 160 / 2.54 = 62.992 pixels
    // per centimetre.
    engine::Screen::SetDpi(0.0f);
    EXPECT_NEAR(CameraControllerTouchCalculator::ScreenPixelsPerCm(), 62.992126f, 1e-4f);
    // 254 dots per inch make exactly 100 pixels per centimetre, so 250 pixels are 2.5 cm and the
    // shortest accepted touch of 20 pixels is 0.2 cm.
    engine::Screen::SetDpi(254.0f);
    EXPECT_NEAR(CameraControllerTouchCalculator::ScreenDistanceToCm(250.0f), 2.5f, 1e-5f);
    EXPECT_TRUE(CameraControllerTouchCalculator::AssertMinTouchDistance(20.0f));
    EXPECT_FALSE(CameraControllerTouchCalculator::AssertMinTouchDistance(19.9f));
    // The density is global to the process, so it goes back to 0 for whatever test runs next.
    engine::Screen::SetDpi(0.0f);
}

} // namespace
} // namespace QV::Brel::Core::test
