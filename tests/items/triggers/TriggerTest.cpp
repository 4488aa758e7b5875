#include <string>
#include <vector>

#include "graph_bridge/events/EntityGraphIdentifier.h"
#include "items/physics/PhysicsFixture.h"
#include "items/triggers/SimpleTrigger2D.h"
#include "items/triggers/Trigger.h"
#include "items/triggers/TriggerAreaLink.h"

namespace QV::Brel::Core::TriggerTests {

// An attach area with room for a set number of items, as content sets it.
class SmallTray : public ActionAreaAttach {
public:
    static void Describe(engine::Type<SmallTray>& type) { type.Base<ActionAreaAttach>(); }
    void SetMaxItems(int count) { _maxItems = count; }
};

} // namespace QV::Brel::Core::TriggerTests

ENGINE_REGISTER(QV::Brel::Core::TriggerTests::SmallTray)

namespace QV::Brel::Core::TriggerTests {
namespace {

using PhysicsTests::Vector2;
using PhysicsTests::Vector3;

/// A physics bin with nothing below it but a chute: a trigger a few units down whose link passes what falls in to a
/// tray there, over a floor that takes anything.
class TriggerTest : public PhysicsTests::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        bin = &PhysicsArea("Bin", {4.0f, 4.0f}, 1.0f);
        floor = &Area("Floor", {40.0f, 40.0f}, {0.0f, 0.0f, 0.0f});
        engine::Entity& trayEntity = engine::Entity::Create("Tray", &room->GetEntity());
        trayEntity.GetTransform().SetPosition({0.0f, -4.0f, 0.0f});
        trayEntity.AddComponent<engine::BoxCollider2D>().SetSize({3.0f, 1.0f});
        tray = &trayEntity.AddComponent<SmallTray>();
        room->ownedAreas.push_back(tray);
        tray->Initialize(*room, static_cast<int>(room->ownedAreas.size()) - 1);
        // The chute: a link to the tray on a kinematic body, whose trigger collider is a child on the physics-area
        // layer.
        engine::Entity& chute = engine::Entity::Create("Chute", &room->GetEntity());
        chute.GetTransform().SetPosition({0.0f, -4.0f, 0.0f});
        chute.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Kinematic);
        chute.AddComponent<ActionAreaLink>().SetLinkedArea(tray);
        link = &chute.AddComponent<TriggerAreaLink>();
        link->OnTriggered.Add(link, [this] { ++triggered; });
        engine::Entity& sensor = engine::Entity::Create("Sensor", &chute);
        sensor.SetLayer(Layer("PhysicsArea"));
        auto& box = sensor.AddComponent<engine::BoxCollider2D>();
        box.SetSize({3.0f, 1.0f});
        box.SetTrigger(true);
        pivot = &engine::Entity::Create("Pivot", &trayEntity).GetTransform();
        pivot->SetLocalPosition({1.0f, 0.0f, 0.0f});
    }
    ItemCompPhysics& DropInBin(const std::string& name) {
        ItemCompPhysics& toy = PhysicsTests::PhysicsFixture::Toy(name, {0.0f, 1.0f, 0.0f});
        EXPECT_TRUE(bin->ForceTriggerAction(toy.GetItemDraggable(), Vector2{0.0f, 1.0f}));
        EXPECT_TRUE(toy.IsPhysicsEnabled());
        return toy;
    }

    ActionAreaAttach* bin = nullptr;
    ActionAreaAttach* floor = nullptr;
    SmallTray* tray = nullptr;
    TriggerAreaLink* link = nullptr;
    engine::Transform* pivot = nullptr;
    int triggered = 0;
};

TEST_F(TriggerTest, AnItemFallingIntoTheChuteLeavesPhysicsAndLandsInTheLinkedArea) {
    ItemCompPhysics& ball = DropInBin("Ball");
    ItemDraggable& item = *ball.GetItemDraggable();
    for (int i = 0; i < 120 && !Holds(*tray, item); ++i)
        Frames(1);
    ASSERT_TRUE(Holds(*tray, item));
    EXPECT_FALSE(Holds(*bin, item));
    EXPECT_EQ(triggered, 1);
    EXPECT_FALSE(ball.IsPhysicsEnabled());
    EXPECT_EQ(ball.Rigidbody2D()->BodyType(), engine::BodyType2D::Kinematic);
    EXPECT_EQ(ball.Rigidbody2D()->Velocity(), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(ball.GetEntity().Layer(), Layer("Default"));
    // It stays there: the tray is no physics area.
    const Vector3 at = ball.GetTransform().Position();
    Frames(30);
    EXPECT_EQ(ball.GetTransform().Position(), at);
}

TEST_F(TriggerTest, AnItemTheLinkRefusesKeepsFalling) {
    tray->SetMaxItems(0);
    ItemCompPhysics& ball = DropInBin("Ball");
    Frames(120);
    EXPECT_EQ(triggered, 0);
    EXPECT_TRUE(ball.IsPhysicsEnabled());
    EXPECT_TRUE(Holds(*bin, *ball.GetItemDraggable()));
    EXPECT_LT(ball.GetTransform().Position().y, -6.0f);
}

// 2 units a second over 3 units is 1.5 s of gliding, then 0.15 s of scaling, then the hand-over.
TEST_F(TriggerTest, AGlideEndsAtThePivotAndATrayThatFilledMeanwhileSendsTheItemWhereItIs) {
    link->SetUseTween(true);
    link->SetPivot(pivot);
    link->SetSpeed(2.0f);
    EXPECT_FLOAT_EQ(link->GetDuration({0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}), 1.5f);
    tray->SetMaxItems(1);
    ItemCompPhysics& ball = DropInBin("Ball");
    ItemDraggable& item = *ball.GetItemDraggable();
    for (int i = 0; i < 120 && triggered == 0; ++i)
        Frames(1);
    ASSERT_EQ(triggered, 1);
    EXPECT_FALSE(ball.IsPhysicsEnabled());
    // Gliding, and still the bin's, so a save now keeps it there.
    EXPECT_TRUE(Holds(*bin, item));

    // Something else takes the tray's one place during the glide.
    ItemDraggable& block = *PhysicsTests::PhysicsFixture::Toy("Block", {0.0f, -4.0f, 0.0f}).GetItemDraggable();
    ASSERT_TRUE(tray->ForceTriggerAction(&block, Vector2{0.0f, -4.0f}));
    Frames(180);
    EXPECT_FALSE(Holds(*tray, item));
    EXPECT_FALSE(Holds(*bin, item));
    EXPECT_TRUE(Holds(*floor, item));
    EXPECT_NEAR(item.GetTransform().Position().x, 1.0f, 0.3f);
}

TEST_F(TriggerTest, ASimpleTriggerWithIdentifiersCountsOnlyObjectsThatCarryOne) {
    engine::Entity& gate = engine::Entity::Create("Gate");
    auto& trigger = gate.AddComponent<SimpleTrigger2D>();
    trigger.SetIdentifiers({"A"});
    std::vector<std::string> entered, left;
    trigger.OnEnterSimpleTrigger2D.Add(&trigger, [&](engine::Collider2D& c) { entered.push_back(c.Name()); });
    trigger.OnExitSimpleTrigger2D.Add(&trigger, [&](engine::Collider2D& c) { left.push_back(c.Name()); });
    struct Case {
        const char* name;
        std::vector<std::string> identifiers;
        bool withComponent;
    };
    for (const Case& c : {Case{"AB", {"A", "B"}, true}, Case{"Bare", {}, false}, Case{"Empty", {}, true},
                          Case{"OnlyB", {"B"}, true}, Case{"Lower", {"a"}, true}}) {
        engine::Entity& entity = engine::Entity::Create(c.name);
        if (c.withComponent)
            entity.AddComponent<VisualScripting::EntityGraphIdentifier>().SetIdentifiers(c.identifiers);
        auto& box = entity.AddComponent<engine::BoxCollider2D>();
        trigger.OnTriggerEnter2D(box);
        trigger.OnTriggerExit2D(box);
    }
    EXPECT_EQ(entered, (std::vector<std::string>{"AB"}));
    EXPECT_EQ(left, (std::vector<std::string>{"AB"}));

    // Without identifiers everything counts.
    trigger.SetIdentifiers({});
    auto& bare = engine::Entity::Create("Anything").AddComponent<engine::BoxCollider2D>();
    trigger.OnTriggerEnter2D(bare);
    EXPECT_EQ(entered.back(), "Anything");
}

} // namespace
} // namespace QV::Brel::Core::TriggerTests
