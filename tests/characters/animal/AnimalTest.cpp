/*
 * Takes characters through placing, saving, dragging, posing and item handling in an empty stage,
 * and checks what their graph is told and which state they keep. Character() builds an animal from
 * a template, Heard() then records the events raised on its entity, and a log listener gathers
 * error texts. These records are fields of the fixture, so a test makes its call first and reads
 * names, last arguments, pose parameters and errors afterwards. Heard() catches only what is
 * raised after it, so it is called once the character stands and before the step under test. SetUp
 * and TearDown renew the runtime, the content and the look database around each test, because
 * those are reached through static calls and would carry over.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/animal/Animal.h"
#include "characters/animal/commands/Animal2SaveDataCommand.h"
#include "characters/animal/commands/AnimalEventCommands.h"
#include "characters/animal/commands/AnimalItemCommands.h"
#include "characters/animal/commands/SetPose.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/limbs/AnimalLimpManager.h"
#include "characters/reactions/AreaEmojiPoseBlockerComp.h"
#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarConfigurator.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/graph/GraphEvents.h"
#include "engine/graph/Variables.h"
#include "engine/physics/Colliders2D.h"
#include "engine/tween/Tween.h"
#include "items/areas/ActionAreaAttach.h"
#include "support/GameContent.h"

namespace QV::Brel::Core {
namespace {

using Animal2::Animal2CustomizedData;
using Avatar::AvatarBodyPart;
using Avatar::AvatarPose;
using Avatar::AvatarPoseParameter;

/// A character made from its template in an empty stage, with the game's content and look database.
class AnimalTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        engine::Log::SetEcho(false, false);
        ::test::MountShippedContent();
        // The look database is a singleton. Dropping it here makes the test use one built from the
        // content mounted just above, not one left by an earlier test.
        Avatar::AvatarVisualDatabase::DestroySingleton();
        engine::SceneManager::Create("Stage", engine::LoadMode::Single);
        engine::GraphEvents::Clear();
        // The listener goes on last, so errors logged while content is mounted and the stage is
        // created are not counted. It captures this, which is why TearDown has to remove it before
        // the fixture is gone.
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        // Removed before anything else is taken down: errors logged by the steps below no longer
        // reach the fixture's list.
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEcho(false, true);
        engine::GraphEvents::Clear();
        Avatar::AvatarVisualDatabase::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }

    // A character placed by hand: it starts from its type's definition.
    Animal& Character(AnimalType type = AnimalType::Human01) {
        auto source = engine::Resources::Load<engine::Template>("templates/GameItems/Shared/Furniture");
        engine::Entity& made = engine::Instantiate(*source);
        Animal& animal = *made.GetComponent<Animal>();
        // The type has to be set before Initialize, which builds the character from the definition
        // of the type it finds. Set afterwards, a test for a baby would start from another type's
        // look.
        animal.SetAnimalType(type);
        animal.Initialize();
        return animal;
    }
    // Names of the character's command events raised on it, in order.
    std::vector<std::string>& Heard(Animal& animal) {
        // The hook writes into fields through this, and the GraphEvents::Clear in TearDown takes
        // it off again. Hooking two characters in one test would mix their names in the same list.
        engine::GraphEvents::HookAll(
            animal.GetEntity(), nullptr, [this](std::string_view name, std::span<const engine::Value> arguments) {
                // The character's graph answers with events of its own: only the character's commands count here.
                if (name.starts_with("Avatar")) return;
                // The arguments arrive as a span, which only views the caller's values, so they
                // are copied. Names pile up in order, while arguments are kept for the latest
                // event only.
                heard.emplace_back(name);
                lastArguments.assign(arguments.begin(), arguments.end());
                // The pose's parameters live only while the event is raised.
                if (name == "SetPose")
                    lastPoseParameters = arguments[1].Get<Animal2::Commands::PoseParametersHolder*>()->Parameters;
            });
        // A reference to the field, not a copy: a test can take it before the commands run and see
        // it grow.
        return heard;
    }

    // Texts of the error messages logged since the end of SetUp. A size check therefore covers all
    // the steps of a test so far, the building of its characters included.
    std::vector<std::string> errors;
    std::vector<std::string> heard;
    std::vector<engine::Value> lastArguments;
    // Taken from the latest SetPose event. Other events leave it as it was, so it can be older
    // than lastArguments.
    Avatar::AvatarPoseParameters lastPoseParameters;

private:
    int _listener = 0;
};

// Both characters exist side by side, so a look or build kept in shared state would show as two
// equal bodies.
TEST_F(AnimalTest, APlacedCharacterWearsItsDefinitionsLookOnARigOfItsBuild) {
    Animal& grownUp = Character(AnimalType::Human01);
    Animal& baby = Character(AnimalType::HumanBaby001);
    ASSERT_TRUE(grownUp.IsLoaded());
    ASSERT_TRUE(baby.IsLoaded());
    EXPECT_EQ(grownUp.GetAvatar()->BodyType(), Avatar::AvatarBodyType::Thin);
    EXPECT_EQ(baby.GetAvatar()->BodyType(), Avatar::AvatarBodyType::Baby);
    EXPECT_EQ(baby.Age(), AgeType::Baby);
    // The character holds the same controller as its avatar, not a second one of its own.
    EXPECT_EQ(grownUp.SortedRendererController, grownUp.GetAvatar()->SortedRendererController());
    EXPECT_FALSE(grownUp.ownedAreas.empty()) << "the rig's areas are the character's";
    // A logged error does not make the checks above fail, so the list is looked at as well.
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// Makes a full round: one character is changed and saved, a second of the same type takes the
// record, and a third takes a record that holds no keys.
TEST_F(AnimalTest, TheSaveExtensionCarriesTypeLookAndStateAndFallsBackOnItsDefaults) {
    Animal& animal = Character(static_cast<AnimalType>(62));
    animal.GetEntity().SetName("Mara");
    // Mud is put on this animal only. The one that loads the bare record further down has to come
    // out without it.
    animal.LetItemMud();
    std::shared_ptr<SaveData> saved = animal.GetSaveData();
    // A character is made from the template of its row, which names none: the row keeps the scene's name.
    Animal& reloaded = Character(static_cast<AnimalType>(62));
    // The name before loading must differ from the saved one, or finding "Mara" after
    // ApplySaveData would prove nothing.
    ASSERT_EQ(reloaded.GetEntity().Name(), "Character");
    reloaded.ApplySaveData(*saved);
    EXPECT_EQ(reloaded.GetEntity().Name(), "Mara");
    EXPECT_EQ(Animal::SaveDataExt_GetAnimalType(saved->Extension), static_cast<AnimalType>(62));
    // The look is read from the extension alone, with no animal in between, and then compared with
    // the one the first animal still wears.
    const Animal2CustomizedData look = Animal::SaveDataExt_GetCustomizedData(saved->Extension);
    EXPECT_EQ(look.Data.Body, animal.CustomizedData().Data.Body);
    // Two empty names would also compare equal above, so the saved body has to name something.
    EXPECT_FALSE(look.Data.Body.empty());

    // A record without the type: the animal reads its default, the bare reader none.
    auto bare = std::make_shared<KeyValueSaveDataExt>();
    SaveData record;
    record.Extension = bare;
    Animal& other = Character(static_cast<AnimalType>(62));
    // This animal starts as type 62 and ends as Human01. A missing key thus sets the default and
    // does not leave the present type standing.
    other.ApplySaveData(record);
    EXPECT_EQ(other.GetAnimalType(), AnimalType::Human01);
    EXPECT_EQ(other.GetEntity().Name(), "Character") << "an older row keeps the template's name";
    EXPECT_EQ(Animal::SaveDataExt_GetAnimalType(bare), AnimalType::None);
    EXPECT_FALSE(other.HasMud());

    // The setter writes into the record it is given, and the reader finds the flag there. The new
    // flag was never written to this record, so its reader answers false.
    Animal::SaveDataExt_SetHidden(bare, true);
    EXPECT_TRUE(Animal::SaveDataExt_IsHidden(bare));
    EXPECT_FALSE(Animal::SaveDataExt_IsNew(bare));
}

// PeekSaveData answers whether it could read the record. The test goes from no extension, to a
// full record, to one whose look is missing, all on the same animal, so each step has to undo what
// the one before showed.
TEST_F(AnimalTest, PeekingNeedsAKeyValueRecordAndKeepsTheConstantData) {
    Animal& animal = Character(AnimalType::Human01);
    const auto constant = animal.ConstantData();
    SaveData noExtension;
    // A SaveData has no extension until one is assigned. Peeking then answers false and must leave
    // the type as it was.
    EXPECT_FALSE(animal.PeekSaveData(noExtension));
    EXPECT_EQ(animal.GetAnimalType(), AnimalType::Human01);

    SaveData record;
    auto ext = std::make_shared<KeyValueSaveDataExt>();
    ext->AddOrUpdate(Animal::AnimalTypeKey, AnimalType::HumanBaby001);
    Animal2CustomizedData baby;
    baby.Data.Age = AgeType::Baby;
    ext->AddOrUpdate(Animal::CustomizedDataKey, baby);
    record.Extension = ext;
    EXPECT_TRUE(animal.PeekSaveData(record));
    EXPECT_EQ(animal.GetAnimalType(), AnimalType::HumanBaby001);
    EXPECT_EQ(animal.Age(), AgeType::Baby);
    EXPECT_EQ(animal.ConstantData(), constant) << "constant data set before stays";

    // Without a stored look the definition's is taken, and the row is said to be stale.
    ext->Remove(Animal::CustomizedDataKey);
    // ext and record.Extension point to the same object, so changing ext here changes the record
    // that is peeked next.
    ext->AddOrUpdate(Animal::AnimalTypeKey, AnimalType::HumanChild001);
    EXPECT_TRUE(animal.PeekSaveData(record));
    // The peek before left the age at Baby and the record no longer holds a look, so Child can
    // only come from the definition of HumanChild001.
    EXPECT_EQ(animal.Age(), AgeType::Child);
    // Exactly one error in the whole test: the refused peek and the peek with a full record logged
    // none. The assertion also guards errors[0] below against an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("CustomizedData not being saved, please re-export data"), std::string::npos);
}

TEST_F(AnimalTest, TheFirstDragOfANewCharacterFindsItAndEveryDragStandsItUp) {
    Animal& animal = Character();
    animal.CustomizedData().IsNew = true;
    std::vector<std::string>& events = Heard(animal);
    animal.HandleOnDragStartSpecificActions();
    EXPECT_FALSE(animal.IsNew());
    ASSERT_EQ(events, (std::vector<std::string>{"SetPose"}));
    // The event carries the pose as an int in its first argument, so the enum is cast for the
    // comparison.
    EXPECT_EQ(lastArguments.at(0).Get<int>(), static_cast<int>(AvatarPose::Normal));
    animal.HandleOnDragStartSpecificActions();
    // The character is no longer new at the second drag, yet the pose is raised again: one event
    // from each drag makes two.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimalTest, AnAreaGivesItsPoseAndASleepAreaItsDirection) {
    Animal& animal = Character();
    engine::Entity& bedEntity = engine::Entity::Create("Bed");
    ActionAreaAttach& bed = bedEntity.AddComponent<ActionAreaAttach>();
    bed.TriggerAnimalPose = true;
    bed.SetAnimalPose(AvatarPose::Sleep);
    std::vector<std::string>& events = Heard(animal);
    // The area is handed over directly, so the test needs neither a collider nor a real drag.
    animal.OnItemTriggeredArea(bed);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(lastArguments.at(0).Get<int>(), static_cast<int>(AvatarPose::Sleep));
    // Nothing in the test gives a direction. It comes with the Sleep pose of the area alone.
    EXPECT_TRUE(lastPoseParameters.Contains(AvatarPoseParameter::SleepDirection));

    // The shared pose forgets the direction at its next use.
    bed.SetAnimalPose(AvatarPose::Normal);
    animal.OnItemTriggeredArea(bed);
    // lastPoseParameters was replaced by the second SetPose event, so a direction left over in the
    // shared command would show up here.
    EXPECT_FALSE(lastPoseParameters.Contains(AvatarPoseParameter::SleepDirection));
}

// Turns the body by hand, lets one frame pass and compares the capsule with the size and offset it
// had while standing.
TEST_F(AnimalTest, ASleepersDragShapeLiesAlongItsTurnedBodyAndStandsUpWithIt) {
    Animal& animal = Character(AnimalType::Human01);
    ASSERT_TRUE(animal.IsLoaded());
    auto shape = animal.GetEntity().GetComponent<engine::CapsuleCollider2D>();
    ASSERT_TRUE(shape);
    engine::Transform& body = *animal.GetAvatar()->LimpManager()->BodyTransform();
    const engine::Vector2 size = shape->Size();
    const engine::Vector2 offset = shape->Offset();
    ASSERT_GT(size.y, size.x) << "standing, the shape is upright";
    // The point the body turns about, brought into the character's own space and taken while it
    // still stands. The shape's offset is compared with it below, so both have to be in that
    // space.
    const engine::Vector3 pivot = animal.GetTransform().InverseTransformPoint(body.Position());
    struct Case {
        const char* name;
        float degrees;
        bool lying;
        // The side of the turning point on which the head lies: -1 for left, 1 for right. A
        // positive turn about z runs counterclockwise and so lays an upright body to the left.
        // Cases that do not lie leave it at 0, and it is not read for them.
        float headSide;
    };
    const Case cases[] = {
        {"lying with the head to the left", 90.0f, true, -1.0f},
        {"lying with the head to the right", -90.0f, true, 1.0f},
        {"turning, not yet past half way", 30.0f, false, 0.0f},
        {"standing up again", 0.0f, false, 0.0f},
    };
    // The cases share one shape and run in order. The turn of 30 degrees follows directly on lying
    // at -90, so it also checks that the shape finds its way back to the standing size.
    for (const Case& c : cases) {
        body.SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
        // A frame has to pass between turning the body and looking at the shape, so that the shape
        // can follow.
        engine::Runtime::Frame(1.0 / 60.0);
        if (!c.lying) {
            EXPECT_EQ(shape->Direction(), engine::CapsuleDirection2D::Vertical) << c.name;
            EXPECT_EQ(shape->Size(), size) << c.name;
            EXPECT_EQ(shape->Offset(), offset) << c.name;
            continue;
        }
        EXPECT_EQ(shape->Direction(), engine::CapsuleDirection2D::Horizontal) << c.name;
        // Width and height change places, since the capsule is laid down by its direction and
        // size: a standing 1 by 2 becomes a lying 2 by 1.
        EXPECT_NEAR(shape->Size().x, size.y, 1e-4f) << c.name;
        EXPECT_NEAR(shape->Size().y, size.x, 1e-4f) << c.name;
        // The middle of the shape lies beside the turning point, towards the head, at the body's height.
        EXPECT_NEAR(shape->Offset().y, pivot.y, 1e-3f) << c.name;
        // The height of the standing middle above the turning point becomes a distance to the
        // side. With the middle 0.5 above it, the lying offset is 0.5 to the left at 90 degrees
        // and 0.5 to the right at -90.
        EXPECT_NEAR(shape->Offset().x - pivot.x, c.headSide * (offset.y - pivot.y), 1e-3f) << c.name;
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnimalTest, ACharacterInABlockingAreaPlaysNoEmojiPoseUntilItLeaves) {
    Animal& animal = Character();
    engine::Entity& benchEntity = engine::Entity::Create("Bench");
    benchEntity.AddComponent<engine::BoxCollider2D>();
    benchEntity.AddComponent<Animal2::AreaEmojiPoseBlockerComp>();
    // The test never adds an ActionAreaAttach itself. Finding one shows that adding the blocker
    // added it too.
    ActionAreaAttach* bench = benchEntity.GetComponent<ActionAreaAttach>().Get();
    ASSERT_NE(bench, nullptr) << "the blocker brings its area along";
    engine::Entity& cupEntity = engine::Entity::Create("Cup");
    ItemDraggable& cup = cupEntity.AddComponent<ItemDraggable>();
    engine::Variables& variables = *animal.GetEntity().GetComponent<engine::Variables>();
    const char* key = Animal2::Commands::SetEmojiPoseActionEnable::CanTriggerEmojiPoseAction;

    // Asserted, not merely expected: if the area did not take the character, the flag below would
    // say nothing about the blocker.
    ASSERT_TRUE(bench->TriggerAction(&animal, false, std::nullopt));
    EXPECT_FALSE(variables.Get<bool>(key));
    // The cup comes and goes while the block set by the character's arrival still stands. Neither
    // step may lift it, so the flag is read again after the cup's Detach.
    ASSERT_TRUE(bench->TriggerAction(&cup, false, std::nullopt)) << "other items pass unnoticed";
    cup.Detach();
    EXPECT_FALSE(variables.Get<bool>(key));
    animal.Detach();
    EXPECT_TRUE(variables.Get<bool>(key));

    // A disabled blocker hears nothing.
    benchEntity.GetComponent<Animal2::AreaEmojiPoseBlockerComp>()->SetEnabled(false);
    ASSERT_TRUE(bench->TriggerAction(&animal, false, std::nullopt));
    // The flag was true since the character left. Staying true shows that the disabled blocker did
    // not write false on this second arrival.
    EXPECT_TRUE(variables.Get<bool>(key));
}

// A command that fails on the character.
class FailingCommand final : public Animal2::Commands::Animal2Command {
public:
    // Overriding this one Accept hides the base's other overloads of the name, which the using
    // line below brings back.
    void Accept(Animal& /*animal*/) override { throw std::runtime_error("the graph is gone"); }
    using Animal2Command::Accept;
};

TEST_F(AnimalTest, AFailingCommandIsLoggedByItsTypeAndTheCallerGoesOn) {
    Animal& animal = Character();
    FailingCommand command;
    // ExecuteCommand has to catch what Accept throws. If it let the exception through, one bad
    // command would stop its caller midway.
    EXPECT_NO_THROW(animal.ExecuteCommand(command));
    ASSERT_FALSE(errors.empty());
    // The type name is looked for in two halves. FailingCommand sits in an unnamed namespace, and
    // compilers spell that part of a type's name differently.
    EXPECT_NE(errors.front().find("Exception caught while ExecuteCommandImmediate QV::Brel::Core::"), std::string::npos)
        << errors.front();
    EXPECT_NE(errors.front().find("FailingCommand"), std::string::npos) << errors.front();
}

TEST_F(AnimalTest, NoCharacterIsTakenByAnotherCharactersAreas) {
    Animal& grownUp = Character(AnimalType::Human01);
    Animal& baby = Character(AnimalType::HumanBaby001);
    for (const engine::Ref<ActionArea>& area : baby.ownedAreas)
        EXPECT_FALSE(grownUp.CanAttachArea(*area));
    engine::Entity& floorEntity = engine::Entity::Create("Floor");
    // The counter-check: a loose area is accepted, so the refusals above come from whose areas
    // they are and not from a character that attaches to nothing.
    EXPECT_TRUE(grownUp.CanAttachArea(floorEntity.AddComponent<ActionAreaAttach>()));
}

TEST_F(AnimalTest, AMatchingMoveOfNoLengthJumpsAndAMoveEndsWithItsTarget) {
    Animal& animal = Character();
    // Duration 0 is a jump onto the point, not a division by zero.
    Animal2::Commands::SetPose& jump = Animal2::Commands::SetPose::GetStatic(AvatarPose::Sit);
    jump.Parameters.Set(AvatarPoseParameter::MatchingTarget, static_cast<int>(AvatarBodyPart::Base));
    jump.Parameters.Set(AvatarPoseParameter::MatchingPosition, engine::Vector3{2, 1, 0});
    jump.Parameters.Set(AvatarPoseParameter::MatchingDuration, 0.0f);
    animal.ExecuteCommand(jump);
    // No frame has run since the command, so the jump is complete by the time ExecuteCommand
    // returns.
    EXPECT_NEAR(animal.Component::GetTransform().Position().x, 2.0f, 1e-4);
    EXPECT_NEAR(animal.Component::GetTransform().Position().y, 1.0f, 1e-4);

    engine::Entity& seat = engine::Entity::Create("Seat");
    seat.GetTransform().SetPosition({5, 0, 0});
    Animal2::Commands::SetPose& move = Animal2::Commands::SetPose::GetStatic(AvatarPose::Sit);
    move.Parameters.Set(AvatarPoseParameter::MatchingTarget, static_cast<int>(AvatarBodyPart::Base));
    // The target is given as a reference to the seat's transform and not as a fixed point. That is
    // what lets the move notice when the seat is gone.
    move.Parameters.Set(AvatarPoseParameter::MatchingTransform, engine::Ref<engine::Object>(&seat.GetTransform()));
    move.Parameters.Set(AvatarPoseParameter::MatchingDuration, 1.0f);
    animal.ExecuteCommand(move);
    ASSERT_TRUE(move.HasSequence);
    // Two steps of 0.25 seconds bring the move of one second to its middle.
    engine::Runtime::Frame(0.25);
    engine::Runtime::Frame(0.25);
    const float halfway = animal.Component::GetTransform().Position().x;
    // The bounds are only the start at 2 and the seat at 5. The exact point is left open, so the
    // test does not depend on how the move is eased.
    EXPECT_GT(halfway, 2.0f);
    EXPECT_LT(halfway, 5.0f);
    // Destroyed at once and between frames, so the next frame is the first to meet a missing
    // target.
    engine::Runtime::DestroyImmediate(seat);
    engine::Runtime::Frame(0.25);
    EXPECT_FALSE(move.Sequence.IsAlive()) << "the move ends with its target";
    // The character stays where the last full step put it: it neither jumps on to 5 nor returns to
    // 2.
    EXPECT_FLOAT_EQ(animal.Component::GetTransform().Position().x, halfway);
}

// Two separate limits are tried on one baby. Its age refuses the emoji pose, while the attached
// emoji depends on CanUseEmoji in the constant data.
TEST_F(AnimalTest, EmojiCommandsRespectTheCharactersAbilitiesAndAge) {
    Animal& baby = Character(AnimalType::HumanBaby001);
    std::vector<std::string>& events = Heard(baby);
    Animal2::Commands::SetEmojiPoseAction pose("Wave");
    baby.ExecuteCommand(pose);
    EXPECT_TRUE(events.empty()) << "a baby takes no emoji pose";
    Avatar::AvatarCharacterConstantData noEmoji;
    noEmoji.CanUseEmoji = false;
    baby.SetConstantData(noEmoji);
    baby.ExecuteCommand(Animal2::Commands::EmojiAttach::GetStatic("Heart"));
    EXPECT_TRUE(events.empty());
    noEmoji.CanUseEmoji = true;
    baby.SetConstantData(noEmoji);
    baby.ExecuteCommand(Animal2::Commands::EmojiAttach::GetStatic("Heart"));
    // The whole list is compared, so it also shows that the two refused commands raised nothing,
    // not even late.
    EXPECT_EQ(events, (std::vector<std::string>{"EmojiAttach"}));
}

TEST_F(AnimalTest, ASnapshotKeepsTheAgeAndTheFirstOneStays) {
    Animal& child = Character(AnimalType::HumanChild001);
    ASSERT_EQ(child.Age(), AgeType::Child);
    Animal2::Commands::Animal2SaveDataCommand save;
    child.ExecuteCommand(save);
    Avatar::AvatarCharacterData kept;
    auto ext = std::dynamic_pointer_cast<KeyValueSaveDataExt>(child.GetSaveData()->Extension);
    // Both a failed cast and a missing key end the test here, before kept is read with nothing in
    // it.
    ASSERT_TRUE(ext && ext->TryGetValue(Animal2::Commands::Animal2SaveDataCommand::DefaultKey, kept));
    EXPECT_EQ(kept.Age, AgeType::Child) << "a child's snapshot is a child's";
    EXPECT_EQ(kept.Body, child.CustomizedData().Data.Body);

    // The live age is changed so that a second snapshot would differ from the first. If it
    // replaced the first, Adult would be read below.
    child.CustomizedData().Data.Age = AgeType::Adult;
    child.ExecuteCommand(save);
    // The record is fetched again, so that whatever the second command did is in it.
    ext = std::dynamic_pointer_cast<KeyValueSaveDataExt>(child.GetSaveData()->Extension);
    ASSERT_TRUE(ext->TryGetValue(Animal2::Commands::Animal2SaveDataCommand::DefaultKey, kept));
    EXPECT_EQ(kept.Age, AgeType::Child) << "a second snapshot does not replace the first";
}

// Three hats go to two hands in a single call. The left hand's area is switched to InActive
// beforehand, so it cannot take any.
TEST_F(AnimalTest, ItemsAreOfferedToTheSelectedHandsAndARefusingHandIsSkippedAfter) {
    Animal& animal = Character();
    ActionAreaAttach& left = animal.Animal2LeftHandArea();
    ActionAreaAttach& right = animal.Animal2RightHandArea();
    // A full left hand refuses: the second item goes straight to the right.
    left.ToggleArea(ObjectState::InActive, true);
    std::vector<ItemDraggable*> failed;
    std::vector<engine::Ref<ItemDraggable>> made;
    auto source = engine::Resources::Load<engine::Template>("templates/GameItems/Shared/Hat");
    for (int i = 0; i < 3; ++i) {
        engine::Entity& hat = engine::Instantiate(*source);
        made.emplace_back(hat.GetComponent<ItemDraggable>());
        made.back()->Initialize();
    }
    std::vector<ItemDraggable*> items{made[0].Get(), made[1].Get(), made[2].Get()};
    int leftOffers = 0;
    // Counts how often a hat is about to be put to the left hand, whether or not the hand would
    // take it.
    left.OnItemWillTriggerAction.Add(nullptr, [&](ActionAreaAttach&, ItemDraggable&) { ++leftOffers; });
    // The two parts are combined bit by bit into one value, so a single call names both hands. The
    // enum has to go through int for that.
    animal.AttachToActionArea(static_cast<AvatarBodyPart>(static_cast<int>(AvatarBodyPart::LeftHand) |
                                                          static_cast<int>(AvatarBodyPart::RightHand)),
                              items, false, false, failed);
    // Three would mean that each hat asked the left hand anew. Zero is allowed too, as the area
    // may refuse before the event is raised.
    EXPECT_LE(leftOffers, 1) << "the left hand is asked once only";
    // A hand is a swap slot: a full one pushes its item out for the next rather than refusing it.
    EXPECT_EQ(right.PossessedObjectsCount(), 1);
    // Only the left hand is ruled out. A hat pushed out of the right one may have some other
    // parent or none.
    for (ItemDraggable* item : items)
        EXPECT_NE(item->ParentArea().Get(), &left);
    EXPECT_EQ(animal.GetItemCount(AvatarBodyPart::RightHand), right.PossessedObjectsCount());
    std::vector<ItemDraggable*> listed;
    animal.GetItemsFrom(AvatarBodyPart::Mouth, listed);
    EXPECT_TRUE(listed.empty()) << "the mouth decoration is counted but not listed";
}

} // namespace
} // namespace QV::Brel::Core
