/*
 * Covers two kinds of drink holder, ItemDrinkable and DrinkableComp, and the random choice of a
 * drink effect. Both holders go between empty and filled, refuse a change to the state they are
 * already in, and show or hide a liquid picture along with it. Their state is also carried through
 * save records into freshly made holders. The fixture replaces the fill sound with a counter, so a
 * test can tell silent fills from audible ones. Tilting and pouring depend on frame time, so that
 * test steps frames by hand.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/Lg.h"
#include "items/consumables/DrinkableComp.h"
#include "items/consumables/DrinkableSaveData.h"
#include "items/consumables/ItemDrinkable.h"
#include "items/consumables/ItemDrinkableSpecialEffectPlayer.h"
#include "items/effects/ItemEffectSounds.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"
#include "support/SourceFolder.h"

namespace QV::Brel::Core {
namespace {

using engine::Color;
using engine::Entity;
using engine::Runtime;
using T = DrinkSpecialEffectType;

// Juice and Milk differ in every visible channel, so a colour check shows which liquid is held.
constexpr Color Juice{1.0f, 0.6f, 0.1f, 1.0f};
constexpr Color Milk{0.95f, 0.95f, 0.9f, 1.0f};
// The colour a liquid picture is given when its glass is empty, in addition to being switched off.
constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

class DrinkTest : public testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        // The hook counts the calls and returns the new count. It captures this, so TearDown has
        // to replace it before the fixture goes away.
        ItemEffectSounds::Current().FillDrinkable = [this](engine::Transform&) { return ++fillSounds; };
    }
    void TearDown() override {
        ItemEffectSounds::Current() = {};
        engine::Tween::KillAll();
        Runtime::Reset();
        // Harmless for tests that mounted nothing; the pouring test mounts a content folder that
        // must not stay for later ones.
        engine::Content::UnmountAll();
    }
    // A glass with a liquid picture, as a template leaves it before initialisation.
    static ItemDrinkable& Glass(const char* name, bool empty, Color liquid = Juice) {
        // The fields are filled in but Initialize is left to the caller, so a test can still
        // change them, for instance isConsumable, before they take effect.
        Entity& entity = Entity::Create(name);
        auto& glass = entity.AddComponent<ItemDrinkable>();
        glass.liquidSVG = &Entity::Create("Liquid", &entity).AddComponent<engine::VectorSpriteRenderer>();
        glass.isEmpty = empty;
        glass.liquidColor = liquid;
        glass.defaultDrinkEffect = T::Heart;
        return glass;
    }
    static void Frames(int count, double step) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(step);
    }

    int fillSounds = 0;
};

TEST_F(DrinkTest, ATemplateDrinkStartsAsMarkedAndFillsAndEmptiesOnlyFromTheOtherState) {
    // Follows one glass through full and empty, then one that starts empty, then a jug that cannot
    // be drunk. Fill and Consume return whether they changed anything.
    ItemDrinkable& full = Glass("Full", false);
    full.Initialize();
    EXPECT_FALSE(full.IsEmpty());
    EXPECT_EQ(full.liquidSVG->GetColor(), Juice);
    EXPECT_TRUE(full.liquidSVG->Enabled());
    EXPECT_EQ(full.EffectType(), T::Heart);
    EXPECT_EQ(fillSounds, 0) << "starting full is silent";

    // A refused fill must leave everything alone, including the sound, although sound was asked
    // for.
    EXPECT_FALSE(full.Fill(Milk, true));
    EXPECT_EQ(full.LiquidColor(), Juice) << "a full drink keeps its liquid";
    EXPECT_EQ(fillSounds, 0);

    EXPECT_TRUE(full.Consume());
    EXPECT_TRUE(full.IsEmpty());
    EXPECT_FALSE(full.liquidSVG->Enabled());
    // Consuming both switches the picture off and clears its colour, while LiquidColor still
    // answers with the old liquid.
    EXPECT_EQ(full.liquidSVG->GetColor(), Clear);
    EXPECT_EQ(full.LiquidColor(), Juice) << "the colour is kept";
    EXPECT_FALSE(full.Consume()) << "nothing left to drink";

    ItemDrinkable& empty = Glass("Empty", true);
    // The picture is painted milky first; otherwise the check for the clear colour would not show
    // that Initialize cleared it.
    empty.liquidSVG->SetColor(Milk);
    empty.Initialize();
    EXPECT_FALSE(empty.liquidSVG->Enabled());
    EXPECT_EQ(empty.liquidSVG->GetColor(), Clear);
    EXPECT_TRUE(empty.Fill(Milk, true));
    EXPECT_EQ(fillSounds, 1);
    EXPECT_TRUE(empty.liquidSVG->Enabled());
    EXPECT_EQ(empty.liquidSVG->GetColor(), Milk);

    ItemDrinkable& jug = Glass("Jug", false);
    // Set before Initialize. Consume is then refused although the jug is full, and the jug stays
    // full.
    jug.isConsumable = false;
    jug.Initialize();
    EXPECT_FALSE(jug.CanFillOther());
    EXPECT_FALSE(jug.Consume()) << "a jug only pours";
    EXPECT_FALSE(jug.IsEmpty());
}

TEST_F(DrinkTest, ADrinkLoadsEmptyOrWithItsLiquidAndEffectAndRefusesAnotherRecord) {
    ItemDrinkable& drunk = Glass("Drunk", false);
    drunk.Initialize();
    drunk.Consume();
    ItemDrinkable& refilled = Glass("Refilled", true);
    refilled.Initialize();
    refilled.Fill(Milk, false);

    // This glass starts full, so being empty afterwards can only come from the record.
    ItemDrinkable& fromDrunk = Glass("FromDrunk", false);
    fromDrunk.Initialize();
    fromDrunk.ApplySaveData(*drunk.GetSaveData());
    EXPECT_TRUE(fromDrunk.IsEmpty());
    EXPECT_FALSE(fromDrunk.liquidSVG->Enabled());
    EXPECT_EQ(fromDrunk.EffectType(), T::Heart);

    // The reverse case: a glass that starts empty, with Juice as its own colour, has to become
    // full of Milk.
    ItemDrinkable& fromRefilled = Glass("FromRefilled", true);
    fromRefilled.Initialize();
    auto saved = refilled.GetSaveData();
    auto* record = dynamic_cast<DrinkableSaveData*>(saved.get());
    ASSERT_NE(record, nullptr);
    // The record's effect is changed by hand, since both glasses default to Heart and an ignored
    // field would otherwise go unnoticed.
    record->DrinkEffectType = T::Snow;
    fromRefilled.ApplySaveData(*record);
    EXPECT_FALSE(fromRefilled.IsEmpty());
    EXPECT_EQ(fromRefilled.LiquidColor(), Milk) << "the poured colour, not the template's";
    EXPECT_TRUE(fromRefilled.liquidSVG->Enabled());
    EXPECT_EQ(fromRefilled.EffectType(), T::Snow);

    // A plain ItemSaveData lacks the drink fields; it is rejected with an error instead of being
    // applied in part.
    EXPECT_THROW(fromRefilled.ApplySaveData(ItemSaveData()), engine::InvalidCastError);
}

TEST_F(DrinkTest, AHoveredJugTiltsAtFullSpeedReturnsAtHalfAndPoursOnlyAtFullTilt) {
    // The pouring effect is loaded from a template, so the content must be mounted and its layer
    // installed before Resources::Load is called.
    engine::Content::Mount(::test::SourceFolder() + "/content");
    engine::InstallContentLayer();
    ItemDrinkable& jug = Glass("Jug", false);
    jug.isConsumable = false;
    Entity& body = Entity::Create("Body", &jug.GetEntity());
    // Only the body tilts. The jug's own transform stays still, and the angles below are read from
    // the body.
    jug.rotateTransform = &body.GetTransform();
    jug.rotateEularAngle = {0.0f, 0.0f, 45.0f};
    auto& pour = Entity::Create("Pour", &jug.GetEntity()).AddComponent<EffectController>();
    pour.SetTemplate(engine::Resources::Load<engine::Template>("templates/Effects/LiquidPour"));
    pour.SetAttachPoint(&pour.GetTransform());
    jug.pourLiquidEffect = &pour;
    jug.Initialize();

    // Gives the runtime a frame time of 0.05 s before Rotate is called: 360 degrees a second for
    // 0.05 s is a step of 18 degrees.
    Runtime::Frame(0.05);
    jug.Rotate();
    // A frame of zero length lets the update run without any time for the jug to swing back.
    Runtime::Frame(0.0);
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().z, 18.0f, 1e-3f) << "360 degrees a second";
    // No Rotate came since the last update, so the tilt falls by 180 * 0.05 = 9 degrees, from 18
    // to 9.
    Runtime::Frame(0.05);
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().z, 9.0f, 1e-3f) << "back at 180";
    EXPECT_FALSE(jug.IsPouring());

    // Even if the jug first falls back to 0, three steps of 18 degrees make 54, so four are enough
    // to reach 45, where the tilt must stop instead of overshooting.
    for (int i = 0; i < 4; ++i) {
        Runtime::Frame(0.05);
        jug.Rotate();
    }
    Runtime::Frame(0.0);
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f) << "lands on the pouring angle";
    EXPECT_TRUE(jug.IsPouring());
    EXPECT_EQ(pour.Effect()->particles.front()->StartColor(), Juice) << "pours its own liquid";
    // A single frame without a Rotate call is enough to end the pouring, long before the jug is
    // upright again.
    Frames(1, 0.05);
    EXPECT_FALSE(jug.IsPouring()) << "no longer held over the bowl";
    // Ten frames at 9 degrees would cover 90, twice the tilt, so this also shows that the return
    // stops at 0.
    Frames(10, 0.05);
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(DrinkTest, ACupFillsOnceShowsALighterTopEmptiesAndKeepsItsStateInTheItemsRecord) {
    // Makes an initialised cup with two pictures, the liquid and its top. The lerp of 0.5 must be
    // set before the first fill for the top colour to be worked out from it.
    auto cup = [](const char* name) -> DrinkableComp& {
        Entity& entity = Entity::Create(name);
        entity.AddComponent<ItemDraggable>();
        auto& drink = entity.AddComponent<DrinkableComp>();
        drink._liquidRender = &Entity::Create("Liquid", &entity).AddComponent<engine::VectorSpriteRenderer>();
        drink._liquidTopRender = &Entity::Create("Top", &entity).AddComponent<engine::VectorSpriteRenderer>();
        drink._topColorLerp = 0.5f;
        drink.Initialize();
        return drink;
    };
    DrinkableComp& mug = cup("Mug");
    EXPECT_FALSE(mug.IsFilled());
    EXPECT_FALSE(mug._liquidRender->Enabled());
    EXPECT_FALSE(mug._liquidTopRender->Enabled());

    EXPECT_TRUE(mug.TryToFill({0.2f, 0.4f, 0.6f, 0.8f}, true));
    EXPECT_TRUE(mug._liquidRender->Enabled());
    EXPECT_EQ(mug._liquidRender->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    const Color top = mug._liquidTopRender->GetColor(); // halfway to white, alpha too
    // Red goes from 0.2 to 0.2 + (1 - 0.2) * 0.5 = 0.6, and alpha from 0.8 to 0.9 in the same way.
    EXPECT_NEAR(top.r, 0.6f, 1e-5f);
    EXPECT_NEAR(top.g, 0.7f, 1e-5f);
    EXPECT_NEAR(top.b, 0.8f, 1e-5f);
    EXPECT_NEAR(top.a, 0.9f, 1e-5f);
    EXPECT_FALSE(mug.TryToFill(true));
    EXPECT_EQ(fillSounds, 1) << "a full mug takes nothing and makes no sound";

    // The record is taken while the mug is still full; taken after the TryConsume below it would
    // describe an empty one. It passes through the container on the entity, not through the drink
    // itself.
    auto saved = KeyValueSaveDataExtContainer::GetOrAdd(mug.GetEntity()).GetSaveDataExt();
    DrinkableComp& loaded = cup("Loaded");
    KeyValueSaveDataExtContainer::GetOrAdd(loaded.GetEntity()).ApplySaveDataExt(saved);
    EXPECT_TRUE(loaded.IsFilled());
    EXPECT_EQ(loaded._liquidRender->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));
    EXPECT_TRUE(loaded._liquidTopRender->Enabled());

    EXPECT_TRUE(mug.TryConsume());
    EXPECT_FALSE(mug.TryConsume());
    EXPECT_FALSE(mug._liquidRender->Enabled());
    EXPECT_FALSE(mug._liquidTopRender->Enabled());
    // Follows a fill with another colour, so the check below shows that the earlier colour is not
    // reused.
    EXPECT_TRUE(mug.TryToFill(false));
    EXPECT_EQ(mug.LiquidColor(), mug.DefaultLiquidColor()) << "filled plain, it holds its default liquid";

    DrinkableComp& fresh = cup("Fresh");
    // A null record is valid input and leaves the cup empty with its default colour.
    KeyValueSaveDataExtContainer::GetOrAdd(fresh.GetEntity()).ApplySaveDataExt(nullptr);
    EXPECT_FALSE(fresh.IsFilled()) << "no record: empty";
    EXPECT_EQ(fresh.LiquidColor(), fresh.DefaultLiquidColor());
}

TEST_F(DrinkTest, ARandomDrinkEffectLeavesOutWhatIsIgnored) {
    struct Case {
        std::vector<T> ignored;
        std::set<T> possible;
    };
    // Without exclusions None is one of the possible results. It can be ignored like the others,
    // but it is also what comes back when nothing else is left, as in the last row.
    const Case cases[] = {
        {{}, {T::Bubble, T::Fireworks, T::Heart, T::Snow, T::None}},
        {{T::Bubble, T::None}, {T::Fireworks, T::Heart, T::Snow}},
        {{T::Bubble, T::Fireworks, T::Heart, T::Snow}, {T::None}},
        {{T::Bubble, T::Fireworks, T::Heart, T::Snow, T::None}, {T::None}},
    };
    for (const Case& c : cases) {
        // The set of results must equal the possible ones, so the test catches a forbidden type as
        // well as one that is never drawn. If five types are equally likely, 200 draws miss one
        // with a chance of about 5 * 0.8^200, which is negligible.
        std::set<T> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(ItemDrinkableSpecialEffectPlayer::GetRandomType(c.ignored));
        EXPECT_EQ(seen, c.possible) << c.ignored.size() << " ignored";
    }
    // The overload for a single type is stricter than the list: it leaves out None as well as the
    // type it is given.
    for (int i = 0; i < 100; ++i) {
        T type = ItemDrinkableSpecialEffectPlayer::GetRandomType(T::Bubble);
        EXPECT_NE(type, T::Bubble);
        EXPECT_NE(type, T::None);
    }
}

} // namespace
} // namespace QV::Brel::Core
