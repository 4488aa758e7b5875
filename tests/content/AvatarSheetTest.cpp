/*
 * Puts whole characters together from the shipped definitions, draws them on one sheet with the
 * worn pieces laid out below, and checks the drawn pixels. AvatarSheet looks up each part of a
 * look in the visual database, places its picture at a joint from the build's Skeleton and gives
 * it a sorting order; body, clothes and head parts share one scale of orders. Dress makes the
 * character's root first, because the other pieces hang from it, then adds the body, the outfit or
 * baby clothes, and the head. Draw has to run before any pixel is read.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "characters/coloring/AvatarColorDefinitionConstants.h"
#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarBodyDefinitions.h"
#include "characters/look/AvatarFaceDefinitions.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/look/AvatarTemplateDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "support/SourceFolder.h"
#include "support/WorldSheet.h"

using namespace engine;
using namespace QV::Brel::Core::Avatar;
using QV::Brel::Core::AnimalType;

namespace {

// Eight units over 1000 pixels make 125 pixels to the unit, so the sheet is 12.8 units wide and
// shows x from -6.4 to 6.4.
constexpr int Width = 1600;
constexpr int Height = 1000;
// The camera's half height is 4 units.
constexpr float PixelsPerUnit = Height / 8.0f;

// Where a build's joints are, in world units above the point between its feet. The sheet puts the pieces together the
// way the avatar templates do, so that a misfit between pictures shows here.
struct Skeleton {
    float Hip;           // torso and bottoms
    float HipJoint;      // the legs, either side of the middle
    float Shoulder;      // height of the arms
    float ShoulderJoint; // sideways
    float Neck;
    float Chin;
    float Wrist; // below the shoulder
    float Ankle; // below the hip joint
    // Left out of the list for the bigger builds, which then keep 1; only the baby gives a ninth
    // value.
    float HeadScale = 1.0f;
};

// The values are matched to the fields by position, so a new field in Skeleton must go at the end
// or be added to every list here. Thin and big builds differ only in how far apart the hips and
// shoulders are. Kids use the grown-up numbers and are made smaller by the scale of their root.
Skeleton SkeletonOf(AvatarBodyType type) {
    switch (type) {
    case AvatarBodyType::Big:
    case AvatarBodyType::BigKid: return {0.95f, 0.20f, 1.66f, 0.42f, 1.72f, 1.86f, 0.68f, 0.82f};
    case AvatarBodyType::Baby: return {0.44f, 0.11f, 0.88f, 0.24f, 0.90f, 0.98f, 0.34f, 0.34f, 0.86f};
    default: return {0.95f, 0.16f, 1.66f, 0.33f, 1.72f, 1.86f, 0.68f, 0.82f};
    }
}

// A baby is not a kid here: it has joints of its own and must not be scaled down as well.
bool IsKid(AvatarBodyType type) {
    return type == AvatarBodyType::ThinKid || type == AvatarBodyType::BigKid;
}

/// The game's characters dressed side by side, with the worn pieces folded and lying below, drawn as the game draws its
/// world.
class AvatarSheet {
public:
    // The member _sheet, which is given the content folders, is constructed before this body runs.
    // The database singleton is dropped first so that one left by an earlier test does not answer
    // for this content.
    AvatarSheet() {
        AvatarVisualDatabase::DestroySingleton();
        SceneManager::Load("scenes/AvatarSheet");
        Runtime::Frame(1.0 / 60.0);
    }
    // Runs while _sheet still exists, and keeps this sheet's database from reaching the next test.
    ~AvatarSheet() { AvatarVisualDatabase::DestroySingleton(); }

    // Dresses a character from its saved look, standing at `foot`.
    void Dress(const AvatarCharacterData& source, const AvatarAccessoryPresetsData& presets, Vector3 foot) {
        AvatarCharacterData look;
        // Works on a copy, because EnsureColors writes colour names into the blanks and the source
        // belongs to the caller.
        look.CopyFrom(source);
        AvatarUtils::EnsureColors(look);
        AvatarVisualDatabase& db = AvatarVisualDatabase::Instance();
        auto* body = db.GetVisualDefinition<AvatarBodyDefinition>(AvatarVisualDefinitionType::Body, look.Body);
        // In a helper, ASSERT ends only this function. The test is marked as failed but goes on
        // with the next character.
        ASSERT_NE(body, nullptr) << look.Body;
        AvatarBodyType build = body->AvatarBodyType;
        Skeleton s = SkeletonOf(build);
        Entity& root = Entity::Create("Character" + std::to_string(_characters++));
        root.GetTransform().SetPosition(foot);
        // The scale sits on the root, so joints and pictures shrink together: a shoulder at 1.66
        // ends up at 1.33 above the feet.
        if (IsKid(build)) root.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
        // Set before the first piece is made, since Tinted, Worn and DressHead all fall back on it
        // as the parent.
        _root = &root.GetTransform();
        const bool baby = build == AvatarBodyType::Baby;

        // A colour that is not found stays null, and Tinted then leaves the picture in its own
        // colours.
        const AvatarColorDefinition* skin = ColorOf(look.SkinColor);
        const AvatarColorDefinition* hair = ColorOf(look.HairColor);
        const AvatarColorDefinition* eyes = ColorOf(look.EyesColor);
        const AvatarColorDefinition* brows = ColorOf(look.EyebrowColor);
        const AvatarColorDefinition* beard = ColorOf(look.FacialHairColor);
        // Only skin and hair pass their density on. Eyes, brows and beard are tinted with density
        // 0 below.
        float skinDensity = look.SkinColor.Density, hairDensity = look.HairColor.Density;

        // Legs and feet, both sides: the pictures are drawn for the left of the screen and mirrored for the right.
        for (int side : {-1, 1}) {
            float x = side * s.HipJoint;
            // Orders 10 to 14 belong to the legs: leg 10, sock 11, trouser leg 12, foot 13, shoe
            // 14. The foot hangs from the hip joint, for a thin build at 0.95 - 0.82 = 0.13 above
            // the ground.
            Tinted(body->LegGraphic, {x, s.Hip}, 10, side > 0, skin, AvatarTintTarget::Legs, skinDensity);
            Tinted(body->FootGraphic, {x, s.Hip - s.Ankle}, 13, side > 0, skin, AvatarTintTarget::Legs, skinDensity);
        }
        Tinted(body->BodyGraphic, {0, s.Hip}, 20, false, skin, AvatarTintTarget::Body, skinDensity);
        Tinted(body->NeckGraphic, {0, s.Neck}, 21, false, skin, AvatarTintTarget::Body, skinDensity);
        for (int side : {-1, 1}) {
            float x = side * s.ShoulderJoint;
            Tinted(body->ArmGraphic, {x, s.Shoulder}, 40, side > 0, skin, AvatarTintTarget::Arms, skinDensity);
            // The hand sits 0.03 nearer the middle than the shoulder, on either side: for a thin
            // build at 0.30 instead of 0.33, and at 1.66 - 0.68 = 0.98 in height. Its order of 45
            // leaves room for the sleeve at 42 below it and the glove at 46 above it.
            Tinted(body->HandGraphic, {x - side * 0.03f, s.Shoulder - s.Wrist}, 45, side > 0, skin,
                   AvatarTintTarget::Arms, skinDensity);
        }
        // Babies wear a diaper and a swaddle in place of an outfit, so outfit names in a baby's
        // look have no effect.
        if (baby) {
            if (auto* diaper = db.GetVisualDefinition<AvatarBabyDiaperDefinition>(
                    AvatarVisualDefinitionType::BabyDiaper, look.BabyDiaper)) {
                Worn(diaper->BodyGraphic, {0, s.Hip}, 25);
                for (int side : {-1, 1})
                    Worn(diaper->ShoesGraphic, {side * s.HipJoint, s.Hip - s.Ankle}, 14, side > 0);
            }
            // Order 48 lays the swaddle over the arms and hands as well as the body.
            if (auto* swaddle = db.GetVisualDefinition<AvatarBabySwaddlingDefinition>(
                    AvatarVisualDefinitionType::BabySwaddling, look.BabySwaddling))
                Worn(swaddle->Graphic, {0, s.Hip}, 48);
        } else {
            DressOutfit(look, build, s);
        }
        DressHead(look, presets, s, skin, hair, eyes, brows, beard, skinDensity, hairDensity);
    }

    // A worn piece as it lies in the scene.
    void Lay(const SVGDataObject& graphic, Vector3 at, float scale = 1.0f) {
        // Has no parent, so the position is in world units and no character's scale applies.
        Entity& e = Entity::Create("Lying" + std::to_string(_parts++));
        e.GetTransform().SetPosition(at);
        e.GetTransform().SetLocalScale({scale, scale, 1.0f});
        auto& renderer = e.AddComponent<VectorSpriteRenderer>();
        e.AddComponent<AvatarSVGColorModifier>();
        AvatarUtils::SetGraphic(&renderer, graphic);
    }

    void Draw() { _sheet.Draw(); }
    Color32 PixelAt(Vector3 world) const { return _sheet.At(world); }
    int Inked(Vector3 centre, float halfWidth, float halfHeight) const {
        return _sheet.Inked(centre, halfWidth, halfHeight);
    }
    // GORB_SHOT=dir writes the sheet.
    void Save() const { _sheet.Save("avatars.png"); }

private:
    // Looks the colour up afresh by name and returns what the database holds; the sheet does not
    // own it.
    static const AvatarColorDefinition* ColorOf(const ColorReference& color) {
        return AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarColorDefinition>(
            AvatarVisualDefinitionType::Color, color.Name());
    }

    // Makes one picture as a child of the parent, with `at` in the parent's own units, so the
    // scale of a kid or of a head applies to it. What covers what is set by the order given here.
    Ref<VectorSpriteRenderer> Piece(const SVGDataObject& graphic, Vector2 at, int order, bool flip, Transform* parent) {
        Entity& e = Entity::Create("Part" + std::to_string(_parts++), &parent->GetEntity());
        e.GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto& renderer = e.AddComponent<VectorSpriteRenderer>();
        renderer.SetOrder(order);
        renderer.SetFlipX(flip);
        e.AddComponent<AvatarSVGColorModifier>();
        AvatarUtils::SetGraphic(&renderer, graphic);
        return &renderer;
    }
    // A skin, hair or eye part with the colours the look routes to it.
    void Tinted(const SVGDataObject& graphic, Vector2 at, int order, bool flip, const AvatarColorDefinition* color,
                AvatarTintTarget target, float density, Transform* parent = nullptr) {
        // The picture is made before the colour is looked at, so a part with no colour is still
        // drawn.
        Ref<VectorSpriteRenderer> renderer = Piece(graphic, at, order, flip, parent ? parent : _root);
        if (!color) return;
        // A colour need not have a region for every part. Where the target is missing, the part
        // keeps the colours of its file.
        if (const Colors* colors = color->TintTargets.Find(target))
            AvatarSVGColorModifier::SetColors(renderer, *colors, density, 0.5f);
    }
    // Clothes keep their own colours.
    void Worn(const SVGDataObject& graphic, Vector2 at, int order, bool flip = false, Transform* parent = nullptr) {
        Piece(graphic, at, order, flip, parent ? parent : _root);
    }

    // Each garment is looked up by itself, and one that is not found is left off without failing
    // the test.
    void DressOutfit(const AvatarCharacterData& look, AvatarBodyType build, const Skeleton& s) {
        AvatarVisualDatabase& db = AvatarVisualDatabase::Instance();
        if (auto* top =
                db.GetVisualDefinition<AvatarOutfitTopDefinition>(AvatarVisualDefinitionType::Top, look.OutfitTop)) {
            // The back of the top goes at 5, behind the legs at 10, and the front at 30, over the
            // body at 20 and the bottoms at 26. That lets the torso stand between the two halves.
            Worn(top->GetBackGraphic(build), {0, s.Hip}, 5);
            Worn(top->GetFrontGraphic(build), {0, s.Hip}, 30);
            // The sleeve at 42 covers the arm at 40 but ends under the hand at 45.
            for (int side : {-1, 1})
                Worn(top->ArmGraphic, {side * s.ShoulderJoint, s.Shoulder}, 42, side > 0);
        }
        if (auto* bottom = db.GetVisualDefinition<AvatarOutfitBottomDefinition>(AvatarVisualDefinitionType::Bottom,
                                                                                look.OutfitBottom)) {
            // Order 26 puts the bottoms over the body and under the front of the top, so the top
            // hangs over the waist.
            Worn(bottom->GetFrontGraphic(build), {0, s.Hip}, 26);
            for (int side : {-1, 1})
                Worn(bottom->LegGraphic, {side * s.HipJoint, s.Hip}, 12, side > 0);
        }
        if (auto* shoes =
                db.GetVisualDefinition<AvatarOutfitShoeDefinition>(AvatarVisualDefinitionType::Shoes, look.OutfitShoes))
            for (int side : {-1, 1}) {
                // Sock and shoe are placed at the same ankle point as the bare foot, so their
                // pictures have to share its pivot to line up.
                Worn(shoes->GetSockGraphic(build), {side * s.HipJoint, s.Hip - s.Ankle}, 11, side > 0);
                Worn(shoes->GetShoeGraphic(build), {side * s.HipJoint, s.Hip - s.Ankle}, 14, side > 0);
            }
        // A single glove is worn on side -1, the left of the screen. The sideways position equals
        // that of the hand, written another way, and has to change together with it.
        if (auto* gloves =
                db.GetVisualDefinition<AvatarGlovesDefinition>(AvatarVisualDefinitionType::Gloves, look.Gloves))
            for (int side : {-1, 1})
                if (side < 0 || !gloves->SingleSide)
                    Worn(gloves->HandGraphic, {side * (s.ShoulderJoint - 0.03f), s.Shoulder - s.Wrist}, 46, side > 0);
        // Orders 34 and 36 lie between the front of the top and the arms, so arms pass in front of
        // a necklace or a bag.
        if (auto* neck = db.GetVisualDefinition<AvatarNeckAccessoryDefinition>(
                AvatarVisualDefinitionType::NeckAccessory, look.NeckAccessory))
            Worn(neck->Graphic, {0, s.Neck}, 34);
        if (auto* bag = db.GetVisualDefinition<AvatarBagDefinition>(AvatarVisualDefinitionType::Bag, look.Bag))
            Worn(bag->GetGraphic(build), {0, s.Hip}, 36);
    }

    // Gathers the head in a group whose origin is the chin. The offsets in the head shape are
    // measured from there, which lets one definition serve every build.
    void DressHead(const AvatarCharacterData& look, const AvatarAccessoryPresetsData& presets, const Skeleton& s,
                   const AvatarColorDefinition* skin, const AvatarColorDefinition* hair,
                   const AvatarColorDefinition* eyes, const AvatarColorDefinition* brows,
                   const AvatarColorDefinition* beard, float skinDensity, float hairDensity) {
        AvatarVisualDatabase& db = AvatarVisualDatabase::Instance();
        auto* head =
            db.GetVisualDefinition<AvatarHeadShapeDefinition>(AvatarVisualDefinitionType::HeadShape, look.HeadShape);
        ASSERT_NE(head, nullptr) << look.HeadShape;
        // Hangs from the character's root, so a kid's scale of 0.8 reaches the head too.
        Entity& group = Entity::Create("Head" + std::to_string(_parts++), &_root->GetEntity());
        group.GetTransform().SetLocalPosition({0, s.Chin, 0});
        // Children have big heads for their size.
        float scale = s.HeadScale * (IsKid(db.GetBodyType(look.Body)) ? 1.12f : 1.0f);
        // The group's scale multiplies the root's. A kid's head comes to 0.8 * 1.12 = 0.896 of
        // full size while the rest of it is at 0.8.
        group.GetTransform().SetLocalScale({scale, scale, 1});
        Transform* h = &group.GetTransform();
        // Paired parts store the offset of the left one only; the right one uses the same offset
        // with x negated.
        auto mirror = [](Vector2 v) { return Vector2{-v.x, v.y}; };

        if (auto* style = db.GetVisualDefinition<AvatarHairDefinition>(AvatarVisualDefinitionType::Hair, look.Hair)) {
            // Hair art is named after its definition: the templates draw the same two pictures.
            std::string name = style->Name().substr(4);
            for (char& c : name)
                c = char(std::tolower(c));
            // The back hair at 50 lies behind the ears at 55 and the face at 60. The front hair at
            // 90 falls over every feature of the face but stays under glasses and hat.
            Tinted(SVGDataObject("art/avatar/hair/" + name + "_back"), head->HairOffset, 50, false, hair,
                   AvatarTintTarget::BackHair, hairDensity, h);
            Tinted(SVGDataObject("art/avatar/hair/" + name + "_front"), head->HairOffset, 90, false, hair,
                   AvatarTintTarget::FrontHair, hairDensity, h);
        }
        if (auto* ear =
                db.GetVisualDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::EarShape, look.EarShape)) {
            // One picture serves both ears: the right one is flipped and set at the mirrored
            // offset. The cheeks and brows below work the same way.
            Tinted(ear->Graphic, head->EarOffset, 55, false, skin, AvatarTintTarget::Ear, skinDensity, h);
            Tinted(ear->Graphic, mirror(head->EarOffset), 55, true, skin, AvatarTintTarget::Ear, skinDensity, h);
        }
        // The head picture itself sits at the group's origin, so its pivot has to be the chin.
        Tinted(head->Graphic, {0, 0}, 60, false, skin, AvatarTintTarget::Face, skinDensity, h);
        if (auto* traits = db.GetVisualDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::FaceTraitsShape,
                                                                         look.FaceTraitsShape))
            Tinted(traits->Graphic, head->NoseOffset, 61, false, skin, AvatarTintTarget::Face, skinDensity, h);
        if (auto* cheek = db.GetVisualDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::CheekShape,
                                                                        look.CheekShape)) {
            Tinted(cheek->Graphic, head->CheekOffset, 62, false, skin, AvatarTintTarget::Face, skinDensity, h);
            Tinted(cheek->Graphic, mirror(head->CheekOffset), 62, true, skin, AvatarTintTarget::Face, skinDensity, h);
        }
        for (int side : {-1, 1}) {
            // Shape and eyeball pattern are chosen for each side separately, so a look may have
            // two different eyes.
            const std::string& shape = side < 0 ? look.LeftEyeShape : look.RightEyeShape;
            const std::string& pattern = side < 0 ? look.LeftEyeballPattern : look.RightEyeballPattern;
            auto* eye = db.GetVisualDefinition<AvatarEyeShapeDefinition>(AvatarVisualDefinitionType::EyeShape, shape);
            // Without a shape only this eye is left out; the other side is still drawn.
            if (!eye) continue;
            Vector2 at = side < 0 ? head->EyeOffset : mirror(head->EyeOffset);
            bool flip = side > 0;
            Tinted(eye->EyeWhiteGraphic, at, 63, flip, eyes, AvatarTintTarget::EyeWhite, 0.0f, h);
            // The eyeball is placed relative to the eye, and the pattern uses the same point so
            // that it stays on the ball.
            Vector2 ball = at + eye->EyeballOffset;
            Tinted(eye->EyeballShapeGraphic, ball, 64, flip, eyes, AvatarTintTarget::Eyeball, 0.0f, h);
            if (auto* p = db.GetVisualDefinition<AvatarEyeballPatternDefinition>(
                    AvatarVisualDefinitionType::EyeballPattern, pattern))
                Worn(p->Graphic, ball, 65, false, h);
            // The socket takes the skin colour and lies over white, ball and pattern, so it can
            // cover their edges. The lashes go on top at 67 and follow the hair colour, not the
            // eye colour.
            Tinted(eye->EyeSocketGraphic, at, 66, flip, skin, AvatarTintTarget::Face, skinDensity, h);
            Tinted(eye->EyelashGraphic, at, 67, flip, hair, AvatarTintTarget::Eyelash, hairDensity, h);
        }
        if (auto* brow = db.GetVisualDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::EyebrowShape,
                                                                       look.EyebrowShape)) {
            // Brows have a colour of their own in the look and do not follow the hair.
            Tinted(brow->Graphic, head->EyebrowOffset, 68, false, brows, AvatarTintTarget::Eyebrow, 0.0f, h);
            Tinted(brow->Graphic, mirror(head->EyebrowOffset), 68, true, brows, AvatarTintTarget::Eyebrow, 0.0f, h);
        }
        if (auto* fh = db.GetVisualDefinition<AvatarFacialHairShapeDefinition>(
                AvatarVisualDefinitionType::FacialHairShape, look.FacialHairShape)) {
            // The beard at 69 lies under the mouth at 70 and the moustache at 71 over it, raised
            // by 0.08. The nose at 72 then covers the upper edge of the moustache.
            Tinted(fh->BeardGraphic, head->MouthOffset, 69, false, beard, AvatarTintTarget::FacialHairBeard, 0.0f, h);
            Tinted(fh->MoustacheGraphic, head->MouthOffset + Vector2{0, 0.08f}, 71, false, beard,
                   AvatarTintTarget::FacialHairMoustache, 0.0f, h);
        }
        if (auto* nose =
                db.GetVisualDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::NoseShape, look.NoseShape))
            Tinted(nose->Graphic, head->NoseOffset, 72, false, skin, AvatarTintTarget::Nose, skinDensity, h);
        // The mouth has a colour modifier but nothing tints it.
        if (auto* mouth =
                db.GetVisualDefinition<AvatarMouthDefinition>(AvatarVisualDefinitionType::MouthShape, look.MouthShape))
            Worn(mouth->Graphic, head->MouthOffset, 70, false, h);
        // Glasses and hat come from the presets, not from the look. At 95 and 98 they lie over the
        // front hair, the hat uppermost.
        if (auto* glasses =
                db.GetVisualDefinition<AvatarGlassesDefinition>(AvatarVisualDefinitionType::Glasses, presets.Glasses))
            Worn(glasses->Graphic, head->GlassesOffset, 95, false, h);
        if (auto* hat = db.GetVisualDefinition<AvatarHatDefinition>(AvatarVisualDefinitionType::Hat, presets.Hat))
            Worn(hat->Graphic, head->HatOffset, 98, false, h);
    }

    // The camera looks at the origin, so the sheet shows y from -4 to 4.
    test::WorldSheet _sheet{{Width, Height, PixelsPerUnit, {}},
                            {test::SourceFolder() + "/content", test::SourceFolder() + "/tests/content/fixtures"}};
    // The root of the character being dressed; null until the first call of Dress, and replaced by
    // each later one.
    Transform* _root = nullptr;
    int _characters = 0;
    // Numbers body parts, head groups and lying pieces alike, so no two of them get the same
    // digits after their name.
    int _parts = 0;
};

} // namespace

// The shipped characters stand dressed in their own looks, their skin drawn in the skin colour of their look; below
// them every worn piece lies folded as the scene shows it.
TEST(AvatarSheetTest, TheShippedCharactersStandDressedAndTheirPiecesLieFolded) {
    AvatarSheet sheet;
    AvatarVisualDatabase& db = AvatarVisualDatabase::Instance();
    // The two loops below run to 5, so an entry added here needs both limits changed.
    const AnimalType characters[] = {AnimalType::Human01, AnimalType(62), AnimalType(81), AnimalType(801),
                                     AnimalType::CustomCharacter01};
    std::vector<Vector3> feet;
    for (int i = 0; i < 5; ++i) {
        AvatarCharacterDefinition* character = nullptr;
        ASSERT_TRUE(db.TryGetCharacterDefinition(characters[i], character)) << int(characters[i]);
        // Five columns 2.6 units apart, at x -5.2, -2.6, 0, 2.6 and 5.2, all standing at y -1 to
        // leave the lower part of the sheet for the pieces.
        feet.push_back({-5.2f + i * 2.6f, -1.0f, 0});
        sheet.Dress(character->Data, character->PresetsData, feet.back());
    }
    int column = 0;
    // Lays every definition of one kind in a grid of 15 to a row, and column runs on from kind to
    // kind. Number 17 lands at x -5.95 + 2 * 0.85 = -4.25 and y -2.2 - 0.95 = -3.15. Two rows fit:
    // a third would be centred at -4.1, below the sheet's edge at -4.
    auto lay = [&](AvatarVisualDefinitionType kind, auto graphicOf) {
        const VisualDefinitionList* list = db.GetDefinitionList(kind);
        // Leaves only the lambda, so the remaining kinds are still laid out after a failure.
        ASSERT_NE(list, nullptr);
        // The comma joins the step of column to the call, which makes both the body of this loop
        // without braces.
        for (const auto& entry : list->Definitions)
            sheet.Lay(graphicOf(entry.Get()), {-5.95f + (column % 15) * 0.85f, -2.2f - (column / 15) * 0.95f, 0}, 0.7f),
                ++column;
    };
    using K = AvatarVisualDefinitionType;
    // The cast is unchecked and relies on each list holding definitions of its own kind only, so
    // the kind and the type in these calls must be changed together.
    lay(K::Top, [](AvatarVisualDefinition* d) { return static_cast<AvatarOutfitTopDefinition*>(d)->FoldGraphic; });
    lay(K::Bottom,
        [](AvatarVisualDefinition* d) { return static_cast<AvatarOutfitBottomDefinition*>(d)->FoldGraphic; });
    lay(K::Bag, [](AvatarVisualDefinition* d) { return static_cast<AvatarBagDefinition*>(d)->FoldGraphic; });
    lay(K::BabyDiaper,
        [](AvatarVisualDefinition* d) { return static_cast<AvatarBabyDiaperDefinition*>(d)->FoldGraphic; });
    lay(K::BabySwaddling,
        [](AvatarVisualDefinition* d) { return static_cast<AvatarBabySwaddlingDefinition*>(d)->FoldGraphic; });
    // From here on the pieces are shown with the picture used for wearing them, not with a fold
    // graphic.
    lay(K::Hat, [](AvatarVisualDefinition* d) { return static_cast<AvatarHatDefinition*>(d)->Graphic; });
    lay(K::Glasses, [](AvatarVisualDefinition* d) { return static_cast<AvatarGlassesDefinition*>(d)->Graphic; });
    lay(K::NeckAccessory,
        [](AvatarVisualDefinition* d) { return static_cast<AvatarNeckAccessoryDefinition*>(d)->Graphic; });
    lay(K::Gloves, [](AvatarVisualDefinition* d) { return static_cast<AvatarGlovesDefinition*>(d)->HandGraphic; });
    lay(K::Shoes, [](AvatarVisualDefinition* d) { return static_cast<AvatarOutfitShoeDefinition*>(d)->ShoeGraphic; });
    sheet.Draw();
    sheet.Save();

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(int(characters[i]));
        // The box reaches from the feet to 3 units above them and 0.8 to either side, 200 by 375
        // pixels or 75000 in all. A bit more than a quarter of it must be drawn on. Boxes 1.6 wide
        // in columns 2.6 apart do not overlap, so a neighbour cannot fill in for a missing
        // character.
        EXPECT_GT(sheet.Inked(feet[i] + Vector3{0, 1.5f, 0}, 0.8f, 1.5f), 20000);
    }
    // The grown-up's cheek, beside the nose, is drawn in the look's skin colour.
    AvatarCharacterDefinition* adult = nullptr;
    ASSERT_TRUE(db.TryGetCharacterDefinition(AnimalType::Human01, adult));
    auto* skin =
        db.GetVisualDefinition<AvatarColorDefinition>(AvatarVisualDefinitionType::Color, adult->Data.SkinColor.Name());
    ASSERT_NE(skin, nullptr);
    Color32 expected = Color32::From(skin->TintTargets.Find(AvatarTintTarget::Face)->RChannel);
    // The chin of a grown-up is at 1.86, so this point is 0.1 above it and 0.2 to the left of the
    // middle. It fits only an unscaled build and has to follow if Chin changes in SkeletonOf.
    Color32 drawn = sheet.PixelAt(feet[0] + Vector3{-0.2f, 1.86f + 0.1f, 0});
    // A difference of up to 6 steps out of 255 is allowed in each channel.
    EXPECT_NEAR(drawn.r, expected.r, 6);
    EXPECT_NEAR(drawn.g, expected.g, 6);
    EXPECT_NEAR(drawn.b, expected.b, 6);
}
