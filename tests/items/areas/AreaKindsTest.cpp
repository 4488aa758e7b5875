/*
 * Drives the kinds of action area one at a time in a small scene and checks where an item ends up,
 * which area holds it and which hooks fire. The fixture builds a fresh scene with one room per
 * test, and its helpers put areas under that room and make loose items with box colliders. The
 * tests then call the areas' drop, placement and hover methods directly, and raise an item's
 * drag-start event by hand when an area has to let go. Frames are stepped by hand too, so tweens
 * advance just where a test asks for it. The sound hooks, the log, the tweens and the runtime are
 * shared by the whole process, which is why setup and teardown both put them back to a known
 * state.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/Lg.h"
#include "items/areas/ActionAreaAttachHover.h"
#include "items/areas/ActionAreaAttachRedirect.h"
#include "items/areas/ActionAreaAttachSlot.h"
#include "items/areas/ActionAreaCompForEachPossessedObjects.h"
#include "items/areas/ActionAreaCompMatchPivot.h"
#include "items/areas/ActionAreaFillItemDrinkable.h"
#include "items/areas/ActionAreaItemDraggableFilter.h"
#include "items/areas/ActionAreaLink.h"
#include "items/areas/ActionAreaSounds.h"
#include "items/areas/AnimalAgeFilter.h"
#include "items/avatar/IAgeInfo.h"
#include "items/avatar/IPoseInfo.h"
#include "items/components/IMatchingPivotProvider.h"
#include "items/consumables/ItemDrinkable.h"
#include "items/draggable/ItemDraggable.h"
#include "items/effects/ItemEffectSounds.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "support/LogLines.h"

namespace QV::Brel::Core::AreaKindTests {

// A character as the areas see it: its age, and a sitting pivot that is none until it has loaded.
class Person : public engine::Component, public Avatar::IPoseInfo, public Avatar::IAgeInfo {
public:
    static void Describe(engine::Type<Person>&) {}
    engine::Ref<engine::Transform> GetSitingMatchPivot() override { return Sit; }
    // The two sleeping pivots stay empty, so a match on this character can come from the sitting
    // pivot alone.
    engine::Ref<engine::Transform> GetStandSleepingMatchPivot() override { return {}; }
    engine::Ref<engine::Transform> GetLayDownSleepingMatchPivot() override { return {}; }
    Avatar::AgeType Age() const override { return AgeOf; }
    engine::Ref<engine::Transform> Sit;
    Avatar::AgeType AgeOf = Avatar::AgeType::Adult;
};

// A coat that hangs by its hook.
class Hooked : public engine::Component, public IMatchingPivotProvider {
public:
    static void Describe(engine::Type<Hooked>&) {}
    engine::Ref<engine::Transform> GetMatchingPivot() override { return Hook; }
    engine::Ref<engine::Transform> Hook;
};

// An area that notes the points it is handed.
class Receiver : public ActionAreaAttach {
public:
    static void Describe(engine::Type<Receiver>& type) { type.Base<ActionAreaAttach>(); }
    // The point is noted before the base decides, so a drop that the base refuses leaves an entry
    // as well. The base still does the real placing, which lets the tests check both the point
    // that was handed over and the parent that resulted.
    bool TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> at) override {
        Points.push_back(at);
        return ActionAreaAttach::TriggerAction(item, useTween, at);
    }
    // Sets the limit at which the area counts as full, so that a test can push later items on to a
    // fallback.
    void SetMaxItems(int count) { _maxItems = count; }
    std::vector<std::optional<engine::Vector2>> Points;
};

} // namespace QV::Brel::Core::AreaKindTests

ENGINE_REGISTER(QV::Brel::Core::AreaKindTests::Person)
ENGINE_REGISTER(QV::Brel::Core::AreaKindTests::Hooked)
ENGINE_REGISTER(QV::Brel::Core::AreaKindTests::Receiver)

namespace QV::Brel::Core::AreaKindTests {
namespace {

using engine::Vector2;
using engine::Vector3;

class AreaKindsTest : public ::testing::Test {
protected:
    // The runtime is reset before the scene is made, and the scene exists before the room entity
    // is created in it. The log capture is also in place before the room, so lines written while a
    // test builds its areas are caught.
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Hall", engine::LoadMode::Single);
        _log.emplace();
        room = &engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    }
    void TearDown() override {
        // The tests store lambdas here that capture their local counters by reference. Those
        // locals are gone once the test body returns, so a hook left in place would write through
        // a dangling reference when a later test makes a sound.
        ActionAreaSounds::Current() = {};
        ItemEffectSounds::Current() = {};
        // Running tweens are dropped while the entities they move still exist, ahead of the
        // runtime reset below.
        engine::Tween::KillAll();
        _log.reset();
        engine::Log::SetEcho(false, true);
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Runtime::Reset();
    }
    bool Logged(const std::string& text) const { return _log->Has(text); }
    // An area of kind T with a box, owned by the room and initialised as the room would.
    template <class T>
    T& Area(const std::string& name, Vector2 size, Vector3 at = {}) {
        engine::Entity& entity = engine::Entity::Create(name, &room->GetEntity());
        entity.GetTransform().SetPosition(at);
        // A width of zero leaves the area without a collider, which the test of a link without one
        // relies on. The height is not looked at.
        if (size.x > 0.0f) entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        auto& area = entity.AddComponent<T>();
        // The area joins the room's list first, because the index passed to Initialize is its
        // place in that list: the first area gets 0, the second 1. Fields that a test sets on the
        // returned area are therefore set after Initialize has run.
        room->ownedAreas.push_back(&area);
        area.Initialize(*room, static_cast<int>(room->ownedAreas.size()) - 1);
        return area;
    }
    // Makes a loose item at the scene root, outside the room, with its own box as the collider
    // that gives its placing size. T can be a derived item such as ItemDrinkable. The scene's
    // entity owns the result, so a test can use the reference without keeping anything alive.
    template <class T = ItemDraggable>
    static T& Item(const std::string& name, Vector3 at = {}, Vector2 size = {0.5f, 0.5f}) {
        engine::Entity& entity = engine::Entity::Create(name);
        entity.GetTransform().SetPosition(at);
        auto& box = entity.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        auto& item = entity.AddComponent<T>();
        item._placeSizeCollider = &box;
        return item;
    }
    // Steps the runtime at 60 frames a second until at least the given time has passed. For 0.15 s
    // that is nine frames, or ten if the rounded float sum falls just short after nine.
    static void Frames(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            engine::Runtime::Frame(1.0 / 60.0);
    }
    // Compares x and y to within 0.001 and leaves z out, so a change of depth on attaching does
    // not fail a test.
    static void ExpectAt(const ItemDraggable& item, Vector2 at, const char* what) {
        const Vector3 p = item.GetTransform().Position();
        EXPECT_NEAR(p.x, at.x, 1e-3f) << what;
        EXPECT_NEAR(p.y, at.y, 1e-3f) << what;
    }

    SaveableObjectStatic* room = nullptr;
    // Optional so that the capture can begin after the reset in SetUp and end before the one in
    // TearDown, instead of living as long as the fixture.
    std::optional<::test::LogLines> _log;
};

// The slot is put together by hand rather than with Area, so that its attach point and rotation
// flag are already set when Initialize runs. The peg stands apart from the slot's centre, at (1,
// 2), so landing on the peg cannot be mistaken for landing on the centre.
TEST_F(AreaKindsTest, ASlotHoldsOneItemOnItsAttachPointTurnedAsThePointIsWhenAsked) {
    engine::Entity& peg = engine::Entity::Create("Peg", &room->GetEntity());
    peg.GetTransform().SetPosition({1.0f, 2.0f, 0.0f});
    peg.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    engine::Entity& slotEntity = engine::Entity::Create("Rack", &room->GetEntity());
    slotEntity.AddComponent<engine::BoxCollider2D>().SetSize({6.0f, 6.0f});
    auto& slot = slotEntity.AddComponent<ActionAreaAttachSlot>();
    slot.SlotAttachPoint = &peg.GetTransform();
    slot._overrideItemRotation = true;
    room->ownedAreas.push_back(&slot);
    slot.Initialize(*room, 0);
    ItemDraggable& hat = Item("Hat", {2.0f, -1.0f, 0.0f});
    // Starting at 180 degrees separates copying the peg's turn from adding to it: a copy gives 30,
    // an addition would give 210.
    hat.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});

    ASSERT_TRUE(slot.TriggerAction(&hat, false, Vector2{2.5f, 2.5f}));
    ExpectAt(hat, {1.0f, 2.0f}, "the origin on the attach point, wherever the drop was");
    EXPECT_NEAR(hat.GetTransform().Rotation().EulerAngles().z, 30.0f, 1e-2f) << "turned as the attach point is";

    EXPECT_TRUE(slot.IsSlotTaken());
    EXPECT_TRUE(slot.IsAreaFull());
    EXPECT_FALSE(slot.TriggerAction(&Item("Cap"), false, std::nullopt)) << "a second item is refused";
    EXPECT_EQ(slot.PossessedObjectsCount(), 1);
    // Stands in for the player picking the hat up. The slot listens for this event to give up its
    // item, so without it the next check would still find the slot taken.
    hat.OnItemDragStart.Raise(hat);
    EXPECT_TRUE(slot.CanItemTriggerArea(Item("Cap"), false)) << "free again once the item is taken";
}

// Follows a tweened seating frame by frame: the turn ends early, the move runs on, and the sound
// comes at its end. SetPosImmediate is switched on as well, and the girl is still expected to be
// on her way after 0.15 s.
TEST_F(AreaKindsTest, ACharacterSitsDownSmoothlyAndTheChairSoundsOnlyForADrop) {
    int sounds = 0;
    ActionAreaSounds::Current().AnimalSitInChair = [&](engine::Transform&) { ++sounds; };
    auto& chair = Area<ActionAreaAttachSlot>("Chair", {2.0f, 2.0f}, {4.0f, 0.0f, 0.0f});
    chair.animalPose = Avatar::AvatarPose::Sit;
    chair.SetPosImmediate = true;
    ItemDraggable& girl = Item("Girl", {-4.0f, 0.0f, 0.0f});
    girl.GetEntity().AddComponent<Person>();
    girl.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});

    ASSERT_TRUE(chair.TriggerAction(&girl, true, std::nullopt));
    // Chosen to fall between the two tweens: past the 0.1 s of the turn, but before the move from
    // x -4 to 4 is done.
    Frames(0.15f);
    EXPECT_NEAR(girl.GetTransform().LocalEulerAngles().z, 0.0f, 1e-2f) << "turned within 0.1 s";
    EXPECT_LT(girl.GetTransform().Position().x, 3.9f) << "while the move still runs";
    EXPECT_EQ(sounds, 0);
    float last = girl.GetTransform().Position().x;
    bool overshot = false;
    // The cap of 120 frames, two seconds, makes a move that never ends fail the checks below
    // instead of hanging the run.
    for (int i = 0; i < 120 && chair.TweenCache.HasAny(); ++i) {
        engine::Runtime::Frame(1.0 / 60.0);
        // Catches both signs of a bounce: going past the seat at x 4, with 0.001 allowed for
        // rounding, and any step back towards the start.
        overshot = overshot || girl.GetTransform().Position().x > 4.001f || girl.GetTransform().Position().x < last;
        last = girl.GetTransform().Position().x;
    }
    ExpectAt(girl, {4.0f, 0.0f}, "seated");
    EXPECT_FALSE(overshot) << "a smooth move does not bounce";
    EXPECT_EQ(sounds, 1);

    // Frees the chair first, since a slot that still held the girl would be full.
    girl.OnItemDragStart.Raise(girl);
    ASSERT_TRUE(chair.ForceTriggerAction(&girl, std::nullopt));
    EXPECT_EQ(sounds, 1) << "a placement while the scene loads is silent";
}

// A hover area answers two questions differently: it refuses every drop, even with its state
// ignored, yet accepts the same item for hovering. The drop still returns true because the floor,
// set as fallback, takes the ball.
TEST_F(AreaKindsTest, AHoverAreaTakesNoDropButHearsTheItemsItWouldTake) {
    auto& floor = Area<ActionAreaAttach>("Floor", {20.0f, 2.0f}, {0.0f, -5.0f, 0.0f});
    auto& gaze = Area<ActionAreaAttachHover>("Gaze", {4.0f, 4.0f});
    gaze.fallbackArea = &floor;
    ItemDraggable& ball = Item("Ball");
    int heard = 0;
    gaze.OnItemIsHovering.Add(nullptr, [&](ActionAreaAttach&, ItemDraggable&) { ++heard; });

    EXPECT_FALSE(gaze.CanItemTriggerArea(ball, true));
    EXPECT_TRUE(gaze.CanItemTriggerHooverArea(ball));
    EXPECT_TRUE(gaze.TriggerAction(&ball, false, std::nullopt)) << "the drop goes on to the fallback";
    EXPECT_EQ(ball.ParentArea().Get(), &floor);
    // The ball already belongs to the floor by now, so being held by another area does not keep
    // the hover event from being raised.
    gaze.OnItemHovering(ball);
    EXPECT_EQ(heard, 1);
    gaze.ToggleArea(ObjectState::InActive, false);
    EXPECT_FALSE(gaze.CanItemTriggerHooverArea(ball)) << "hovering needs the area active";
}

// The drop is tested against the mouth, but the resting point comes from the other collider. That
// box is centred on (0, -2) and measures 2 by 0.4, so it spans x -1 to 1 and y -2.2 to -1.8. A
// drop at (0.2, 1.2) keeps its x, which is inside, and has its y brought down to -1.8. It is the
// apple's origin that lands on that edge, with no allowance for its own height.
TEST_F(AreaKindsTest, ARedirectAreaTakesDropsAtItsMouthAndLaysThemInsideTheOtherCollider) {
    engine::Entity& bottom = engine::Entity::Create("Bottom", &room->GetEntity());
    bottom.GetTransform().SetPosition({0.0f, -2.0f, 0.0f});
    auto& inside = bottom.AddComponent<engine::BoxCollider2D>();
    inside.SetSize({2.0f, 0.4f});
    auto& basket = Area<ActionAreaAttachRedirect>("Mouth", {3.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    basket.redirectArea = &inside;
    ItemDraggable& apple = Item("Apple", {0.2f, 1.2f, 0.0f}, {0.3f, 0.3f});

    ASSERT_TRUE(basket.TriggerAction(&apple, false, Vector2{0.2f, 1.2f}));
    EXPECT_EQ(apple.ParentArea().Get(), &basket) << "held by the mouth";
    ExpectAt(apple, {0.2f, -1.8f}, "lying at the top of the bottom's box");
    EXPECT_TRUE(basket.CanItemTriggerHooverArea(Item("Pear")));
}

TEST_F(AreaKindsTest, AFilterAloneDecidesBySizeStateAndAge) {
    auto& bench = Area<ActionAreaAttach>("Bench", {4.0f, 1.0f});
    // The bench's own tags would refuse everything.
    bench.acceptedItemFilterType = AcceptedItemFilterType::Size;
    // The bench wants huge items while the filter below wants animals. The accepted cases thus
    // show that the filter replaces the bench's own test; if both had to agree, nothing would
    // pass.
    bench.acceptedItemSizes = ItemDraggableSize::ItemHuge;
    auto& ages = bench.GetEntity().AddComponent<AnimalAgeFilter>();
    // The ages are flags joined into one mask, so an item passes if its age is among them.
    ages._ageType = Avatar::AgeType::Child | Avatar::AgeType::Adult;
    ages._acceptedItemFilterType = AcceptedItemFilterType::Size;
    ages._acceptedItemSizes = ItemDraggableSize::Animal;

    struct Case {
        const char* name;
        std::optional<Avatar::AgeType> age;
        ItemDraggableSize size;
        bool accepted;
    };
    // An item needs both a listed age and the Animal size. The baby fails on age, the big adult on
    // size alone, and the food has the right size but carries no age at all, which counts as a
    // refusal.
    const Case cases[] = {
        {"adult", Avatar::AgeType::Adult, ItemDraggableSize::Animal, true},
        {"child", Avatar::AgeType::Child, ItemDraggableSize::Animal, true},
        {"baby", Avatar::AgeType::Baby, ItemDraggableSize::Animal, false},
        {"food", std::nullopt, ItemDraggableSize::Animal, false},
        {"big adult", Avatar::AgeType::Adult, ItemDraggableSize::ItemBig, false},
    };
    // The items are asked about and not dropped, so an accepted case does not use up room on the
    // bench for the next one.
    for (const Case& c : cases) {
        ItemDraggable& item = Item(c.name);
        item.size = c.size;
        if (c.age) item.GetEntity().AddComponent<Person>().AgeOf = *c.age;
        EXPECT_EQ(bench.CanItemTriggerArea(item, false), c.accepted) << c.name;
    }

    // This item satisfies the filter, so the refusal that follows can come from the area's state
    // alone.
    ItemDraggable& adult = Item("Grown");
    adult.size = ItemDraggableSize::Animal;
    adult.GetEntity().AddComponent<Person>();
    bench.ToggleArea(ObjectState::InActive, false);
    EXPECT_FALSE(bench.CanItemTriggerArea(adult, false)) << "an inactive area lets nothing in";
    EXPECT_TRUE(bench.CanItemTriggerArea(adult, true)) << "unless the state is ignored";
}

TEST_F(AreaKindsTest, ALinkMovesTheDropPointAndHandsTheDropOn) {
    auto& bin = Area<Receiver>("Bin", {4.0f, 4.0f}, {10.0f, 0.0f, 0.0f});
    auto& spare = Area<Receiver>("Spare", {4.0f, 4.0f}, {-10.0f, 0.0f, 0.0f});
    // Bounds y 1 to 2, x -1 to 5.
    auto& chute = Area<ActionAreaLink>("Chute", {6.0f, 1.0f}, {2.0f, 1.5f, 0.0f});
    chute._linkedArea = &bin;

    struct Case {
        ActionAreaLinkRepositionMode mode;
        ActionAreaLinkRepositionAlignment alignment;
        std::optional<Vector2> forwarded;
    };
    using M = ActionAreaLinkRepositionMode;
    using A = ActionAreaLinkRepositionAlignment;
    // All cases start from the point (3, 5), above the box. ToEdge replaces one coordinate and
    // keeps the other even if it lies outside: Bottom gives (3, 1), while Left gives (-1, 5).
    // ToInside clamps both coordinates to the box and takes no notice of the alignment, so Bottom
    // still gives (3, 2), the nearest point inside.
    const Case cases[] = {
        {M::None, A::Bottom, std::nullopt},         {M::ToEdge, A::Bottom, Vector2{3.0f, 1.0f}},
        {M::ToEdge, A::Top, Vector2{3.0f, 2.0f}},   {M::ToEdge, A::Left, Vector2{-1.0f, 5.0f}},
        {M::ToEdge, A::Right, Vector2{5.0f, 5.0f}}, {M::ToInside, A::Bottom, Vector2{3.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        chute.RepositionMode = c.mode;
        chute.RepositionAlignment = c.alignment;
        EXPECT_EQ(chute.GetLinkTargetPosition({3.0f, 5.0f}, {c.mode, c.alignment}), c.forwarded);
    }
    chute.RepositionMode = M::ToInsideRandom;
    // The point is random, so twenty draws are checked against the bounds and not against a fixed
    // value.
    for (int i = 0; i < 20; ++i) {
        const Vector2 p = *chute.GetLinkTargetPosition({3.0f, 5.0f}, {M::ToInsideRandom, A::Bottom});
        EXPECT_TRUE(p.x >= -1.0f && p.x <= 5.0f && p.y >= 1.0f && p.y <= 2.0f);
    }

    // A drop with mode ToEdge reaches the bin at the edge point; the link keeps nothing.
    chute.RepositionMode = M::ToEdge;
    chute.RepositionAlignment = A::Bottom;
    ItemDraggable& toy = Item("Toy");
    ASSERT_TRUE(chute.TriggerAction(&toy, false, Vector2{3.0f, 5.0f}));
    ASSERT_EQ(bin.Points.size(), 1u);
    EXPECT_EQ(bin.Points.back(), (Vector2{3.0f, 1.0f}));
    EXPECT_EQ(toy.ParentArea().Get(), &bin);

    // Mode None forwards no point, even when the drop came with one.
    chute.RepositionMode = M::None;
    ItemDraggable& ball = Item("Ball");
    ASSERT_TRUE(chute.TriggerAction(&ball, false, Vector2{3.0f, 5.0f}));
    EXPECT_EQ(bin.Points.back(), std::nullopt);

    // The bin full: the test and the drop go to the fallback, with the moved point.
    chute.RepositionMode = M::ToEdge;
    // The bin already holds the toy and the ball, so a limit of 2 makes it full without another
    // drop.
    bin.SetMaxItems(2);
    chute.fallbackArea = &spare;
    ItemDraggable& block = Item("Block");
    EXPECT_TRUE(chute.CanItemTriggerArea(block, false));
    ASSERT_TRUE(chute.TriggerAction(&block, false, Vector2{3.0f, 5.0f}));
    EXPECT_EQ(block.ParentArea().Get(), &spare);
    EXPECT_EQ(spare.Points.back(), (Vector2{3.0f, 1.0f}));

    // Neither: everything is refused.
    chute.fallbackArea.Reset();
    // The bin is still full and the fallback is gone. Passing true to ignore the state does not
    // help, because a full bin is a matter of room and not of state.
    EXPECT_FALSE(chute.CanItemTriggerArea(Item("Cube"), true));
    EXPECT_FALSE(chute.TriggerAction(&Item("Cube"), false, std::nullopt));
}

// A forced placement passes over the inactive state but still respects the item limit. With the
// bin limited to one, the first item goes in although the bin is inactive, the second moves on to
// the spare area, and the third, with no fallback left, is refused and stays without a parent.
TEST_F(AreaKindsTest, APlacementOnALinkLandsInTheLinkedAreaOrItsFallbackAndIsHeldThere) {
    auto& bin = Area<Receiver>("Bin", {4.0f, 4.0f}, {10.0f, 0.0f, 0.0f});
    auto& spare = Area<Receiver>("Spare", {4.0f, 4.0f}, {-10.0f, 0.0f, 0.0f});
    auto& chute = Area<ActionAreaLink>("Chute", {6.0f, 1.0f}, {2.0f, 1.5f, 0.0f});
    chute._linkedArea = &bin;
    chute.RepositionMode = ActionAreaLinkRepositionMode::ToEdge;
    chute.fallbackArea = &spare;
    bin.SetMaxItems(1);
    bin.ToggleArea(ObjectState::InActive, false);

    ItemDraggable& first = Item("First");
    ASSERT_TRUE(chute.ForceTriggerAction(&first, Vector2{3.0f, 5.0f}));
    EXPECT_EQ(first.ParentArea().Get(), &bin) << "an inactive area still takes a placement";
    // The link must not become the item's parent in the hierarchy either; being held by the bin
    // and hanging under the link would not agree.
    EXPECT_NE(first.GetTransform().Parent(), &chute.GetTransform()) << "never under the link, unsaved";
    ItemDraggable& second = Item("Second");
    ASSERT_TRUE(chute.ForceTriggerAction(&second, Vector2{3.0f, 5.0f}));
    EXPECT_EQ(second.ParentArea().Get(), &spare);

    chute.fallbackArea.Reset();
    ItemDraggable& third = Item("Third");
    EXPECT_FALSE(chute.ForceTriggerAction(&third, std::nullopt));
    EXPECT_FALSE(third.ParentArea());
}

// The zero size makes Area leave out the box, so there are no bounds to move the point to. Each
// mode that needs bounds then has to log the problem and hand back (3, 5) as it came. Mode None is
// not tried, as it forwards no point in any case.
TEST_F(AreaKindsTest, ALinkWithoutAColliderSaysSoAndForwardsThePointUnchanged) {
    auto& bin = Area<Receiver>("Bin", {4.0f, 4.0f}, {10.0f, 0.0f, 0.0f});
    auto& chute = Area<ActionAreaLink>("Chute", {0.0f, 0.0f});
    chute._linkedArea = &bin;
    for (auto mode : {ActionAreaLinkRepositionMode::ToEdge, ActionAreaLinkRepositionMode::ToInside,
                      ActionAreaLinkRepositionMode::ToInsideRandom}) {
        // Cleared on each pass, so that a line logged for one mode cannot satisfy the check for
        // the next.
        _log->Lines.clear();
        EXPECT_EQ(chute.GetLinkTargetPosition({3.0f, 5.0f}, {mode, ActionAreaLinkRepositionAlignment::Top}),
                  (Vector2{3.0f, 5.0f}));
        EXPECT_TRUE(Logged("no area collider"));
    }
}

// Filling happens on hovering and not on a drop. The floor is set as a fallback that could take
// the cup, so the cup ending without a parent shows that this kind does not pass drops on, unlike
// the hover area.
TEST_F(AreaKindsTest, AFillAreaFillsAnEmptyCupOnceAndTakesNoDrop) {
    int fills = 0;
    ItemEffectSounds::Current().FillDrinkable = [&](engine::Transform&) { return ++fills; };
    auto& floor = Area<ActionAreaAttach>("Floor", {20.0f, 2.0f}, {0.0f, -5.0f, 0.0f});
    auto& tap = Area<ActionAreaFillItemDrinkable>("Tap", {1.0f, 1.0f});
    tap._liquidColor = {0.9f, 0.5f, 0.1f, 1.0f};
    tap.fallbackArea = &floor;
    auto& cup = Item<ItemDrinkable>("Cup");

    tap.OnItemHovering(cup);
    EXPECT_FALSE(cup.IsEmpty());
    EXPECT_EQ(cup.LiquidColor(), tap._liquidColor);
    EXPECT_EQ(tap.DrinkableTarget(), &cup);
    // A second colour makes a refill visible: if the full cup were filled again it would turn
    // green, and the fill count would rise to 2.
    tap._liquidColor = {0.0f, 1.0f, 0.0f, 1.0f};
    tap.OnItemHovering(cup);
    EXPECT_EQ(cup.LiquidColor(), (engine::Color{0.9f, 0.5f, 0.1f, 1.0f})) << "a full cup keeps its liquid";
    EXPECT_EQ(fills, 1);

    EXPECT_FALSE(tap.TriggerAction(&cup, false, std::nullopt));
    EXPECT_FALSE(tap.ForceTriggerAction(&cup, std::nullopt));
    EXPECT_FALSE(cup.ParentArea()) << "not handed to the fallback either";
    // Hovering with something that is not drinkable clears the target, so the cup from before is
    // not kept.
    tap.OnItemHovering(Item("Spoon"));
    EXPECT_EQ(tap.DrinkableTarget(), nullptr);
}

// With _fillItself on, the flow is reversed: the hovering item pours into the area's own
// container, here the pot. The jug takes part because it is not consumable and not empty.
TEST_F(AreaKindsTest, AJugPoursIntoAnEmptyContainerAndTiltsOnEveryUpdate) {
    auto& pot = Item<ItemDrinkable>("Pot");
    auto& opening = Area<ActionAreaFillItemDrinkable>("Opening", {1.0f, 1.0f});
    opening._fillItself = true;
    opening._ownDrinkable = &pot;
    auto& jug = Item<ItemDrinkable>("Jug");
    jug.isConsumable = false;
    jug.isEmpty = false;
    jug.liquidColor = {0.2f, 0.3f, 0.9f, 1.0f};
    engine::Entity& body = engine::Entity::Create("Body", &jug.GetEntity());
    jug.rotateTransform = &body.GetTransform();
    jug.rotateEularAngle = {0.0f, 0.0f, 90.0f};

    float tilt = 0.0f;
    // The angle has to grow on all three passes, although the pot needs filling just once; tilting
    // goes on for as long as the jug is held there. The frame of zero length runs one more update
    // without advancing the clock before the angle is read.
    for (int i = 0; i < 3; ++i) {
        engine::Runtime::Frame(1.0 / 60.0);
        opening.OnItemHovering(jug);
        engine::Runtime::Frame(0.0);
        const float now = body.GetTransform().LocalEulerAngles().z;
        EXPECT_GT(now, tilt) << "update " << i;
        tilt = now;
    }
    EXPECT_FALSE(pot.IsEmpty());
    EXPECT_EQ(pot.LiquidColor(), jug.liquidColor);

    // A cup that is drunk from is not poured from.
    pot.isEmpty = true;
    auto& cup = Item<ItemDrinkable>("Cup");
    cup.isEmpty = false;
    opening.OnItemHovering(cup);
    EXPECT_TRUE(pot.IsEmpty());
}

// The matcher shifts the item so that its pivot, not its origin, meets the drop point. The hook
// sits 0.5 above the coat's origin, so a drop at (2, 2) puts the origin at y 2 - 0.5 = 1.5. The
// scarf has no pivot provider and lands by its origin.
TEST_F(AreaKindsTest, APivotMatchedAreaPlacesACoatByItsHook) {
    auto& hanger = Area<ActionAreaAttach>("Hanger", {6.0f, 6.0f});
    ActionAreaCompMatchPivot& matcher = ActionAreaCompMatchPivot::Inject(hanger);
    EXPECT_EQ(&ActionAreaCompMatchPivot::Inject(hanger), &matcher) << "injected once";
    ItemDraggable& coat = Item("Coat", {-2.0f, -2.0f, 0.0f});
    engine::Entity& hook = engine::Entity::Create("Hook", &coat.GetEntity());
    hook.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    coat.GetEntity().AddComponent<Hooked>().Hook = &hook.GetTransform();
    ItemDraggable& scarf = Item("Scarf", {-2.0f, -2.0f, 0.0f});

    ASSERT_TRUE(hanger.TriggerAction(&coat, false, Vector2{2.0f, 2.0f}));
    ExpectAt(coat, {2.0f, 1.5f}, "the hook on the drop point");
    ASSERT_TRUE(hanger.TriggerAction(&scarf, false, Vector2{1.0f, 1.0f}));
    ExpectAt(scarf, {1.0f, 1.0f}, "no pivot: the origin on the drop point");

    // On a doubled area the offset is measured in its scale.
    hanger.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    const Vector3 offset = ActionAreaCompMatchPivot::CalculateMatchingOffset(
        hanger.GetTransform(), coat.GetTransform(), hook.GetTransform(), engine::Quaternion::Identity());
    EXPECT_NEAR(offset.y, -1.0f, 1e-4f) << "the hook's 0.5 below the origin, doubled by the area";
}

// No attach point is set on this slot, so the drop point decides the place. The same boy is seated
// three times: before his sitting pivot exists, with it, and after the matcher is disabled. With
// the pivot 0.8 above his origin, a drop at y 1 leaves the origin at 0.2.
TEST_F(AreaKindsTest, APosePivotSeatsByTheSittingPivotAndDisabledLeavesNoMatcher) {
    auto& chair = Area<ActionAreaAttachSlot>("Chair", {4.0f, 4.0f}, {0.0f, 0.0f, 0.0f});
    auto& pose = chair.GetEntity().AddComponent<ActionAreaCompMatchPosePivot>();
    ItemDraggable& boy = Item("Boy");
    Person& person = boy.GetEntity().AddComponent<Person>();

    ASSERT_TRUE(chair.TriggerAction(&boy, false, Vector2{1.0f, 1.0f}));
    ExpectAt(boy, {1.0f, 1.0f}, "not loaded yet: no sitting pivot, the origin on the point");
    // The slot holds a single item, so the boy has to be released before each new drop or the slot
    // would refuse him as full.
    boy.OnItemDragStart.Raise(boy);

    engine::Entity& seat = engine::Entity::Create("Seat", &boy.GetEntity());
    seat.GetTransform().SetLocalPosition({0.0f, 0.8f, 0.0f});
    person.Sit = &seat.GetTransform();
    ASSERT_TRUE(chair.TriggerAction(&boy, false, Vector2{1.0f, 1.0f}));
    ExpectAt(boy, {1.0f, 0.2f}, "the sitting pivot on the point");
    boy.OnItemDragStart.Raise(boy);

    pose.SetEnabled(false);
    EXPECT_FALSE(chair.MatchPivotDelegate) << "the slot's own matcher went too";
    // The sitting pivot is still there, so a matcher left active would put the origin at y 0.4
    // instead of 1.2. The drop point is well inside the 4 by 4 box, so clamping leaves it as it
    // is.
    boy.GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    ASSERT_TRUE(chair.TriggerAction(&boy, false, Vector2{1.5f, 1.2f}));
    ExpectAt(boy, {1.5f, 1.2f}, "at the clamped drop point");
}

TEST_F(AreaKindsTest, EverythingAnAreaHoldsMovesElsewhereAtOnce) {
    auto& shelf = Area<ActionAreaAttach>("Shelf", {6.0f, 1.0f});
    auto& floor = Area<ActionAreaAttach>("Floor", {20.0f, 2.0f}, {0.0f, -5.0f, 0.0f});
    auto& mover = shelf.GetEntity().AddComponent<ActionAreaCompForEachPossessedObjects>();
    // Without tweens the transfer is complete when the call returns, and the counts can be checked
    // with no frames run.
    mover._useTween = false;
    EXPECT_EQ(mover.InterruptActionAndAttachTo(&floor), 0) << "nothing held, nothing changes";

    ItemDraggable& jar = Item("Jar");
    ItemDraggable& tin = Item("Tin");
    shelf.TriggerAction(&jar, false, std::nullopt);
    shelf.TriggerAction(&tin, false, std::nullopt);
    // The result is the number of items moved. Two moved and none left on the shelf shows that no
    // item is skipped while the shelf is being emptied.
    EXPECT_EQ(mover.InterruptActionAndAttachTo(&floor), 2);
    EXPECT_EQ(floor.PossessedObjectsCount(), 2);
    EXPECT_EQ(shelf.PossessedObjectsCount(), 0);
}

} // namespace
} // namespace QV::Brel::Core::AreaKindTests
