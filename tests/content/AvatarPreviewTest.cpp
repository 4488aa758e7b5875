#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarCharacterDefinition.h"
#include "characters/outfit/AvatarAccessoryPresets.h"
#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarConfigurator.h"
#include "characters/rig/AvatarFx.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "items/areas/ActionAreaDecoration.h"
#include "items/draggable/ItemDraggable.h"
#include "support/GameContent.h"
#include "support/SourceFolder.h"
#include "support/WorldSheet.h"

using namespace engine;
using namespace QV::Brel::Core::Avatar;

namespace {

constexpr int Width = 1800;
constexpr int Height = 800;
// Where the stage stands, the preview camera's half height, and where it looks.
constexpr float StageY = -100.0f;
constexpr float HalfHeight = 2.7f;
constexpr float CameraY = StageY + 1.6f;
constexpr float PixelsPerUnit = Height / (2 * HalfHeight);

/// The preview stage with its five rigs, each dressed as a shipped character, drawn as the game draws its world.
class AvatarPreview {
public:
    AvatarPreview() {
        Application::SetIsPlaying(true);
        AvatarVisualDatabase::DestroySingleton();
        SceneManager::Load("scenes/AvatarPreview");
        Runtime::Frame(1.0 / 60.0);
    }
    ~AvatarPreview() { AvatarVisualDatabase::DestroySingleton(); }

    Avatar& Rig(std::string_view name) {
        Entity* entity = SceneManager::Active().Find(name);
        if (!entity) throw std::runtime_error("no rig " + std::string(name));
        return *entity->GetComponent<Avatar>();
    }

    // Dresses a rig as the shipped character of that definition.
    Avatar& Dress(std::string_view rigName, std::string_view character) {
        Avatar& avatar = Rig(rigName);
        auto definition =
            Resources::Load<AvatarCharacterDefinition>("tables/Avatar/Character/" + std::string(character));
        avatar.Initialize();
        avatar.ConfigureConstant(&definition->ConstantData);
        avatar.Configure(&definition->Data);
        if (avatar.SortedRendererController()) avatar.SortedRendererController()->Initialize();
        for (const auto& area : avatar.Configurator()->Areas())
            if (area) area->Initialize();
        avatar.CC_ConfigurePresets(&definition->PresetsData);
        if (avatar.LimpManager()) avatar.LimpManager()->Initialize();
        return avatar;
    }

    void Draw() { _sheet.Draw(); }
    int Inked(Vector3 centre, float halfWidth, float halfHeight) const {
        return _sheet.Inked(centre, halfWidth, halfHeight);
    }
    // GORB_SHOT=dir writes the sheet.
    void Save(const std::string& name) const { _sheet.Save(name); }

private:
    test::WorldSheet _sheet{{Width, Height, PixelsPerUnit, {0.0f, CameraY}},
                            {test::SourceFolder() + "/content", ::test::RenderedContent()}};
};

} // namespace

// Every build draws a whole character: a head at the top of its cell, a body in the middle and feet on the ground.
TEST(AvatarPreviewTest, EveryBuildDrawsAWholeDressedCharacter) {
    AvatarPreview sheet;
    struct Cell {
        const char* Rig;
        const char* Character;
        float X;
        float HeadY;
        // Worn as items on the head.
        int Hats, Glasses;
    };
    const Cell cells[] = {{"PreviewThin", "CharacterHuman01", -5.2f, 2.6f, 0, 1},
                          {"PreviewBig", "CharacterHuman02", -2.6f, 2.6f, 1, 0},
                          {"PreviewThinKid", "CharacterHumanChild001", 0.0f, 2.1f, 1, 0},
                          {"PreviewBigKid", "CharacterCustom01", 2.6f, 2.1f, 0, 1},
                          {"PreviewBaby", "CharacterHumanBaby001", 5.2f, 1.3f, 0, 0}};
    for (const Cell& cell : cells)
        sheet.Dress(cell.Rig, cell.Character);
    sheet.Draw();
    sheet.Save("preview.png");
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.Rig);
        EXPECT_GT(sheet.Inked({cell.X, StageY + cell.HeadY, 0}, 0.3f, 0.2f), 1000);
        EXPECT_GT(sheet.Inked({cell.X, StageY + 0.15f, 0}, 0.5f, 0.12f), 300);
        const AvatarAccessoryPresets& presets = *sheet.Rig(cell.Rig).AccessoryPresets();
        EXPECT_EQ(presets.HatArea()->PossessedObjectsCount(), cell.Hats);
        EXPECT_EQ(presets.GlassesArea()->PossessedObjectsCount(), cell.Glasses);
    }
    // Worn, a hat or a pair is full size, not the small size of one lying about, also once any tween has run.
    for (int frame = 0; frame < 20; ++frame)
        Runtime::Frame(1.0 / 60.0);
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.Rig);
        const AvatarAccessoryPresets& presets = *sheet.Rig(cell.Rig).AccessoryPresets();
        std::vector<Ref<QV::Brel::Core::ItemDraggable>> worn;
        presets.HatArea()->GetPossessedObjects(worn);
        presets.GlassesArea()->GetPossessedObjects(worn);
        for (const auto& piece : worn) {
            EXPECT_NEAR(piece->GetEntity().Find("Scale")->GetTransform().LocalScale().x, 1.0f, 1e-3f);
            // A kid's rig is drawn at 0.9: the piece is scaled with the head, not shrunk on it.
            EXPECT_GT(piece->GetEntity().Find("Scale")->GetTransform().LossyScale().x, 0.85f);
        }
    }
}

// Dragged fast, a character's arms and the back of its hair trail behind it.
TEST(AvatarPreviewTest, ADraggedCharacterSwingsItsLimbsAndHair) {
    AvatarPreview sheet;
    Avatar& avatar = sheet.Dress("PreviewThin", "CharacterHuman01");
    Transform& root = avatar.GetTransform();
    Transform& arm = avatar.GetEntity().Find("Rig/Hips/Torso/LeftArm")->GetTransform();
    Transform& back = avatar.Head()->Hair()->BackRenderers()[0]->GetTransform();
    Runtime::Frame(1.0 / 60.0);
    float armRest = arm.EulerAngles().z;
    float hairRest = back.EulerAngles().z;
    for (int frame = 1; frame <= 12; ++frame) {
        root.SetPosition({-5.2f + 0.25f * frame, StageY, 0.0f});
        Runtime::Frame(1.0 / 60.0);
    }
    sheet.Draw();
    sheet.Save("preview-swing.png");
    auto turn = [](float from, float to) { return std::remainder(to - from, 360.0f); };
    // Moving right, the hand and the hair swing back to the left.
    EXPECT_LT(turn(armRest, arm.EulerAngles().z), -8.0f);
    EXPECT_GT(std::abs(turn(hairRest, back.EulerAngles().z)), 1.0f);
}

// Mud and a face mask go on and off, and an effect plays where the body part is.
TEST(AvatarPreviewTest, MudMaskAndEffectsShowOnTheCharacter) {
    AvatarPreview sheet;
    Avatar& avatar = sheet.Dress("PreviewThinKid", "CharacterHumanChild001");
    AvatarFx& fx = *avatar.Fx();
    fx.ShowMudRenderer(true);
    fx.ShowFacialMask(true);
    EXPECT_TRUE(fx.TrySetFacialMaskColor({0.75f, 0.95f, 0.7f, 1.0f}));
    EXPECT_FALSE(fx.TrySetFacialMaskColor({0.75f, 0.95f, 0.7f, 1.0f}));
    fx.Play(*fx.FxSleeping(), AvatarBodyPart::HeadTop);
    EXPECT_EQ(fx.FxSleeping()->GetTransform().Position(), avatar.GetPosition(AvatarBodyPart::HeadTop));
    sheet.Draw();
    sheet.Save("preview-fx.png");
    int muddy = 0;
    for (const char* path : {"Rig/Hips/Torso/MudBelly", "Rig/Hips/MudKnees"})
        if (avatar.GetEntity().Find(path)->ActiveSelf()) ++muddy;
    EXPECT_EQ(muddy, 1);
    fx.ShowMudRenderer(false);
    EXPECT_FALSE(avatar.GetEntity().Find("Rig/Hips/Torso/MudBelly")->ActiveSelf());
    EXPECT_FALSE(avatar.GetEntity().Find("Rig/Hips/MudKnees")->ActiveSelf());
}

// The sleep effect is made where the sleeper stood when it dozed off; it goes along when the sleeper is then put
// on the bed, moved with the bed, or dozes off again elsewhere.
TEST(AvatarPreviewTest, APlayingEffectKeepsToItsBodyPartAsTheCharacterMoves) {
    AvatarPreview sheet;
    Avatar& avatar = sheet.Dress("PreviewThinKid", "CharacterHumanChild001");
    AvatarFx& fx = *avatar.Fx();
    QV::Brel::Core::EffectController& sleeping = *fx.FxSleeping();
    fx.Play(sleeping, AvatarBodyPart::Base);
    ASSERT_TRUE(sleeping.EffectInstance());
    Transform& effect = sleeping.EffectInstance()->GetTransform();
    auto expectAtBase = [&](const char* when) {
        const Vector3 base = avatar.GetPosition(AvatarBodyPart::Base);
        EXPECT_NEAR(effect.Position().x, base.x, 1e-4f) << when;
        EXPECT_NEAR(effect.Position().y, base.y, 1e-4f) << when;
    };
    expectAtBase("played");
    Transform& character = avatar.GetTransform();
    character.SetPosition(character.Position() + Vector3{3.0f, 1.0f, 0.0f});
    Runtime::Frame(1.0 / 60.0);
    expectAtBase("moved while it plays");
    sleeping.Stop();
    character.SetPosition(character.Position() + Vector3{-5.0f, 0.5f, 0.0f});
    fx.Play(sleeping, AvatarBodyPart::Base);
    expectAtBase("played again elsewhere");
}
