/*
 * Checks the helpers in AvatarUtils against small worlds built by hand. The look tests write a
 * tiny colour, hat or character database through a LookContent, then ask AvatarUtils to fill in,
 * look up or filter names from it. The collider tests use ColliderScene instead, an item with a
 * root under it and square pictures as children, so that the fitted box can be worked out on
 * paper. A database has to be written before the first call that reads it, and ColliderScene
 * resets the runtime at both ends so that no entity passes from one scene to the next.
 */
#include <gtest/gtest.h>

#include "characters/LookContent.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/core/Entity.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/vector/VectorSprite.h"

using namespace QV::Brel::Core::Avatar;
using engine::Color;

namespace {

// Two colours of each group, a skin without its swatch region, and a brown that stands for itself.
test::LookContent& Colours(test::LookContent& content) {
    // Collects the quoted definition paths as the inside of a JSON array, so every entry after the
    // first needs a comma before it.
    std::string list;
    auto add = [&](const std::string& name, const std::string& group, const std::string& targets) {
        std::string path = content.Definition("Color", name, "AvatarColorDefinition",
                                              "\"Group\": \"" + group + "\", \"TintTargets\": {" + targets + "}");
        list += (list.empty() ? "\"" : ", \"") + path + "\"";
    };
    // The order of these calls is the order in the database, which makes Bare the first skin
    // colour and the one a blank skin name must get.
    add("Bare", "SkinGroup", "\"Body\": {}");
    add("Peach", "SkinGroup", "\"Face\": { \"RChannel\": \"#CC8844\" }");
    for (const char* group : {"HairGroup", "EyesGroup", "EyebrowGroup", "FacialHairGroup"})
        add(std::string("First") + group, group, "");
    // Listed after FirstHairGroup, so a look that names it shows that a set name is not swapped
    // for the first of the group.
    add("SecondHair", "HairGroup", "");
    content.Database("\"_shapeDefinitions\": { \"Color\": { \"Definitions\": [" + list + "] } }");
    return content;
}

} // namespace

// Blank colour names take the first colour of their group; names already set and all densities stay.
TEST(AvatarUtilsTest, MissingColoursTakeTheFirstOfTheirGroup) {
    test::LookContent content;
    Colours(content);
    AvatarCharacterData data;
    data.HairColor = {"SecondHair", 0.5f};
    // A name of one space counts as blank, just like the empty name below and the skin and facial
    // hair names that are not set at all.
    data.EyesColor = {" ", -0.5f};
    data.EyebrowColor = {"", 0.25f};
    AvatarUtils::EnsureColors(data);
    EXPECT_EQ(data.SkinColor.Name(), "Bare");
    EXPECT_EQ(data.HairColor.Name(), "SecondHair");
    EXPECT_EQ(data.EyesColor.Name(), "FirstEyesGroup");
    EXPECT_EQ(data.EyebrowColor.Name(), "FirstEyebrowGroup");
    EXPECT_EQ(data.FacialHairColor.Name(), "FirstFacialHairGroup");
    EXPECT_EQ(data.EyesColor.Density, -0.5f);
    EXPECT_EQ(data.EyebrowColor.Density, 0.25f);
    // A second pass over a filled look must change nothing, names and densities alike.
    AvatarCharacterData again = data;
    AvatarUtils::EnsureColors(again);
    EXPECT_EQ(again, data);
}

TEST(AvatarUtilsTest, ASwatchShowsTheColoursDisplayingRegion) {
    test::LookContent content;
    Colours(content);
    // A name that the database does not hold and a reference with no name both give white instead
    // of failing.
    EXPECT_EQ(AvatarUtils::GetMainColorFromColorReference({"Unlisted", 0.5f}), Color::White());
    EXPECT_EQ(AvatarUtils::GetMainColorFromColorReference({std::nullopt, 0.0f}), Color::White());
    Color peach = AvatarUtils::GetMainColorFromColorReference({"Peach", 0.0f});
    // The swatch comes from the red channel colour of the Face region: #CC8844 gives 204 / 255 =
    // 0.8 for red and 68 / 255 for blue. Density 0 leaves it as written.
    EXPECT_NEAR(peach.r, 0xCC / 255.0f, 1e-5f);
    EXPECT_NEAR(peach.b, 0x44 / 255.0f, 1e-5f);
    // Magenta, darkened by the density, marks a colour without its face region.
    Color marker = AvatarUtils::GetMainColorFromColorReference({"Bare", -1.0f});
    // Bare lists a Body region but no Face. Magenta is (1, 0, 1), and density -1 brings it down to
    // (0.5, 0, 0.5).
    EXPECT_NEAR(marker.r, 0.5f, 1e-5f);
    EXPECT_NEAR(marker.g, 0.0f, 1e-5f);
    EXPECT_NEAR(marker.b, 0.5f, 1e-5f);
}

TEST(AvatarUtilsTest, OnlyAccessibleDefinitionsAreOffered) {
    test::LookContent content;
    std::string a = content.Definition("Hat", "Cap", "AvatarHatDefinition");
    // Placed between the two open hats, so the expected list also shows that dropping an entry
    // keeps the order of the others.
    std::string b = content.Definition("Hat", "Secret", "AvatarHatDefinition", "\"UserAccessible\": false");
    std::string c = content.Definition("Hat", "Crown", "AvatarHatDefinition");
    std::string human = content.Definition("Character", "Human", "AvatarCharacterDefinition",
                                           "\"AnimalType\": \"Human01\", \"ConstantData\": { \"CanEquipBag\": true }");
    content.Database("\"_shapeDefinitions\": { \"Hat\": { \"Definitions\": [\"" + a + "\", \"" + b + "\", \"" + c +
                     "\"] }, \"Character\": { \"Definitions\": [\"" + human + "\"] } }");
    std::vector<std::string> names;
    for (AvatarVisualDefinition* d : AvatarUtils::GetAccessibleDefinitions(AvatarVisualDefinitionType::Hat))
        names.push_back(d->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Cap", "Crown"}));
    const AvatarCharacterConstantData* constants = AvatarUtils::LoadConstantData(QV::Brel::Core::AnimalType::Human01);
    ASSERT_NE(constants, nullptr);
    EXPECT_TRUE(constants->CanEquipBag);
    // Human20 has no character definition in this database, and the answer is a null pointer,
    // which callers have to test for.
    EXPECT_EQ(AvatarUtils::LoadConstantData(QV::Brel::Core::AnimalType::Human20), nullptr);
}

namespace {

// Holds an item, a root below it and a collider on the item. The pointers lead to objects of the
// runtime that the destructor resets, so they must not be used after the scene is gone.
struct ColliderScene {
    ColliderScene() {
        engine::Runtime::Reset();
        item = &engine::Entity::Create("Item").GetTransform();
        root = &engine::Entity::Create("Root", &item->GetEntity()).GetTransform();
        // A starting height that is neither zero nor the expected -0.5, so a root that moved can
        // be told from one left alone.
        root->SetLocalPosition({0.0f, 0.3f, 0.0f});
        collider = &item->GetEntity().AddComponent<engine::BoxCollider2D>();
        // Nines match no result expected of a fit, so they show whether the collider was written
        // to.
        collider->SetOffset({9, 9});
        collider->SetSize({9, 9});
        // A 100 x 100 picture is one world unit square.
        sprite = std::make_shared<engine::VectorSprite>(engine::VectorImage::Parse(
            "square",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect width="100" height="100" fill="#ff0000"/></svg>)"));
    }
    ~ColliderScene() { engine::Runtime::Reset(); }
    // Adds a piece under the root at a local position. Without a sprite it still has a renderer
    // but no picture to measure.
    engine::Ref<engine::VectorSpriteRenderer> Renderer(engine::Vector3 at, bool withSprite) {
        auto& e = engine::Entity::Create("Piece", &root->GetEntity());
        e.GetTransform().SetLocalPosition(at);
        auto& renderer = e.AddComponent<engine::VectorSpriteRenderer>();
        if (withSprite) renderer.SetSprite(sprite);
        return &renderer;
    }

    engine::Transform* item;
    engine::Transform* root;
    engine::BoxCollider2D* collider;
    std::shared_ptr<engine::VectorSprite> sprite;
};

} // namespace

// Pictures spanning 0.5 to 2.5 above the root pivot: the pivot drops by 0.5 so that they stand on the ground, and
// the box fits them, measured upright.
TEST(AvatarUtilsTest, TheColliderFitsThePicturesAndTheyStandOnTheGround) {
    for (bool adjust : {true, false}) {
        SCOPED_TRACE(adjust);
        ColliderScene scene;
        // The item is tilted before the fit. The expected box is that of an upright item, and the
        // tilt must be back afterwards.
        scene.item->SetLocalEulerAngles({0, 0, 30});
        // The first square covers x -0.5 to 0.5 and y 0.5 to 1.5, the third x 0 to 1 and y 1.5 to
        // 2.5. Together they are 1.5 wide and 2 high around (0.25, 1.5). The one at (5, 9) has no
        // sprite and would stretch the box far out if it were counted.
        std::vector<engine::Ref<engine::VectorSpriteRenderer>> renderers{
            scene.Renderer({0, 1, 0}, true), scene.Renderer({5, 9, 0}, false), scene.Renderer({0.5f, 2, 0}, true)};
        // A null entry at the very front must be passed over without ending the search for
        // pictures.
        renderers.insert(renderers.begin(), nullptr);
        if (adjust)
            AvatarUtils::UpdateCollider(*scene.item, *scene.root, *scene.collider, renderers);
        else
            AvatarUtils::UpdateColliderNoRootAdjustment(*scene.item, *scene.root, *scene.collider, renderers);
        EXPECT_NEAR(scene.collider->Size().x, 1.5f, 1e-4f);
        EXPECT_NEAR(scene.collider->Size().y, 2.0f, 1e-4f);
        EXPECT_NEAR(scene.collider->Offset().x, 0.25f, 1e-4f);
        // With the root lowered to -0.5, the centre at 1.5 above its pivot comes to 1.0. Without
        // the adjustment the offset is the 1.5 itself, and the root keeps its 0.3.
        EXPECT_NEAR(scene.collider->Offset().y, adjust ? 1.0f : 1.5f, 1e-4f);
        EXPECT_NEAR(scene.root->LocalPosition().y, adjust ? -0.5f : 0.3f, 1e-4f);
        EXPECT_NEAR(scene.item->LocalEulerAngles().z, 30.0f, 1e-3f);
    }
}

TEST(AvatarUtilsTest, WithoutAnyPictureTheColliderStaysAsItWas) {
    ColliderScene scene;
    scene.item->SetLocalEulerAngles({0, 0, 30});
    // The only renderer has no sprite, so there is nothing to fit and the collider, the root and
    // the tilt must all come through unchanged.
    std::vector<engine::Ref<engine::VectorSpriteRenderer>> renderers{scene.Renderer({0, 1, 0}, false)};
    AvatarUtils::UpdateCollider(*scene.item, *scene.root, *scene.collider, renderers);
    EXPECT_EQ(scene.collider->Offset(), (engine::Vector2{9, 9}));
    EXPECT_EQ(scene.collider->Size(), (engine::Vector2{9, 9}));
    EXPECT_NEAR(scene.root->LocalPosition().y, 0.3f, 1e-5f);
    EXPECT_NEAR(scene.item->LocalEulerAngles().z, 30.0f, 1e-3f);
}

TEST(AvatarUtilsTest, GraphicsAndVisibilityOnARendererOrNone) {
    test::LookContent content;
    content.Mount();
    auto& renderer = engine::Entity::Create("Part").AddComponent<engine::VectorSpriteRenderer>();
    AvatarUtils::SetGraphic(&renderer, SVGDataObject("art/dot"));
    ASSERT_TRUE(renderer.GetSprite());
    EXPECT_EQ(renderer.GetSprite().Path(), "art/dot");
    // An empty graphic takes the sprite off again; the old picture does not linger.
    AvatarUtils::SetGraphic(&renderer, SVGDataObject());
    EXPECT_FALSE(renderer.GetSprite());
    AvatarUtils::SetVisibility(&renderer, false);
    EXPECT_FALSE(renderer.Enabled());
    // Neither call has a result to compare. The test passes here if a null renderer is simply
    // ignored.
    AvatarUtils::SetGraphic(nullptr, SVGDataObject("art/dot"));
    AvatarUtils::SetVisibility(nullptr, true);
}
