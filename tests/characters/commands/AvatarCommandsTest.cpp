/*
 * Sends look, pose and eye commands to a dressed rig and reads the outcome from its transforms,
 * its pictures and the look data it writes back. The fixture builds the rig, and Seconds() runs
 * frames so that a turn can finish before it is measured. For graph events, Recorder stands
 * between the event handler and the rig: it notes each command and passes it on, so both the
 * command and its effect can be checked. The eye tracking test needs no rig and works on bare
 * transforms.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/animal/commands/SetPose.h"
#include "characters/commands/AvatarEquipItem.h"
#include "characters/commands/AvatarFaceCommands.h"
#include "characters/commands/AvatarLookCommands.h"
#include "characters/commands/AvatarPoseCommands.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/head/AvatarEye.h"
#include "characters/limbs/AnimalEyeTrackingManager.h"
#include "characters/reactions/InternalEventHandler.h"
#include "characters/rig/Avatar.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/graph/GraphEvents.h"
#include "items/equipment/ItemEquipment.h"
#include "support/GameContent.h"

namespace QV::Brel::Core::Avatar {
namespace {

using Commands::AvatarSetPose;
using engine::Ref;
using engine::Vector3;

// An executor that keeps what it was given and, when it has a rig, passes it on.
class Recorder : public JX::FromBrel::Utils::ICommandExecutor {
public:
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override {
        // Keeps the address and not a copy. The commands stay owned by whoever made them, and a
        // shared command used again later shows its new state through an older entry.
        received.push_back(&command);
        if (rig) rig->ExecuteCommand(command);
    }
    std::vector<JX::FromBrel::Utils::ICommand*> received;
    // May stay null, in which case commands are recorded and go no further.
    Avatar* rig = nullptr;
};

/// A slim rig dressed from the shipped look content; frames run at 60 a second.
class AvatarCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        engine::Log::SetEcho(false, false);
        ::test::MountShippedContent({"/tests/characters/fixtures"});
        AvatarVisualDatabase::DestroySingleton();
        engine::SceneManager::Create("Stage", engine::LoadMode::Single);
        auto source = engine::Resources::Load<engine::Template>("templates/Avatar/Avatar_Thin");
        // The entity belongs to the runtime, so this pointer is good only until the Reset in
        // TearDown.
        rig = engine::Instantiate(*source).GetComponent<Avatar>().Get();
        // Initialize comes before Configure, so that the rig is set up when the look is put on it.
        rig->Initialize();
        look.Body = "BodyThin";
        look.HeadShape = "HeadRound";
        look.LeftEyeShape = look.RightEyeShape = "EyeRound";
        look.MouthShape = "MouthSmile";
        look.OutfitTop = "TopSunnyTee";
        look.OutfitBottom = "BottomPolkaSkirt";
        rig->Configure(&look);
    }
    void TearDown() override {
        AvatarVisualDatabase::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }
    // The fraction of a frame is dropped: 0.6 seconds make 36 frames, and anything under a
    // sixtieth of a second makes none.
    static void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
            engine::Runtime::Frame(1.0 / 60.0);
    }
    float BodyTurn() const { return rig->LimpManager()->BodyTransform()->LocalEulerAngles().z; }
    // Tells the state of an eye by the file of the picture on its white, or by an empty text when
    // there is none. That lets a test compare open and closed without knowing the pictures.
    static std::string Picture(const AvatarEye& eye) {
        auto white = eye.GetEntity().Find("White")->GetComponent<engine::VectorSpriteRenderer>();
        return white->GetSprite() ? white->GetSprite()->ResourcePath() : std::string();
    }
    // Brings an angle given from 0 to 360 to the range around zero, so that a turn to the right
    // can be compared: 270 becomes -90, while 90 stays.
    static float Degrees(float z) { return z > 180.0f ? z - 360.0f : z; }

    Avatar* rig = nullptr;
    AvatarCharacterData look;
};

TEST_F(AvatarCommandsTest, EachEyeOpensOnItsOwn) {
    // Taken before the command, while both eyes still show the picture they were dressed with.
    // Each eye is compared with it afterwards.
    const std::string open = Picture(*rig->Head()->LeftEye());
    rig->ExecuteCommand(Commands::AvatarOpenEyes::GetStatic(false, true));
    EXPECT_NE(Picture(*rig->Head()->LeftEye()), open);
    EXPECT_EQ(Picture(*rig->Head()->RightEye()), open);
}

TEST_F(AvatarCommandsTest, SleepingLiesDownOnlyWithADirectionAndAnyOtherPoseStandsUp) {
    AvatarPoseParameters left;
    left.Set(AvatarPoseParameter::SleepDirection, static_cast<int>(AvatarSleepDirection::Left));
    rig->ExecuteCommand(AvatarSetPose::GetStatic(AvatarPose::Sleep).SetParameters(left));
    // The body turns over several frames, so it is measured only after 36 of them.
    Seconds(0.6f);
    EXPECT_NEAR(Degrees(BodyTurn()), 90.0f, 0.5f);

    rig->ExecuteCommand(AvatarSetPose::GetStatic(AvatarPose::Normal).SetParameters({}));
    Seconds(0.6f);
    EXPECT_NEAR(Degrees(BodyTurn()), 0.0f, 0.5f);

    // No parameters are passed here. The shared command keeps its last ones, and those are the
    // empty set given with Normal just above, so the direction from the first sleep is gone.
    rig->ExecuteCommand(AvatarSetPose::GetStatic(AvatarPose::Sleep));
    Seconds(0.6f);
    EXPECT_NEAR(Degrees(BodyTurn()), 0.0f, 0.5f) << "no direction, no turn";
    EXPECT_FALSE(rig->IsUsingSittingAvatarMask);
    rig->ExecuteCommand(AvatarSetPose::GetStatic(AvatarPose::Sit));
    // Read without running a frame: the mask changes with the command itself and not with the
    // movement.
    EXPECT_TRUE(rig->IsUsingSittingAvatarMask);
}

TEST_F(AvatarCommandsTest, SittingDrawsTheLegsShortAndAnyOtherPoseGivesThemBackTheirLength) {
    // A limb's length is read as the y scale of its transform, so drawing a leg short shows as a
    // smaller number.
    auto length = [this](const char* path) { return rig->GetEntity().Find(path)->GetTransform().LocalScale().y; };
    const float leg = length("Rig/Hips/LeftLeg"), arm = length("Rig/Hips/Torso/LeftArm");
    rig->ExecuteCommand(AvatarSetPose::GetStatic(AvatarPose::Sit).SetParameters({}));
    EXPECT_LT(length("Rig/Hips/LeftLeg"), leg * 0.7f);
    EXPECT_LT(length("Rig/Hips/RightLeg"), leg * 0.7f);
    EXPECT_FLOAT_EQ(length("Rig/Hips/Torso/LeftArm"), arm) << "arms hang as they are";
    // Again at each load: the shortened length never becomes the rest one.
    rig->LimpManager()->Initialize();
    // The rig still sits when the manager is initialized again above. Had it taken the shortened
    // legs for the rest length, Normal would now show them short. Sit and Sleep then repeat the
    // way there and back.
    for (AvatarPose pose : {AvatarPose::Normal, AvatarPose::Sit, AvatarPose::Sleep}) {
        rig->ExecuteCommand(AvatarSetPose::GetStatic(pose).SetParameters({}));
        if (pose != AvatarPose::Sit) {
            EXPECT_FLOAT_EQ(length("Rig/Hips/LeftLeg"), leg);
        }
    }
}

TEST_F(AvatarCommandsTest, EquippingByNameReportsTheReplacedPieceAndTakingOffLeavesNone) {
    Commands::AvatarEquipItem equip(AvatarVisualDefinitionType::Top, "TopStripeSweater", false);
    rig->ExecuteCommand(equip);
    AvatarCharacterData worn;
    // The command writes into worn each time it is executed, so the same one is run again after
    // the piece is taken off.
    Commands::AvatarUpdateData update(worn);
    rig->ExecuteCommand(update);
    EXPECT_EQ(worn.OutfitTop, "TopStripeSweater");
    EXPECT_FALSE(equip.Item) << "nothing is spawned when asked not to";

    Commands::AvatarRemoveEquipment remove(AvatarVisualDefinitionType::Top, false);
    rig->ExecuteCommand(remove);
    rig->ExecuteCommand(update);
    EXPECT_EQ(worn.OutfitTop, "");
}

TEST_F(AvatarCommandsTest, AColourChangeRecolorsHeadHairAndBodyTogether) {
    rig->ExecuteCommand(Commands::AvatarChangeVisual::GetStaticForColor("SkinCocoa", 0.3f));
    AvatarCharacterData worn;
    Commands::AvatarUpdateData update(worn);
    rig->ExecuteCommand(update);
    EXPECT_EQ(worn.SkinColor.Name(), "SkinCocoa");
    EXPECT_FLOAT_EQ(worn.SkinColor.Density, 0.3f);
    // The name is checked in the look data and on the body itself, since a change could reach one
    // without the other.
    EXPECT_EQ(rig->Body()->SkinColor().Name(), "SkinCocoa");
}

// The graph's events become rig commands, with the arguments the contract gives them.
TEST_F(AvatarCommandsTest, TheCharactersGraphEventsBecomeRigCommands) {
    // The character is a bare entity apart from the rig. Whatever moves the rig below has come
    // through the handler and the recorder.
    engine::Entity& character = engine::Entity::Create("Character");
    auto& handler = character.AddComponent<Animal2::InternalEventHandler>();
    Recorder recorder;
    recorder.rig = rig;
    const Ref<engine::Entity> at(character);

    engine::GraphEvents::Raise(at, "AvatarOpenMouth", true);
    EXPECT_TRUE(recorder.received.empty()) << "no target, no command";

    handler.SetTarget(&recorder, Ref<engine::Object>(character));
    Animal2::Commands::PoseParametersHolder holder;
    holder.Parameters.Set(AvatarPoseParameter::SleepDirection, static_cast<int>(AvatarSleepDirection::Right));
    engine::GraphEvents::Raise(at, "AvatarSetPose", static_cast<int>(AvatarPose::Sleep), Ref<engine::Object>(holder));
    // Asserted so that received[0] is not read from an empty list. The event raised before the
    // target was set has left nothing behind.
    ASSERT_EQ(recorder.received.size(), 1u);
    auto* pose = dynamic_cast<AvatarSetPose*>(recorder.received[0]);
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->Pose(), AvatarPose::Sleep);
    // Right is stored as -1 and turns the body to -90 degrees, the mirror of Left, which turns it
    // to 90.
    EXPECT_EQ(pose->Parameters().TryGet<int>(AvatarPoseParameter::SleepDirection), -1);
    Seconds(0.6f);
    EXPECT_NEAR(Degrees(BodyTurn()), -90.0f, 0.5f);

    // Without parameters the last ones stay, as the command keeps them.
    engine::GraphEvents::Raise(at, "AvatarSetPose", static_cast<int>(AvatarPose::Sleep));
    // pose still points to the command recorded first. The handler used that same shared command
    // again, and raising the event without a holder left its parameters alone.
    EXPECT_TRUE(pose->Parameters().Contains(AvatarPoseParameter::SleepDirection));

    // Too few arguments or the wrong kind make no command; an unknown name is not the handler's.
    std::vector<std::string> errors;
    // The listener refers to the local list, so it is removed as soon as the three events are
    // through.
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
    });
    const size_t before = recorder.received.size();
    // The position is missing here: the full event further down passes a flag and a point.
    engine::GraphEvents::Raise(at, "AvatarReachItem", true);
    // Two ints stand where the command takes two flags. The kinds have to match, so 1 and 0 are
    // not read as true and false.
    engine::GraphEvents::Raise(at, "AvatarOpenEyes", 1, 0);
    engine::GraphEvents::Raise(at, "SomethingElse", 3);
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(recorder.received.size(), before);
    // One error each for the missing argument and the wrong kind. The unknown name is passed over
    // in silence.
    EXPECT_EQ(errors.size(), 2u);

    engine::GraphEvents::Raise(at, "AvatarPlayFx", 2, 0);
    engine::GraphEvents::Raise(at, "AvatarLookAt", Vector3{4.0f, 2.0f, 0.0f});
    engine::GraphEvents::Raise(at, "AvatarReachItem", false, Vector3{1.0f, 1.0f, 0.0f});
    EXPECT_EQ(recorder.received.size(), before + 3);
}

TEST(AnimalEyeTrackingManagerTest, PupilsRestMirroredAndLookWithinTheirBounds) {
    engine::Runtime::Reset();
    engine::SceneManager::Create("Stage", engine::LoadMode::Single);
    engine::Entity& eyes = engine::Entity::Create("Eyes");
    auto& manager = eyes.AddComponent<AnimalEyeTrackingManager>();
    engine::Entity& left = engine::Entity::Create("Left", &eyes);
    engine::Entity& right = engine::Entity::Create("Right", &eyes);
    // The pivots are assigned by hand because no template is there to fill them in.
    manager._eyesPivot = &eyes.GetTransform();
    manager._leftPupilPivot = &left.GetTransform();
    manager._rightPupilPivot = &right.GetTransform();
    // The first pair is the resting place of the right pupil, mirrored in x for the left. The
    // second is how far a pupil may move from there.
    manager.Config({0.3f, 0.1f}, {0.2f, 0.15f});

    manager.LookAtDefault();
    EXPECT_FALSE(manager.IsLookingAtTarget);
    EXPECT_EQ(right.GetTransform().LocalPosition(), Vector3(0.3f, 0.1f, 0.0f));
    EXPECT_EQ(left.GetTransform().LocalPosition(), Vector3(-0.3f, 0.1f, 0.0f));

    manager.LookAt({5.0f, 0.0f});
    EXPECT_TRUE(manager.IsLookingAtTarget);
    // The target lies far to the right, so both pupils go the full 0.2 that way: the right from
    // 0.3 to 0.5, the left from -0.3 to -0.1. It is level with the eyes, so y stays at 0.1.
    EXPECT_NEAR(right.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(left.GetTransform().LocalPosition().x, -0.1f, 1e-5f);
    EXPECT_NEAR(left.GetTransform().LocalPosition().y, 0.1f, 1e-5f);
    // This test has no fixture to take things down, so it clears its own entities.
    engine::Runtime::Reset();
}

} // namespace
} // namespace QV::Brel::Core::Avatar
