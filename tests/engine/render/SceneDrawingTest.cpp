/*
 * Builds small scenes from entities and checks what the camera puts into a target when a runtime
 * frame runs or a draw is asked for directly. SceneDrawingTest sets up the camera, the draw system
 * and a white texture that the sprites tint; TrailDrawingTest adds a moving square with a trail.
 * Tests change components, run a frame and read pixels, since a change reaches the target only
 * with the next draw. World position (x, y) lands on pixel (x + 32, y + 32) while the camera keeps
 * its initial place and size.
 */
#include "RenderFixture.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Json.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TrailRenderer.h"

namespace test {
namespace {

using namespace engine;

/// Entities drawn by the frame's draw system into the fixture's target; one world unit is one pixel.
class SceneDrawingTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Runtime::Reset();
        white = std::make_shared<Texture>(1, 1, std::span(&White, 1));
        Entity& eye = Entity::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->SetOrthographicSize(Size / 2.0f);
        camera->SetBackgroundColor(Color::Black());
        // The target stays owned by the fixture, hence the deleter that does nothing.
        camera->SetTargetTexture(std::shared_ptr<RenderTexture>(target.get(), [](RenderTexture*) {}));
        system = std::make_unique<DrawSystem>(*device, [] { return std::pair(Size, Size); });
        system->Install();
    }
    void TearDown() override {
        // The draw system refers to the fixture's device and must be gone before the base class
        // members are destroyed.
        system.reset();
        Runtime::Reset();
    }

    SpriteRenderer& Square(const char* name, Color color, SortingLayer layer, int order, Entity* parent = nullptr) {
        Entity& entity = Entity::Create(name, parent);
        auto& renderer = entity.AddComponent<SpriteRenderer>();
        // The sprite's rectangle is 16 units wide around the entity, so an unscaled square at the
        // origin covers pixels 24 to 40 both ways.
        renderer.SetSprite({white, {0, 0, 1, 1}, {-8, -8, 16, 16}});
        renderer.SetColor(color);
        renderer.SetLayer(layer);
        renderer.SetOrder(order);
        return renderer;
    }

    std::shared_ptr<Texture> white;
    Camera* camera = nullptr;
    std::unique_ptr<DrawSystem> system;
};

TEST_F(SceneDrawingTest, RenderersDrawInOrderAndGroupsSortAsOne) {
    Square("back", {1, 0, 0}, SortingLayer::Default, 10);
    Entity& groupRoot = Entity::Create("group");
    auto& group = groupRoot.AddComponent<SortingGroup>();
    group.SetOrder(5);
    // The UI layer and order 100 would put this square in front if it were loose; as a member it
    // counts only inside its group.
    Square("member", {0, 0, 1}, SortingLayer::UI, 100, &groupRoot);
    Runtime::Frame(1.0 / 60);
    EXPECT_EQ(At(32, 32), Red); // the group sorts at order 5, below the loose square at 10

    group.SetOrder(20);
    Runtime::Frame(1.0 / 60);
    EXPECT_EQ(At(32, 32), Blue);
}

TEST_F(SceneDrawingTest, ACameraDrawnOnDemandFillsItsTargetAtOnceAndIsReadBack) {
    EXPECT_EQ(DrawSystem::Installed(), system.get());
    Square("square", {0, 0, 1}, SortingLayer::Default, 0);
    auto offscreen = std::make_shared<RenderTexture>(32, 32);
    camera->SetTargetTexture(offscreen);
    // Half of 32 pixels, which keeps one unit to one pixel in the smaller target.
    camera->SetOrthographicSize(16.0f);
    system->RenderNow(*camera);
    std::vector<Color32> pixels = system->ReadPixels(*offscreen);
    ASSERT_EQ(pixels.size(), 32u * 32u);
    // Pixels come row by row, 32 to a row, so this index is column 16 of row 16, the middle of the
    // square.
    EXPECT_EQ(pixels[16 * 32 + 16], Blue) << "no frame ran";
    EXPECT_EQ(pixels[0], Black);
    // Destroying the system also uninstalls it. The reset in TearDown then finds an empty pointer
    // and does nothing.
    system.reset();
    EXPECT_EQ(DrawSystem::Installed(), nullptr);
}

TEST_F(SceneDrawingTest, CameraSeesOnlyItsLayersAndFollowsItsEntity) {
    SpriteRenderer& square = Square("square", {0, 1, 0}, SortingLayer::Default, 0);
    square.GetEntity().SetLayer(3);
    // With the camera at x = 16 the square's centre falls on pixel 0 - 16 + 32 = 16, and it covers
    // pixels 8 to 24.
    camera->GetTransform().SetPosition({16, 0, -10}); // the square now sits left of centre
    Runtime::Frame(1.0 / 60);
    EXPECT_EQ(At(16, 32), Green);
    EXPECT_EQ(At(40, 32), Black);

    // Clears bit 3 alone, the layer the square was put on, and leaves the other layers visible.
    camera->SetCullingMask(~(1u << 3));
    Runtime::Frame(1.0 / 60);
    EXPECT_EQ(At(16, 32), Black);
}

TEST_F(SceneDrawingTest, MasksLinesAndDisabledRenderers) {
    Entity& maskEntity = Entity::Create("mask");
    auto& mask = maskEntity.AddComponent<SpriteMask>();
    mask.SetSprite({white, {0, 0, 1, 1}, {-32, -32, 32, 64}}); // the left half
    mask.SetBackOrder(0);
    mask.SetFrontOrder(10);
    SpriteRenderer& inside = Square("inside", {1, 0, 0}, SortingLayer::Default, 5);
    // Four times 16 units covers the whole target, so a missing right half can only be the mask's
    // doing.
    inside.GetTransform().SetLocalScale({4, 4, 1});
    inside.SetInteraction(MaskInteraction::VisibleInsideMask);
    Entity& lineEntity = Entity::Create("line");
    auto& line = lineEntity.AddComponent<LineRenderer>();
    line.SetPositions({{-32, 24, 0}, {32, 24, 0}});
    line.Style() = {.StartWidth = 4, .EndWidth = 4, .StartColor = {0, 0, 1, 1}, .EndColor = {0, 0, 1, 1}};
    // Order 50 lies beyond the mask's front order of 10, and the line asks for no interaction, so
    // it also shows right of the mask.
    line.SetOrder(50);
    Runtime::Frame(1.0 / 60);
    EXPECT_EQ(At(10, 32), Red);
    EXPECT_EQ(At(50, 32), Black);
    EXPECT_EQ(At(50, 56), Blue);

    inside.SetEnabled(false);
    Runtime::Frame(1.0 / 60);
    EXPECT_EQ(At(10, 32), Black);
}

/// A green square that drags a red trail fading to clear blue over one second; frames are a tenth of a second.
class TrailDrawingTest : public SceneDrawingTest {
protected:
    void SetUp() override {
        SceneDrawingTest::SetUp();
        SpriteRenderer& body = Square("mover", {0, 1, 0}, SortingLayer::Default, 1);
        mover = &body.GetEntity();
        mover->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        // The square is placed before the trail is added, so the trail starts at -24 and draws no
        // stretch from the origin.
        MoveTo(-24);
        trail = &mover->AddComponent<TrailRenderer>();
        trail->SetTrailTime(1);
        trail->SetMinVertexDistance(1);
        trail->SetWidths(4, 4);
        trail->SetColors({1, 0, 0, 1}, {0, 0, 1, 0});
    }
    void MoveTo(float x) { mover->GetTransform().SetPosition({x, 0, 0}); }
    // Moves right by `step` each frame.
    void Run(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            // Each step starts from the current position, so successive runs continue where the
            // last one stopped: five steps of 8 from -24 end at 16.
            MoveTo(mover->GetTransform().Position().x + step);
            Runtime::Frame(0.1);
        }
    }
    // The pixel on the path at world x.
    Color32 OnPath(int x) { return At(x + 32, 32); }

    Entity* mover = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailDrawingTest, AMovingTrailDrawsBehindItsEntityFadesAndGoesWhenItStops) {
    // A frame before any movement lays the first point at -24; Run moves first and would make -16
    // the first.
    Runtime::Frame(0.1);
    Run(5, 8); // points at -24 (half a second old) to 8, the entity at 16
    EXPECT_EQ(OnPath(16), Green) << "the entity draws over its trail";
    // x = 4 lies between points 0.1 and 0.2 s old. A fade linear in age leaves 0.85 of the red at
    // 0.85 opacity, about 184 of 255, and x = -20, at 0.45 s, about 77.
    Color32 young = OnPath(4), old = OnPath(-20);
    EXPECT_GT(young.r, 150);
    EXPECT_LT(young.b, 60);
    EXPECT_LT(old.r, young.r) << "older parts fade";
    EXPECT_GT(old.b, young.b) << "and turn towards the end colour";
    EXPECT_EQ(OnPath(-30), Black) << "nothing before the first point";
    EXPECT_EQ(At(32, 40), Black) << "the ribbon is four units wide";

    Run(6, 0); // the entity stops; after 0.6 s more the oldest half second of points is gone
    EXPECT_EQ(OnPath(-20), Black);
    EXPECT_GT(OnPath(10).r, 0) << "the newest part is still there";
    // Now 1.1 s have passed since the entity reached 16, more than the trail time of one second.
    Run(5, 0);
    for (int x : {-20, -8, 4, 10})
        EXPECT_EQ(OnPath(x), Black) << "at " << x << ", after the trail's time";
    EXPECT_EQ(OnPath(16), Green);
}

TEST_F(TrailDrawingTest, ATrailThatIsNotEmittingOrClearedLeavesNothing) {
    trail->SetEmitting(false);
    Runtime::Frame(0.1);
    Run(5, 8);
    EXPECT_EQ(OnPath(0), Black);
    EXPECT_EQ(trail->PositionCount(), 0);

    trail->SetEmitting(true);
    // This runs from 16 back to -16, where the half-size body covers -20 to -12, so the colour at
    // 0 comes from the trail and not from the square.
    Run(4, -8);
    EXPECT_NE(OnPath(0), Black);
    trail->Clear();
    Runtime::Frame(0.1);
    EXPECT_EQ(OnPath(0), Black);
    EXPECT_EQ(OnPath(-4), Black);
}

TEST_F(TrailDrawingTest, ContentSetsATrailsLook) {
    // As content would: the registered type found by name reads the fields into the component.
    const TypeInfo* type = Registry::Find("engine::TrailRenderer");
    // The reader callback dereferences the type, so the test has to stop here if the lookup fails.
    ASSERT_NE(type, nullptr);
    Json::ReadText(R"({"_time": 2.5, "_minVertexDistance": 0.5, "_startWidth": 3, "_endWidth": 0,
                      "_endColor": "#00FF0080", "_emitting": false, "_sortingOrder": -2})",
                   "trail", [&](Reader& reader) { type->ReadFields(reader, type->FromObject(trail)); });
    EXPECT_EQ(trail->TrailTime(), 2.5f);
    EXPECT_EQ(trail->MinVertexDistance(), 0.5f);
    EXPECT_EQ(trail->StartWidth(), 3.0f);
    EXPECT_EQ(trail->EndWidth(), 0.0f);
    // Compared as bytes, because the hex digits 80 stand for 128 of 255, which has no exact value
    // as a float.
    EXPECT_EQ(Color32::From(trail->EndColor()), (Color32{0, 255, 0, 128}));
    EXPECT_FALSE(trail->Emitting());
    EXPECT_EQ(trail->Order(), -2);
}

TEST_F(SceneDrawingTest, ScreenAndWorldPointsRoundTrip) {
    camera->GetTransform().SetPosition({100, -50, -10});
    Vector3 screen = camera->WorldToScreenPoint({110, -40, 0}, Size, Size);
    // The point is 10 units right of and above the camera, so each axis gives 32 + 10 = 42. The z
    // of 10 is its distance from the camera at -10, which the way back needs to find the same
    // plane.
    EXPECT_FLOAT_EQ(screen.x, 42.0f);
    EXPECT_FLOAT_EQ(screen.y, 42.0f);
    EXPECT_FLOAT_EQ(screen.z, 10.0f);
    Vector3 world = camera->ScreenToWorldPoint(screen, Size, Size);
    EXPECT_NEAR(world.x, 110.0f, 1e-4f);
    EXPECT_NEAR(world.y, -40.0f, 1e-4f);
}

} // namespace
} // namespace test
