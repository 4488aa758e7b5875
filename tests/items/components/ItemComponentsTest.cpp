/*
 * Builds small scenes out of named entities and drives item components through their calls and
 * events. Each test starts from a reset runtime, without an Lg singleton and with log echo off, so
 * nothing an earlier test built carries over. Time moves only when a test steps frames, so a
 * tween's angle can be read at a chosen moment. Where order matters, listeners push short texts or
 * flags into one local vector, and the sequence in that vector is what the test compares.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/Lg.h"
#include "items/areas/ActionArea.h"
#include "items/areas/ActionAreaCompHovering.h"
#include "items/components/ItemCompDoNotSaveInRuntime.h"
#include "items/components/ItemCompRotator.h"
#include "items/components/ItemDraggableWithEventSlots.h"
#include "items/components/ItemToggleable.h"
#include "items/draggable/ItemCompDraggableHovering.h"

namespace QV::Brel::Core {
namespace {

using engine::Entity;
using engine::Runtime;

class ItemComponentsTest : public testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
    }
    void TearDown() override {
        // Running tweens are ended before the reset, while the entities they move are still there.
        engine::Tween::KillAll();
        Runtime::Reset();
    }
    // Turns seconds into whole frames of 0.05 s, rounding to the nearest: 0.15 s gives 0.15 * 20 +
    // 0.5 = 3.5, cut to 3 frames.
    static void Wait(float seconds) {
        for (int frames = static_cast<int>(seconds * 20.0f + 0.5f); frames > 0; --frames)
            Runtime::Frame(0.05);
    }
};

TEST_F(ItemComponentsTest, AnItemWithEventSlotsTellsContentBeforeCode) {
    auto& item = Entity::Create("Kettle").AddComponent<ItemDraggableWithEventSlots>();
    auto& area = Entity::Create("Hob").AddComponent<ActionArea>();
    // One vector collects from both kinds of listener, the content slots and the code events, so
    // their relative order shows.
    std::vector<std::string> heard;
    item.onAttachedToArea.Listeners.Add(nullptr,
                                        [&](ActionArea& a) { heard.push_back("slot on " + a.GetEntity().Name()); });
    item.OnItemAttachedToArea.Add(nullptr, [&](ActionArea&) { heard.push_back("item on"); });
    item.onDetachedFromArea.Listeners.Add(nullptr, [&](ActionArea&) { heard.push_back("slot off"); });
    item.OnItemDetachedFromArea.Add(nullptr, [&](ActionArea&) { heard.push_back("item off"); });

    item.OnAttachedToArea(area);
    item.OnDetachedFromArea(area);
    EXPECT_EQ(heard, (std::vector<std::string>{"slot on Hob", "item on", "slot off", "item off"}));
}

TEST_F(ItemComponentsTest, ARotatorTurnsItsTargetAndBackAndAMissingTargetIsSkipped) {
    Entity& lid = Entity::Create("Lid");
    auto& rotator = Entity::Create("Pot").AddComponent<ItemCompRotator>();
    rotator.target = &lid.GetTransform();
    rotator.rotateAngle = 60.0f;
    rotator.Rotate();
    // Three frames, 0.15 s, must fall inside the turn; the loose bounds below only need the lid to
    // be under way and hold for different easings.
    Wait(0.15f);
    const float halfway = lid.GetTransform().LocalEulerAngles().z;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 59.0f);
    // The end angle stays 60 and does not become the halfway angle plus 60, so a repeated call
    // cannot wind the lid further.
    rotator.Rotate(); // a second turn starts again from where it is
    Wait(0.4f);
    EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().z, 60.0f, 1e-3f);
    rotator.ResetDefault();
    Wait(0.4f);
    EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);

    // With the target cleared the call must start no tween at all, which HasTweens checks; not
    // throwing alone would not show that.
    rotator.target = {};
    EXPECT_NO_THROW(rotator.Rotate());
    EXPECT_FALSE(rotator.HasTweens());
}

TEST_F(ItemComponentsTest, DisablingAComponentEndsItsTweensWhereTheyAreOrCompleted) {
    // Both settings run the same scene: the turn is cut off after two frames, and the lid either
    // stays at the angle read just before or jumps to the full 90 degrees.
    for (bool complete : {false, true}) {
        Entity& lid = Entity::Create("Lid");
        auto& rotator = Entity::Create("Pot").AddComponent<ItemCompRotator>();
        rotator.target = &lid.GetTransform();
        rotator.rotateAngle = 90.0f;
        rotator.killAllTweensWithComplete = complete;
        rotator.Rotate();
        Wait(0.1f);
        const float before = lid.GetTransform().LocalEulerAngles().z;
        rotator.SetEnabled(false);
        // Six more frames pass before the check, so a tween that survived the disabling would have
        // moved the lid away from the expected angle.
        Wait(0.3f);
        EXPECT_NEAR(lid.GetTransform().LocalEulerAngles().z, complete ? 90.0f : before, 1e-3f) << complete;
        EXPECT_FALSE(rotator.HasTweens());
    }
}

TEST_F(ItemComponentsTest, AnItemMarkedNotToBeSavedIsLeftOutOfSaves) {
    Entity& balloon = Entity::Create("Balloon");
    auto& item = balloon.AddComponent<ItemDraggable>();
    EXPECT_TRUE(item.MarkedForSaving());
    // The marker is added after the item was already found saveable, so the answer has to follow
    // the components present at the time of asking.
    balloon.AddComponent<ItemCompDoNotSaveInRuntime>();
    EXPECT_FALSE(item.MarkedForSaving());
}

TEST_F(ItemComponentsTest, ACheckerTellsWhetherItsSwitchIsOnAndOffWithoutOne) {
    auto& lamp = Entity::Create("Lamp").AddComponent<ItemToggleable>();
    auto& checker = Entity::Create("Checker").AddComponent<ToggleableChecker>();
    std::vector<bool> heard;
    checker.onToggleableOn.Listeners.Add(nullptr, [&] { heard.push_back(true); });
    checker.onToggleableOff.Listeners.Add(nullptr, [&] { heard.push_back(false); });
    // Three checks give three entries: no switch counts as off, a fresh lamp is off, and the
    // toggled lamp is on.
    checker.Check();
    checker.ItemToggleable = &lamp;
    checker.Check();
    lamp.Toggle();
    checker.Check();
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
}

TEST_F(ItemComponentsTest, HoveringEndsAnUpdateLateOrWhenADragStartsOrEndsTheAreaHearingFirstAtTheEdges) {
    auto& item = Entity::Create("Cup").AddComponent<ItemDraggable>();
    auto& hovering = item.GetEntity().AddComponent<ItemCompDraggableHovering>();
    auto& tray = Entity::Create("Tray").AddComponent<ActionArea>();
    auto& trayHovering = tray.GetEntity().AddComponent<ActionAreaCompHovering>();
    auto& shelf = Entity::Create("Shelf").AddComponent<ActionArea>();
    std::vector<std::string> heard;
    hovering.OnItemHovering.Add(nullptr, [&](ActionArea& a) { heard.push_back("over " + a.GetEntity().Name()); });
    hovering.OnItemHoveringEnd.Add(nullptr, [&](ActionArea& a) { heard.push_back("end " + a.GetEntity().Name()); });
    trayHovering.OnItemHovering.Add(nullptr, [&](ItemDraggable&) { heard.push_back("tray hears over"); });
    trayHovering.OnItemStopHovering.Add(nullptr, [&](ItemDraggable&) { heard.push_back("tray hears end"); });
    // Imitates one drag update in its real order: the dragging event comes first, and the hovering
    // event follows only when there is an area underneath.
    auto update = [&](ActionArea* over) {
        item.OnItemDragging.Raise(item);
        if (over) item.OnItemHoveringOverArea.Raise(*over);
    };

    update(&shelf);
    update(&shelf);
    // The dragging event comes before any hovering event, so this update cannot yet tell that the
    // shelf was left; the end is reported at the next dragging event.
    update(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"over Shelf", "over Shelf"})) << "no end yet";
    update(nullptr);
    EXPECT_EQ(heard.back(), "end Shelf");

    heard.clear();
    update(&tray);
    item.OnItemDragStart.Raise(item); // a new drag: what the last one left is ended at once
    // Neither this update nor the drag end may report the tray again, since the drag start has
    // already closed that hover; the list therefore holds a single end for each listener.
    update(nullptr);
    item.OnItemDragEnd.Raise(item);
    EXPECT_EQ(heard, (std::vector<std::string>{"tray hears over", "over Tray", "tray hears end", "end Tray"}));
}

} // namespace
} // namespace QV::Brel::Core
