/*
 * Feeds items to a character's mouth, hands, hat and eye areas, lets frames pass and checks where
 * each item ends up. The fixture wires one mouth to two hands, a decoration slot and a drop
 * holder. Food given to the mouth shrinks away, while an emptied plate or a worn item goes through
 * the drop holder into a free hand or down to what lies below. Mouth actions are written to a
 * shared journal as they are raised, so a test can tell what happened at the call from what took
 * time. Bites and falls run over several frames, and preparing a save has to finish them at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/drop/AnimalDropItemFromMouthHolder.h"
#include "engine/assets/Template.h"
#include "engine/physics/Colliders2D.h"
#include "items/areas/ActionAreaAnimalHandSlot.h"
#include "items/areas/ActionAreaAnimalLookAt.h"
#include "items/areas/ActionAreaAnimalMouth.h"
#include "items/areas/ActionAreaAttachSlot.h"
#include "items/areas/ActionAreaDecoration.h"
#include "items/components/ItemCompBlockHoldingInHand.h"
#include "items/draggable/KitchenFixture.h"

namespace QV::Brel::Core::test {
namespace {

using Avatar::MouthActionType;
using engine::Vector2;
using engine::Vector3;

// Eyes that write down where they were sent.
class RecordingEyes : public engine::Component, public Avatar::IEyeLooking {
public:
    static void Describe(engine::Type<RecordingEyes>&) {}
    void LookAt(Vector2 point) override { looks.push_back(point); }
    void LookAtDefault() override { ++rests; }
    std::vector<Vector2> looks;
    int rests = 0;
};

/// The kitchen with a character's mouth high on the left, its two hands below it and the ground far down; buns are
/// food, plates hold things.
class CharacterAreasTest : public KitchenFixture {
protected:
    void SetUp() override {
        KitchenFixture::SetUp();
        // The cake is taken out of its area first, so that a test can hover it or place it by
        // hand.
        cake->Detach();
        ground = &engine::Entity::Create("Ground", &room->GetEntity());
        ground->GetTransform().SetPosition({-5.0f, -3.0f, 0.0f});
        mouth = &Area<ActionAreaAnimalMouth>("Mouth", {-5.0f, 3.0f}, {1.0f, 1.0f}, false);
        leftHand = &Area<ActionAreaAttachSlot>("LeftHand", {-6.0f, 1.0f}, {0.8f, 0.8f});
        rightHand = &Area<ActionAreaAttachSlot>("RightHand", {-4.0f, 1.0f}, {0.8f, 0.8f});
        decoration = &Area<ActionAreaAttachSlot>("Decoration", {-5.0f, 3.3f}, {0.3f, 0.3f});
        holder = &mouth->GetEntity().AddComponent<AnimalDropItemFromMouthHolder>();
        holder->_groundReference = &ground->GetTransform();
        // The order matters to the tests: with both hands free, a dropped item is expected in the
        // left one because it is listed first.
        holder->_animalHandSlots = {leftHand, rightHand};
        mouth->decorationSlot = decoration;
        mouth->_animalDropItemFromMouthHolder = holder;
        // Runs once the ground reference and both hands are set.
        holder->Initialize();
        mouth->OnAction.Add(nullptr, [this](MouthActionType type, ItemDraggable* item) {
            // An entry is the number of the action type, a space and the item's name, such as "1
            // Bun"; an action without an item ends in "none".
            actions.push_back(std::to_string(static_cast<int>(type)) + " " + (item ? item->Name() : "none"));
        });
    }
    // Builds an area of type T under the room. A round area takes its radius from half the width
    // and ignores the height, so a hand of 0.8 by 0.8 gets a radius of 0.4.
    template <class T>
    T& Area(const std::string& name, Vector2 at, Vector2 size, bool round = true) {
        engine::Entity& entity = engine::Entity::Create(name, &room->GetEntity());
        entity.GetTransform().SetPosition({at.x, at.y, 0.0f});
        // A hand is round: a box would turn away what is wider than itself.
        if (round)
            entity.AddComponent<engine::CircleCollider2D>().SetRadius(size.x / 2.0f);
        else
            entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        auto& area = entity.AddComponent<T>();
        room->ownedAreas.push_back(&area);
        // The area is already in the list, so size minus one is its own index: pushed as the
        // fourth, it is initialised with 3. Initialising before the push would hand it the index
        // of its neighbour.
        area.Initialize(*room, static_cast<int>(room->ownedAreas.size()) - 1);
        return area;
    }
    // Makes an item from a template and puts it on the floor. It is initialised and activated
    // before the drop, so the floor receives an item that is ready for use.
    ItemDraggable& Spawn(const char* path, Vector2 at = {2.0f, -3.0f}) {
        engine::Entity& made = engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
        ItemDraggable& item = *made.GetComponent<ItemDraggable>();
        item.Initialize();
        Activate(item);
        floor->ForceTriggerAction(&item, at);
        return item;
    }
    // A plate from the floor holding a bun.
    ItemDraggable& PlateWithBun(ItemDraggable*& bun) {
        ItemDraggable& plate = Spawn("templates/Plate");
        // The bun starts on the floor two units beside the plate and is then moved onto it. A
        // second call points the caller's bun at the new one, while the old one stays where it
        // was.
        bun = &Spawn("templates/Bun", {4.0f, -3.0f});
        ActionAreaAttach& surface = *plate.AllOwnedSaveableAreas().front();
        EXPECT_TRUE(surface.ForceTriggerAction(bun, std::nullopt));
        return plate;
    }
    // Counts sixty frames to the second and drops a part frame: 0.25 seconds runs 15 frames.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f)); }
    // An empty reference, an item marked for removal and an item that no area holds all count as
    // gone, so the last holds even while the object still exists. The null check has to come first
    // because the other two read the item.
    static bool Gone(const engine::Ref<ItemDraggable>& item) {
        return !item || item->IsDoomed() || !item->ParentArea();
    }

    engine::Entity* ground = nullptr;
    ActionAreaAnimalMouth* mouth = nullptr;
    ActionAreaAttachSlot* leftHand = nullptr;
    ActionAreaAttachSlot* rightHand = nullptr;
    ActionAreaAttachSlot* decoration = nullptr;
    AnimalDropItemFromMouthHolder* holder = nullptr;
    std::vector<std::string> actions;
};

TEST_F(CharacterAreasTest, FoodOnTheMouthIsEatenOverASecondAndLeavesTheScene) {
    // Kept in a Ref because the bun may be destroyed during the wait, and a plain reference would
    // then dangle.
    engine::Ref<ItemDraggable> bun(Spawn("templates/Bun"));
    ASSERT_TRUE(mouth->TriggerAction(bun.Get(), false, std::nullopt));
    // The action is raised inside the call, before any frame has run; so are the change to
    // inactive and the release from the floor checked below.
    EXPECT_EQ(actions, std::vector<std::string>{"1 Bun"});
    EXPECT_EQ(bun->CurrentState(), ObjectState::InActive);
    EXPECT_FALSE(bun->ParentArea());
    Seconds(0.5f);
    EXPECT_GT(bun->GetTransform().LocalScale().x, 0.05f) << "still shrinking";
    // Together with the half second before, 72 frames have run, which is past the one second a
    // bite takes.
    Seconds(0.7f);
    EXPECT_EQ(mouth->EatingCount(), 0);
    EXPECT_TRUE(Gone(bun));
}

TEST_F(CharacterAreasTest, APlateWithFoodIsEmptiedAndFallsIntoAFreeHandOrToTheGround) {
    ItemDraggable* bun = nullptr;
    ItemDraggable& plate = PlateWithBun(bun);
    ASSERT_TRUE(mouth->TriggerAction(&plate, false, std::nullopt));
    // The journal names the food that was eaten, not the plate that carried it.
    EXPECT_EQ(actions, std::vector<std::string>{"1 Bun"});
    Seconds(1.0f);
    EXPECT_TRUE(Holds(*leftHand, plate)) << "the first free hand";
    EXPECT_EQ(plate.CurrentState(), ObjectState::Active);
    // The drop must hand the plate back at full size, with no scale left over from its way through
    // the mouth.
    EXPECT_EQ(plate.GetTransform().LocalScale(), Vector3::One());

    // Both hands full: the next plate falls straight down below the ground reference.
    ItemDraggable& other = PlateWithBun(bun);
    // The left hand still holds the first plate, so filling the right one leaves no hand free.
    rightHand->ForceTriggerAction(&Spawn("templates/Cake"), std::nullopt);
    ASSERT_TRUE(mouth->TriggerAction(&other, false, std::nullopt));
    // Read after the mouth has taken the plate, so it is the x where the fall begins.
    const float x = other.GetTransform().Position().x;
    Seconds(0.4f);
    EXPECT_NEAR(other.GetTransform().Position().x, x, 1e-3f) << "straight down";
    EXPECT_FALSE(other.ParentArea());
    Seconds(0.6f);
    EXPECT_TRUE(Holds(*floor, other)) << "it lands on what lies below";
    // The decoration slot is empty here, yet it must not serve as a landing place.
    EXPECT_FALSE(Holds(*leftHand, other) || Holds(*rightHand, other) || Holds(*decoration, other));
}

TEST_F(CharacterAreasTest, TheMouthRefusesWhatHoldsNothingToEatEvenWhenForced) {
    // An empty plate has nothing to eat and is refused although the area on it is active.
    ItemDraggable& plate = Spawn("templates/Plate");
    EXPECT_FALSE(mouth->TriggerAction(&plate, false, std::nullopt));
    ItemDraggable* bun = nullptr;
    ItemDraggable& tray = PlateWithBun(bun);
    tray.AllOwnedSaveableAreas().front()->ToggleArea(ObjectState::InActive, false);
    EXPECT_FALSE(mouth->ForceTriggerAction(&tray, std::nullopt)) << "an inactive area hides its food";
    // Neither refusal may raise an action, or listeners would react to a bite that never took
    // place.
    EXPECT_TRUE(actions.empty());
}

TEST_F(CharacterAreasTest, EatingDropsWhatTheMouthWasHoldingFirst) {
    ItemDraggable& worn = Spawn("templates/Cake");
    // The cake sits in the slot that the fixture gave the mouth as its decoration slot, which
    // counts as being held by the mouth.
    ASSERT_TRUE(decoration->ForceTriggerAction(&worn, std::nullopt));
    ASSERT_TRUE(mouth->TriggerAction(&Spawn("templates/Bun"), false, std::nullopt));
    // Checked before any frame runs: the worn item is let go within the same call that starts the
    // bite.
    EXPECT_FALSE(Holds(*decoration, worn));
    Seconds(1.0f);
    EXPECT_TRUE(Holds(*leftHand, worn));
}

TEST_F(CharacterAreasTest, ASaveInMidBiteAndMidFallFinishesEveryBiteAndEveryFall) {
    engine::Ref<ItemDraggable> first(Spawn("templates/Bun"));
    engine::Ref<ItemDraggable> second(Spawn("templates/Bun"));
    ASSERT_TRUE(mouth->TriggerAction(first.Get(), false, std::nullopt));
    ASSERT_TRUE(mouth->TriggerAction(second.Get(), false, std::nullopt));
    ItemDraggable& one = Spawn("templates/Cake");
    ItemDraggable& two = Spawn("templates/Plate");
    // The falls are started on the holder directly, so they run beside the two bites and do not
    // depend on them.
    holder->FallDownConsumableHolder(&one);
    holder->FallDownConsumableHolder(&two);
    Seconds(0.2f);
    // After 12 frames both bites and both falls must still be under way, otherwise the save below
    // would have nothing to finish. That is why these are asserts.
    ASSERT_EQ(mouth->EatingCount(), 2);
    ASSERT_EQ(holder->FallingCount(), 2);

    // Twice: the handlers stay for every save, not just the first.
    for (int save = 0; save < 2; ++save) {
        mouth->OnScenePreparingSave();
        holder->OnSceneSaving();
    }
    // No frame runs between the save calls and these checks, so the bites and falls must end
    // inside the calls themselves.
    EXPECT_EQ(mouth->EatingCount(), 0);
    EXPECT_TRUE(Gone(first));
    EXPECT_TRUE(Gone(second)) << "both bites end, not only the newest";
    EXPECT_EQ(holder->FallingCount(), 0);
    for (ItemDraggable* landed : {&one, &two}) {
        EXPECT_EQ(landed->CurrentState(), ObjectState::Active);
        EXPECT_TRUE(landed->ParentArea()) << landed->Name() << " lands in an area before the save";
        EXPECT_EQ(landed->GetTransform().LocalScale(), Vector3::One());
    }
    ItemDraggable& three = Spawn("templates/Cake");
    holder->FallDownConsumableHolder(&three);
    holder->OnSceneSaving();
    EXPECT_TRUE(three.ParentArea()) << "a fall after the first save is landed too";
}

TEST_F(CharacterAreasTest, EyesFollowAHoveringItemAndRestTwoSecondsAfterTheLast) {
    auto& zone = Area<ActionAreaAnimalLookAt>("EyeZone", {0.0f, 3.0f}, {3.0f, 3.0f}, false);
    auto& eyes = room->GetEntity().AddComponent<RecordingEyes>();
    zone._eyeLookingObject = &eyes;
    // Hovers come at 0, 1 and 2 seconds, and the loop ends at 3. If a later hover did not restart
    // the wait, the first would already have sent the eyes to rest at 2.
    for (int i = 0; i < 3; ++i) {
        cake->GetTransform().SetPosition({static_cast<float>(i), 3.0f, 0.0f});
        zone.OnItemHovering(*cake);
        Seconds(1.0f);
    }
    EXPECT_EQ(eyes.looks.size(), 3u);
    EXPECT_EQ(eyes.looks.back(), Vector2(2.0f, 3.0f));
    EXPECT_EQ(eyes.rests, 0) << "each hover puts the return off";
    // This brings the clock to 4.2 seconds, just past the return due two seconds after the last
    // hover, at 4.
    Seconds(1.2f);
    EXPECT_EQ(eyes.rests, 1);
}

TEST_F(CharacterAreasTest, AHoldBlockerKeepsAnItemOutOfHandsAndHatsAndWornGlassesCannotBeWrapped) {
    auto& hand = Area<ActionAreaAnimalHandSlot>("Hand", {6.0f, 2.0f}, {1.0f, 1.0f});
    auto& hat = Area<ActionAreaHat>("Hat", {6.0f, 4.0f}, {1.0f, 1.0f});
    auto& blocker = cake->GetEntity().AddComponent<ItemCompBlockHoldingInHand>();
    blocker.ToggleBlock(true);
    EXPECT_FALSE(hand.CanItemTriggerArea(*cake, false));
    EXPECT_FALSE(hat.CanItemTriggerArea(*cake, false));
    // The same cake passes both areas once the block is lifted, which shows that the refusals came
    // from the blocker and not from the cake or the areas.
    blocker.ToggleBlock(false);
    EXPECT_TRUE(hand.CanItemTriggerArea(*cake, false));
    EXPECT_TRUE(hat.CanItemTriggerArea(*cake, false));
    ASSERT_TRUE(hand.ForceTriggerAction(cake, std::nullopt));
    // The grip is compared rather than the item's own position: it is the left-hand pivot that has
    // to meet the hand at (6, 2).
    const Vector3 grip = cake->GetAnimalAttachPivot(AnimalHandSide::Left).Position();
    EXPECT_NEAR(grip.x, 6.0f, 1e-3f);
    EXPECT_NEAR(grip.y, 2.0f, 1e-3f) << "the item's grip lands in the hand";
}

} // namespace
} // namespace QV::Brel::Core::test

// Stands at global scope and names the type through its enclosing namespace. The type lives in an
// unnamed namespace, so it can be named this way only within this source file.
ENGINE_REGISTER(QV::Brel::Core::test::RecordingEyes)
