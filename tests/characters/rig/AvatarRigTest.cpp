#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/outfit/AvatarAccessoryPresets.h"
#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarConfigurator.h"
#include "characters/rig/AvatarEmoji.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/graph/GraphEvents.h"
#include "framework/commands/ICommand.h"
#include "items/draggable/ItemDraggable.h"
#include "items/equipment/ItemHat.h"
#include "scene/rendering/SortingAlgo.h"
#include "support/GameContent.h"

namespace QV::Brel::Core::Avatar {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::VectorSpriteRenderer;

// A command that counts the rig parts it reaches, by kind.
class CountingCommand : public JX::FromBrel::Utils::ICommand {
public:
    void Accept(JX::FromBrel::Utils::ICommandExecutor& executor) override {
        if (dynamic_cast<AvatarEmoji*>(&executor)) ++Emoji;
        ++All;
    }
    int Emoji = 0;
    int All = 0;
};

class AvatarRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Application::SetIsPlaying(true);
        engine::Log::SetEcho(false, false);
        ::test::MountShippedContent({"/tests/characters/fixtures"});
        AvatarVisualDatabase::DestroySingleton();
        engine::SceneManager::Create("Stage", engine::LoadMode::Single);
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEcho(false, true);
        AvatarVisualDatabase::DestroySingleton();
        engine::Runtime::Reset();
        engine::Content::UnmountAll();
    }

    Avatar& Rig(const std::string& build = "Avatar_Thin") {
        auto source = engine::Resources::Load<engine::Template>("templates/Avatar/" + build);
        Avatar& avatar = *engine::Instantiate(*source).GetComponent<Avatar>();
        avatar.Initialize();
        return avatar;
    }
    static AvatarCharacterData Look() {
        AvatarCharacterData data;
        data.Body = "BodyThin";
        data.HeadShape = "HeadRound";
        data.LeftEyeShape = data.RightEyeShape = "EyeRound";
        data.MouthShape = "MouthSmile";
        data.Hair = "HairBob";
        data.SkinColor = {"SkinPeach", 0.0f};
        data.HairColor = {"HairChestnut", 0.25f};
        data.OutfitTop = "TopSunnyTee";
        data.OutfitBottom = "BottomPolkaSkirt";
        data.OutfitShoes = "ShoesSneakers";
        return data;
    }
    // The renderer at a path under the rig.
    static Ref<VectorSpriteRenderer> At(Avatar& avatar, const std::string& path) {
        engine::Entity* entity = avatar.GetEntity().Find(path);
        if (!entity) throw std::runtime_error("no " + path);
        return entity->GetComponent<VectorSpriteRenderer>();
    }
    static std::string Picture(const Ref<VectorSpriteRenderer>& renderer) {
        return renderer->GetSprite() ? renderer->GetSprite()->ResourcePath() : std::string();
    }

    std::vector<std::string> errors;

private:
    int _listener = 0;
};

constexpr const char* LeftArm = "Rig/Hips/Torso/LeftArm";
constexpr const char* RightArm = "Rig/Hips/Torso/RightArm";
constexpr const char* LeftHand = "Rig/Hips/Torso/LeftArm/LeftHand/LeftHandShape";
constexpr const char* LeftSleeve = "Rig/Hips/Torso/LeftArm/OutfitLeftArm";
constexpr const char* RightSleeve = "Rig/Hips/Torso/RightArm/OutfitRightArm";
constexpr const char* LeftGlove = "Rig/Hips/Torso/LeftArm/LeftHand/OutfitLeftGloveHand";
constexpr const char* LeftShoe = "Rig/Hips/LeftLeg/LeftFoot/OutfitLeftShoe";
constexpr const char* RightShoe = "Rig/Hips/LeftLeg/LeftFoot/OutfitLeftSock";

// Each limb shape hides what it says, on its own side only.
TEST_F(AvatarRigTest, LimbShapesHideHandsSleevesAndShoesOnTheirSide) {
    struct Case {
        const char* LeftArmShape;
        const char* LeftLegShape;
        bool Hand, Sleeve, Glove, Shoe;
    };
    const Case cases[] = {
        {"", "", true, true, true, true},
        // A cast has a hand of its own but no sleeve over it.
        {"ArmCast", "", true, false, false, true},
        {"ArmNoHand", "", false, false, false, true},
        // A leg cast shows no shoe, even with shoes worn.
        {"", "LegCast", true, true, true, false},
        // An unlisted shape changes nothing.
        {"ArmMissing", "LegMissing", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.LeftArmShape) + "/" + c.LeftLegShape);
        Avatar& avatar = Rig();
        AvatarCharacterData look = Look();
        look.LeftArmSpecShape = c.LeftArmShape;
        look.LeftLegSpecShape = c.LeftLegShape;
        look.Gloves = "GlovesGarden";
        avatar.Configure(&look);
        EXPECT_EQ(At(avatar, LeftHand)->Enabled(), c.Hand);
        EXPECT_EQ(At(avatar, LeftSleeve)->Enabled(), c.Sleeve);
        EXPECT_EQ(At(avatar, LeftGlove)->Enabled(), c.Glove);
        EXPECT_EQ(At(avatar, LeftShoe)->Enabled(), c.Shoe);
        EXPECT_EQ(At(avatar, RightShoe)->Enabled(), c.Shoe);
        EXPECT_TRUE(At(avatar, RightSleeve)->Enabled());
    }
    EXPECT_TRUE(errors.empty());
}

// A look naming no body is drawn as the first slim build, the rest of it applied, and saved back unchanged.
TEST_F(AvatarRigTest, AnUnlistedBodyIsLoggedKeptAndDrawnSlim) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    look.Body = "BodyGiant";
    avatar.Configure(&look);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("BodyGiant"), std::string::npos);
    EXPECT_EQ(avatar.BodyType(), AvatarBodyType::Thin);
    EXPECT_EQ(Picture(At(avatar, "Rig/Hips/Torso")), "art/avatar/body/torso_thin");
    EXPECT_FALSE(Picture(At(avatar, "Rig/Hips/Torso/TopFront")).empty());
    AvatarCharacterData saved;
    avatar.SyncDataTo(saved);
    EXPECT_EQ(saved.Body, "BodyGiant");
}

// Changing the build redraws the limbs, and the limb shapes already worn go back over them.
TEST_F(AvatarRigTest, ANewBuildKeepsTheLimbShapes) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    look.LeftArmSpecShape = "ArmCast";
    avatar.Configure(&look);
    look.Body = "BodyBig";
    avatar.Configure(&look);
    EXPECT_EQ(Picture(At(avatar, LeftArm)), "art/avatar/body/arm_cast");
    EXPECT_EQ(Picture(At(avatar, RightArm)), "art/avatar/body/arm");
    EXPECT_EQ(Picture(At(avatar, "Rig/Hips/Torso")), "art/avatar/body/torso_big");
    // A baby draws its own arms whatever shape is stored, while the shape's hand rule still holds.
    look.Body = "BodyBaby";
    look.LeftArmSpecShape = "ArmNoHand";
    avatar.Configure(&look);
    EXPECT_EQ(Picture(At(avatar, LeftArm)), "art/avatar/body/arm_baby");
    EXPECT_FALSE(At(avatar, LeftHand)->Enabled());
}

// The rig draws no face decoration, so saving leaves the record's own.
TEST_F(AvatarRigTest, SavingKeepsTheRecordsFaceDecoration) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    look.FaceDecorationShape = "StarSticker";
    avatar.Configure(&look);
    AvatarCharacterData saved;
    saved.CopyFrom(look);
    avatar.SyncDataTo(saved);
    EXPECT_EQ(saved, look);
}

// Hair put on later hides behind a hood worn now and stands where the character is drawn, not where its template
// drew it.
TEST_F(AvatarRigTest, NewHairObeysTheHatAndTheCharactersOrder) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    AvatarHead& head = *avatar.Head();
    head.SetVisibility(AvatarBodyPart::All & AvatarAccessoryPresets::GetBodyVisibFromHat("HatHood"));
    avatar.SortedRendererController()->Initialize();
    int range02 = SortingAlgo::IDOfLayer(engine::SortingLayer::Range_02);
    avatar.SortedRendererController()->SetSortingLayerIDAndRelativeSortingOrder(range02, 700);
    head.SetHair("HairSpiky");
    AvatarHair& hair = *head.Hair();
    EXPECT_FALSE(hair.BackRenderers()[0]->Enabled());
    EXPECT_TRUE(hair.FrontRenderers()[0]->Enabled());
    EXPECT_EQ(hair.FrontRenderers()[0]->Layer(), engine::SortingLayer::Range_02);
    EXPECT_EQ(hair.FrontRenderers()[0]->Order(), 700 + 55);
    EXPECT_EQ(hair.BackRenderers()[0]->Order(), 700);
    // The same name again keeps the hair; an unlisted one leaves the head bald.
    head.SetHair("HairSpiky");
    EXPECT_EQ(head.Hair().Get(), &hair);
    head.SetHair("HairGone");
    EXPECT_FALSE(head.Hair());
}

// Hats and glasses hide what they cover; blank names hide nothing.
TEST_F(AvatarRigTest, HatsAndGlassesMaskHairAndHead) {
    AvatarBodyPart hood = AvatarAccessoryPresets::GetBodyVisibFromHat("HatHood");
    AvatarBodyPart beanie = AvatarAccessoryPresets::GetBodyVisibFromHat("HatBeanie");
    AvatarBodyPart mask = AvatarAccessoryPresets::GetBodyVisibFromGlasses("MaskFull");
    EXPECT_FALSE(HasPart(hood, AvatarBodyPart::BackHair));
    EXPECT_TRUE(HasPart(hood, AvatarBodyPart::FrontHair));
    EXPECT_FALSE(HasPart(beanie, AvatarBodyPart::FrontHair));
    EXPECT_FALSE(HasPart(mask, AvatarBodyPart::Head));
    EXPECT_TRUE(HasPart(mask, AvatarBodyPart::FrontHair));
    EXPECT_EQ(AvatarAccessoryPresets::GetBodyVisibFromHat("NoSuchHat"), AvatarBodyPart::All);
    // With both, the back hair and the face go and the fringe stays.
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    avatar.Head()->SetVisibility(hood & mask);
    EXPECT_FALSE(avatar.Head()->Hair()->BackRenderers()[0]->Enabled());
    EXPECT_TRUE(avatar.Head()->Hair()->FrontRenderers()[0]->Enabled());
    EXPECT_FALSE(avatar.GetEntity().Find("Rig/Hips/Torso/Neck/Head/Face")->ActiveSelf());
}

// A skin colour is kept by the body and the head; a colour of another group passes through and is not kept.
TEST_F(AvatarRigTest, ColoursAreKeptByTheirGroupWithTheirDensity) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    avatar.Body()->SetColor({"HairInk", 0.5f}, true);
    EXPECT_EQ(avatar.Body()->SkinColor(), (ColorReference{"SkinPeach", 0.0f}));
    avatar.Head()->SetColor({"HairInk", -0.75f}, false);
    EXPECT_EQ(avatar.Head()->HairColor(), (ColorReference{"HairInk", 0.25f}));
    avatar.Head()->SetColor({"SkinCocoa", 0.5f}, true);
    EXPECT_EQ(avatar.Head()->SkinColor(), (ColorReference{"SkinCocoa", 0.5f}));
    AvatarCharacterData saved;
    avatar.SyncDataTo(saved);
    EXPECT_EQ(saved.HairColor, (ColorReference{"HairInk", 0.25f}));
    // A shade over the whole character reaches tinted parts through their modifier and clothes directly.
    avatar.SortedRendererController()->Initialize();
    engine::Color shade{0.5f, 0.5f, 0.5f, 1.0f};
    avatar.SetColorMultiplier(shade);
    auto torso = At(avatar, "Rig/Hips/Torso");
    EXPECT_EQ(torso->GetEntity().GetComponent<AvatarSVGColorModifier>()->ColorMultiplier(), shade);
    EXPECT_EQ(torso->GetColor(), engine::Color::White());
    EXPECT_EQ(At(avatar, "Rig/Hips/Torso/TopFront")->GetColor(), shade);
}

// Equipping returns what was replaced, refuses what the character may not wear, and keeps a bottom on.
TEST_F(AvatarRigTest, EquipReportsTheReplacedPieceAndKeepsABottomOn) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    AvatarOutfit& outfit = *avatar.Outfit();
    std::vector<std::string> notified;
    outfit._notifyOutfitChanged = [&](AvatarVisualDefinitionType, const std::string& name, AvatarBodyPart) {
        notified.push_back(name);
    };
    bool rejected = false;
    EXPECT_EQ(outfit.Equip(AvatarVisualDefinitionType::Gloves, "GlovesGarden", rejected), "");
    EXPECT_EQ(outfit.Equip(AvatarVisualDefinitionType::Gloves, "GlovesMittens", rejected), "GlovesGarden");
    EXPECT_EQ(outfit.Equip(AvatarVisualDefinitionType::Gloves, "GlovesMittens", rejected), "GlovesMittens");
    EXPECT_FALSE(rejected);
    EXPECT_EQ(notified.size(), 3u);
    // Worn gloves can be pulled off; the rig shows their removal handle once it hears of the change.
    avatar.HandleOutfitChanged(AvatarVisualDefinitionType::Gloves, "GlovesMittens", AvatarBodyPart::Hip);
    EXPECT_TRUE(avatar.GetEntity().Find("Rig/Hips/Torso/LeftArm/GloveTap")->ActiveSelf());
    EXPECT_FALSE(avatar.GetEntity().Find("Rig/Hips/Torso/NeckTap")->ActiveSelf());
    outfit.CanEquipTop = false;
    EXPECT_EQ(outfit.Equip(AvatarVisualDefinitionType::Top, "TopBerryHoodie", rejected), "");
    EXPECT_TRUE(rejected);
    EXPECT_EQ(outfit.Equip(AvatarVisualDefinitionType::OutfitSuit, "SuitEveryday", rejected), "");
    EXPECT_TRUE(rejected);
    EXPECT_EQ(notified.size(), 3u);
    // Taking the bottom off puts the default suit's on; a character that may wear none stays bare.
    outfit.Equip(AvatarVisualDefinitionType::Bottom, "", rejected);
    AvatarCharacterData saved;
    outfit.SyncDataTo(saved);
    EXPECT_EQ(saved.OutfitBottom, "BottomBlueJeans");
    outfit.CanEquipBottom = false;
    outfit.SetBottom("BottomPolkaSkirt");
    outfit.SyncDataTo(saved);
    EXPECT_EQ(saved.OutfitBottom, "");
    // A suit without gloves keeps the ones worn.
    outfit.SetOutfit("SuitEveryday");
    outfit.SyncDataTo(saved);
    EXPECT_EQ(saved.OutfitTop, "TopSunnyTee");
    EXPECT_EQ(saved.Gloves, "GlovesMittens");
}

// The eyeball follows a target but stays inside its eye; a target on the pivot leaves it at rest.
TEST_F(AvatarRigTest, EyesLookWithinTheirMoveCircle) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    engine::Runtime::Frame(1.0 / 60.0);
    AvatarEye& eye = *avatar.Head()->LeftEye();
    const auto* shape = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarEyeShapeDefinition>(
        AvatarVisualDefinitionType::EyeShape, "EyeRound");
    ASSERT_TRUE(shape);
    engine::Vector3 nose =
        avatar.GetEntity().Find("Rig/Hips/Torso/Neck/Head/Face/Features/Nose")->GetTransform().Position();
    eye.LookAt({nose.x + 40.0f, nose.y});
    Vector2 target = eye.EyeballTarget();
    // The rim of the eyeball touches the move circle, to the right of the eye's centre.
    float rimFromCentre = (target + Vector2{shape->EyeballRadius, 0.0f}).Magnitude();
    EXPECT_NEAR(rimFromCentre, shape->EyeballMoveRadius, 1e-3f);
    EXPECT_GT(target.x, eye.EyeballRest().x);
    eye.LookAt({nose.x, nose.y});
    EXPECT_NEAR((eye.EyeballTarget() - eye.EyeballRest()).Magnitude(), 0.0f, 1e-5f);
    // Closing shows the closed lid and clears the pattern; opening brings the pattern back.
    eye.SetEyeballPattern("PupilSparkle");
    eye.Open(false);
    EXPECT_EQ(Picture(At(avatar, "Rig/Hips/Torso/Neck/Head/Face/Features/LeftEye/White")), "");
    eye.Open(true);
    EXPECT_EQ(Picture(At(avatar, "Rig/Hips/Torso/Neck/Head/Face/Features/LeftEye/White")),
              "art/avatar/eye/round_white");
}

// Commands reach the emoji only on a character that may show emoji; an emoji replaces the face until an unlisted
// key brings it back.
TEST_F(AvatarRigTest, EmojiReplaceTheFaceOnlyWhereAllowed) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    AvatarCharacterConstantData constant;
    avatar.ConfigureConstant(&constant);
    CountingCommand command;
    avatar.ExecuteCommand(command);
    EXPECT_EQ(command.Emoji, 0);
    constant.CanUseEmoji = true;
    avatar.ConfigureConstant(&constant);
    avatar.ExecuteCommand(command);
    EXPECT_EQ(command.Emoji, 1);
    AvatarEmoji& emoji = *avatar.Head()->Emoji();
    engine::Entity& face = *avatar.GetEntity().Find("Rig/Hips/Torso/Neck/Head/Face/Features");
    engine::Entity& emotion = *avatar.GetEntity().Find("Rig/Hips/Torso/Neck/Head/Emotion");
    emoji.EmojiAttachingToFace("EmojiHappy");
    EXPECT_TRUE(emotion.ActiveSelf());
    EXPECT_FALSE(face.ActiveSelf());
    emoji.EmojiAttachingToFace("NoSuchEmoji");
    EXPECT_FALSE(emotion.ActiveSelf());
    EXPECT_TRUE(face.ActiveSelf());
}

// Swinging hair builds its physics when it starts and takes all of it away when it goes.
TEST_F(AvatarRigTest, HairChangesLeaveNoPhysicsBehind) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    auto swings = [] {
        int count = 0;
        for (engine::Entity* root : engine::SceneManager::Active().Roots())
            if (root->Name().find("_HairPhysics") != std::string::npos ||
                root->Name().find("_Swing") != std::string::npos)
                ++count;
        return count;
    };
    engine::Runtime::Frame(1.0 / 60.0);
    ASSERT_TRUE(avatar.Head()->Hair()->HasPhysics());
    EXPECT_EQ(swings(), 2);
    for (const char* hair : {"HairSpiky", "HairBob", "HairSpiky"}) {
        avatar.Head()->SetHair(hair);
        engine::Runtime::Frame(1.0 / 60.0);
    }
    EXPECT_EQ(swings(), 0);
}

} // namespace
} // namespace QV::Brel::Core::Avatar

namespace QV::Brel::Core::Avatar {
namespace {

// Dragged fast, the arms trail behind the body; held still, they settle back to rest; a body part without a pivot
// is logged and answered with the limbs' own place.
TEST_F(AvatarRigTest, LimbsTrailAFastMoveAndSettleAtRest) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    avatar.LimpManager()->Initialize();
    engine::Transform& arm = avatar.GetEntity().Find(LeftArm)->GetTransform();
    float rest = arm.LocalEulerAngles().z;
    engine::Transform& root = avatar.GetTransform();
    for (int frame = 1; frame <= 10; ++frame) {
        root.SetPosition({-0.3f * frame, 0.0f, 0.0f});
        engine::Runtime::Frame(1.0 / 60.0);
    }
    auto signedAngle = [](float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; };
    // Moving left, the hand swings out to the right.
    EXPECT_GT(signedAngle(arm.LocalEulerAngles().z) - signedAngle(rest), 8.0f);
    for (int frame = 0; frame < 60; ++frame)
        engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_NEAR(signedAngle(arm.LocalEulerAngles().z), signedAngle(rest), 0.5f);
    EXPECT_EQ(&avatar.GetTransform(AvatarBodyPart::LeftHand),
              &avatar.GetEntity().Find("Rig/Hips/Torso/LeftArm/LeftHand")->GetTransform());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(&avatar.GetTransform(AvatarBodyPart::Mouth), &avatar.LimpManager()->GetTransform());
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace QV::Brel::Core::Avatar

namespace QV::Brel::Core::Avatar {
namespace {

// A garment settling on the body asks to be worn, a worn piece dragged asks to come off, and the graphs' emoji
// events reach whoever listens; an emoji event without its key raises nothing.
TEST_F(AvatarRigTest, TheRigTurnsDropsDragsAndGraphEventsIntoRequests) {
    Avatar& avatar = Rig();
    AvatarConfigurator& configurator = *avatar.Configurator();
    AvatarEquipmentAreas& areas = *configurator.EquipmentAreas();
    areas.Initialize();
    areas.Initialize();
    std::vector<std::string> requests;
    areas.RequestEquipItem.Add(&avatar, [&](ItemDraggable& item, std::vector<Ref<ActionArea>>& ignore) {
        requests.push_back("wear " + item.Name() + " ignoring " + std::to_string(ignore.size()));
    });
    areas.RequestRemoveEquipment.Add(
        &avatar, [&](QVCommon::QVRaycastHit, AvatarVisualDefinitionType type, std::vector<Ref<ActionArea>>&) {
            requests.push_back("take off " + std::to_string(static_cast<int>(type)));
        });
    ActionAreaAttach& body = *configurator.Areas()[0].As<ActionAreaAttach>();
    engine::Entity& shirt = engine::Entity::Create("Shirt");
    ItemDraggable& item = shirt.AddComponent<ItemDraggable>();
    body.OnItemInPosition.Raise(body, item);
    engine::Entity& neckTap = *avatar.GetEntity().Find("Rig/Hips/Torso/NeckTap");
    neckTap.GetComponent<ObjectTappable>()->OnTouchDragging.Raise(QVCommon::QVRaycastHit{});
    // Initialising twice listens once.
    EXPECT_EQ(requests, (std::vector<std::string>{"wear Shirt ignoring 1", "take off 205"}));

    std::vector<std::string> emoji;
    configurator.EmojiEventReceiver()->OnEmojiAttaching.Add(&avatar,
                                                            [&](const std::string& key) { emoji.push_back(key); });
    configurator.EmojiPoseEventReceiver()->OnEmojiPoseAttaching.Add(
        &avatar, [&](const std::string& key) { emoji.push_back("pose " + key); });
    engine::Ref<engine::Entity> root(avatar.GetEntity());
    engine::GraphEvents::Raise(root, "OnEmojiAttaching", std::string("EmojiHappy"));
    engine::GraphEvents::Raise(root, "OnEmojiAttaching");
    engine::GraphEvents::Raise(root, "OnPlayAnimationAttaching", std::string("Wave"));
    engine::GraphEvents::Raise(root, "SomethingElse", std::string("Nope"));
    EXPECT_EQ(emoji, (std::vector<std::string>{"EmojiHappy", "pose Wave"}));
}

} // namespace
} // namespace QV::Brel::Core::Avatar

namespace QV::Brel::Core::Avatar {
namespace {

// A preset hat is put on as an item in the hat place and hides what it covers; the same name again does nothing,
// and an empty one takes it off.
TEST_F(AvatarRigTest, PresetHatsAreWornAsItems) {
    Avatar& avatar = Rig();
    AvatarCharacterData look = Look();
    avatar.Configure(&look);
    AvatarAccessoryPresets& presets = *avatar.AccessoryPresets();
    presets.HatArea()->Initialize();
    AvatarAccessoryPresetsData wear;
    wear.Hat = "HatBeanie";
    avatar.CC_ConfigurePresets(&wear);
    ASSERT_EQ(presets.HatArea()->PossessedObjectsCount(), 1);
    auto hat = presets.HatArea()->FirstOrDefaultPossessedObject<ItemHat>();
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->HatName(), "HatBeanie");
    EXPECT_FALSE(avatar.Head()->Hair()->FrontRenderers()[0]->Enabled());
    EXPECT_TRUE(avatar.Head()->Hair()->BackRenderers()[0]->Enabled());
    presets.CC_SetHat("HatBeanie");
    EXPECT_EQ(presets.HatArea()->PossessedObjectsCount(), 1);
    avatar.CC_ConfigurePresets(nullptr);
    EXPECT_EQ(presets.HatArea()->PossessedObjectsCount(), 0);
    EXPECT_EQ(presets.HatName(), "");
    EXPECT_TRUE(avatar.Head()->Hair()->FrontRenderers()[0]->Enabled());
    engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_FALSE(hat);
}

} // namespace
} // namespace QV::Brel::Core::Avatar
