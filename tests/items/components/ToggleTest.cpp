/*
 * Checks on/off switches at three levels: the bare ToggleableImpl, the ItemToggleable component
 * that adds content events, and ItemCompShaking, whose shaking follows the switch. The main
 * distinction is between changing the state and raising the event, because listeners and the
 * shaking react to the event and not to the state itself. Tests reset the runtime on both sides
 * and advance time by stepping frames, so a shake can be caught in mid movement and checked again
 * after it ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/kernel/Lg.h"
#include "items/components/ItemCompShaking.h"
#include "items/components/ItemToggleable.h"

namespace QV::Brel::Core {
namespace {

using engine::Entity;
using engine::Runtime;
using engine::Vector3;

class ToggleTest : public testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
    }
    void TearDown() override { Runtime::Reset(); }
    // Rounds to whole frames of 0.1 s, halves going up: 0.25 s becomes 3 frames, so the simulated
    // time can be a little longer than asked.
    static void Wait(float seconds) {
        for (int frames = static_cast<int>(seconds * 10.0f + 0.5f); frames > 0; --frames)
            Runtime::Frame(0.1);
    }
};

TEST_F(ToggleTest, EachOperationSetsTheStateAndRaisesOnlyWhereItSays) {
    // One row is one operation: the state before it, the state expected after it, and how many
    // events it may raise. ForceToggle raises only on a change, ForceToggleAndRaiseEvent raises
    // even when the state stays, and ForceToggleNoEvent changes the state in silence.
    struct Case {
        const char* name;
        bool startOn;
        void (*act)(IToggleable&);
        bool on;
        int raised;
    };
    const Case cases[] = {
        {"Toggle", false, [](IToggleable& t) { t.Toggle(); }, true, 1},
        {"ForceToggle to a new state", false, [](IToggleable& t) { t.ForceToggle(true); }, true, 1},
        {"ForceToggle to the same state", true, [](IToggleable& t) { t.ForceToggle(true); }, true, 0},
        {"ForceToggleAndRaiseEvent to the same state", true, [](IToggleable& t) { t.ForceToggleAndRaiseEvent(true); },
         true, 1},
        {"ForceToggleNoEvent", false, [](IToggleable& t) { t.ForceToggleNoEvent(true); }, true, 0},
    };
    for (const Case& c : cases) {
        ToggleableImpl toggle;
        // The starting state is set silently and before the listener is added, so the count covers
        // the tested operation alone.
        toggle.ForceToggleNoEvent(c.startOn);
        std::vector<bool> heard;
        toggle.OnValueChanged().Add(nullptr, [&](bool isOn) { heard.push_back(isOn); });
        c.act(toggle);
        EXPECT_EQ(toggle.IsOn(), c.on) << c.name;
        // ASSERT rather than EXPECT, because front() below must not be called on an empty vector.
        ASSERT_EQ(static_cast<int>(heard.size()), c.raised) << c.name;
        if (c.raised) {
            EXPECT_EQ(heard.front(), c.on) << c.name;
        }
    }
}

TEST_F(ToggleTest, AListenerThatThrowsIsLoggedAndTheStateStays) {
    ToggleableImpl toggle;
    // The exception must stop inside the raising of the event: the caller sees nothing, the new
    // state is kept, and the exception's text ends up in the Lg entries.
    toggle.OnValueChanged().Add(nullptr, [](bool) { throw std::runtime_error("bulb missing"); });
    EXPECT_NO_THROW(toggle.Toggle());
    EXPECT_TRUE(toggle.IsOn());
    bool logged = false;
    for (const std::string& entry : JX::FromBrel::Utils::Lg::Instance().AllLogEntries())
        logged = logged || entry.find("bulb missing") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(ToggleTest, AnItemSwitchStartsAtItsDefaultTellsContentAndIgnoresCallsWhileDisabled) {
    auto& lamp = Entity::Create("Lamp").AddComponent<ItemToggleable>();
    // The default has to be set before Initialize, which copies it into the state.
    lamp.defaultOnOff = true;
    lamp.Initialize();
    EXPECT_TRUE(lamp.IsOn());
    std::vector<bool> changes;
    int offs = 0;
    lamp.onValueChanged.Listeners.Add(nullptr, [&](bool isOn) { changes.push_back(isOn); });
    lamp.onToggleOff.Listeners.Add(nullptr, [&] { ++offs; });

    lamp.Toggle();
    EXPECT_FALSE(lamp.IsOn());
    EXPECT_EQ(changes, std::vector<bool>{false});
    EXPECT_EQ(offs, 1);
    // The lamp is already off, so this adds a second entry to changes and a second off event
    // without any change of state.
    lamp.ForceToggleAndRaiseEvent(false);
    EXPECT_EQ(offs, 2) << "raised again although the state stays";

    lamp.SetEnabled(false);
    lamp.Toggle();
    lamp.ForceToggle(true);
    lamp.ForceToggleAndRaiseEvent(true);
    EXPECT_FALSE(lamp.IsOn());
    // The two entries come from the toggle and the forced event above; the three calls on the
    // disabled lamp added none.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, AShakerShakesWhileOnAndComesBackWhenSwitchedOffOrAfterOneShake) {
    Entity& shaker = Entity::Create("Shaker");
    Entity& body = Entity::Create("Body", &shaker);
    body.GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
    auto& shaking = shaker.AddComponent<ItemCompShaking>();
    shaking.strength = 0.2f;
    // Builds the optional list in place with one entry, the body; the 1 is the number of entries
    // and not a key.
    shaking.shakingTransforms.emplace(1, engine::Ref<engine::Transform>(body.GetTransform()));
    shaking.Initialize();
    const Vector3 home{0.5f, 0.25f, 0};

    shaking.Toggle();
    Wait(0.35f);
    EXPECT_GT((body.GetTransform().LocalPosition() - home).Magnitude(), 0.01f) << "switched on, it shakes";
    // Twenty more frames show that the shake has not run out by itself.
    Wait(2.0f);
    EXPECT_TRUE(shaking.HasTweens()) << "the shake loops without end";

    // After this the state says off while the tween still runs, which is why the next call must be
    // one that raises the event even though the state stays the same.
    shaking.ForceToggleNoEvent(false);
    EXPECT_FALSE(shaking.IsOn());
    EXPECT_TRUE(shaking.HasTweens()) << "a silent switch leaves it shaking";

    shaking.ForceToggleAndRaiseEvent(false);
    // Compared exactly, without a tolerance: the body is set back to its stored position and not
    // merely close to it.
    EXPECT_EQ(body.GetTransform().LocalPosition(), home) << "switched off it is put back";

    shaking.ShakeOnce(0.5f);
    // Three frames make 0.3 s, inside the half second of the shake; the five after the check bring
    // the total to 0.8 s, past its end.
    Wait(0.25f);
    EXPECT_GT((body.GetTransform().LocalPosition() - home).Magnitude(), 0.001f);
    Wait(0.5f);
    EXPECT_EQ(body.GetTransform().LocalPosition(), home) << "one shake ends where it began";
    EXPECT_FALSE(shaking.IsOn());
}

TEST_F(ToggleTest, WithoutAListTheShakerShakesItselfAndKeepsPartsWhereTheKilledShakeLeftThem) {
    Entity& shaker = Entity::Create("Shaker");
    shaker.GetTransform().SetLocalPosition({1, 1, 0});
    auto& shaking = shaker.AddComponent<ItemCompShaking>();
    shaking.Initialize();
    // Initialize fills in the missing list with a single entry, and the movement checked below
    // shows that this entry is the shaker's own transform.
    ASSERT_TRUE(shaking.shakingTransforms);
    ASSERT_EQ(shaking.shakingTransforms->size(), 1u);
    shaking.resetPosition = false;
    shaking.Shake(true);
    Wait(0.35f);
    // Read before the shake is killed; the frames afterwards prove that the part neither returns
    // to its start nor keeps moving.
    Vector3 shaken = shaker.GetTransform().LocalPosition();
    shaking.Shake(false);
    Wait(0.3f);
    EXPECT_EQ(shaker.GetTransform().LocalPosition(), shaken);
}

} // namespace
} // namespace QV::Brel::Core
