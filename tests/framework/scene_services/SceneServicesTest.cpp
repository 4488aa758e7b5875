/*
 * Drives the scene services on small scenes, built by hand or from fixture templates, and checks
 * what each leaves behind. The entity registry is state that several of them share: RegisterMe
 * fills it while its entity is enabled, and PatrolPoints looks up a route in it by name. Spawns
 * and trigger events are collected by listeners into local lists, and a Cargo component tells
 * which template an object was made from. Starting components, ending scenes and reporting
 * overlaps happen within frames, so those tests run Runtime::Frame before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "framework/scene_services/EntityAspects.h"
#include "framework/scene_services/EntityIdentifier.h"
#include "framework/scene_services/EntityRegistry.h"
#include "framework/scene_services/PatrolPoints.h"
#include "framework/scene_services/RaysFromSphere.h"
#include "framework/scene_services/RegisterMe.h"
#include "framework/scene_services/Spawner.h"
#include "framework/scene_services/Trigger.h"
#include "support/SourceFolder.h"

namespace services_test {

/// What a spawner makes in these tests.
class Cargo : public engine::Component {
public:
    static void Describe(engine::Type<Cargo>& type) { type.Field("kind", &Cargo::kind); }
    std::string kind;
};

class Wheel : public engine::Component {
public:
    static void Describe(engine::Type<Wheel>&) {}
};
class Motor : public engine::Component {
public:
    static void Describe(engine::Type<Motor>&) {}
};
// Needs a wheel and a motor.
class DriveHandler : public engine::Component {
public:
    static void Describe(engine::Type<DriveHandler>&) {}
};
// Needs nothing.
class NameTagHandler : public engine::Component {
public:
    static void Describe(engine::Type<NameTagHandler>&) {}
};

} // namespace services_test

ENGINE_REGISTER(services_test::Cargo)
ENGINE_REGISTER(services_test::Wheel)
ENGINE_REGISTER(services_test::Motor)
ENGINE_REGISTER(services_test::DriveHandler)
ENGINE_REGISTER(services_test::NameTagHandler)

namespace JX::FromBrel::Game {
namespace {

using engine::Entity;
using engine::Ref;
using engine::Runtime;
using engine::Vector3;
using services_test::Cargo;

class SceneServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/framework/scene_services");
        engine::InstallContentLayer();
    }
    void TearDown() override { Runtime::Reset(); }

    // The path is relative to the mounted fixture folder and must name an existing template,
    // because the loaded reference is dereferenced without a check.
    static Entity& Make(const char* path, Entity* parent = nullptr) {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>(path), parent);
    }
    // Follows the order FindAll returns. The test using it has at most one Cargo, so it relies on
    // no particular order.
    static std::vector<std::string> Kinds() {
        std::vector<std::string> kinds;
        for (const auto& cargo : engine::SceneManager::FindAll<Cargo>())
            kinds.push_back(cargo->kind);
        return kinds;
    }
    // Components are listed in the order they were added, Transform first, which lets the tests
    // read the injection order from the names.
    static std::vector<std::string> ComponentNames(const Entity& entity) {
        std::vector<std::string> names;
        for (engine::Component* component : entity.AllComponents())
            names.emplace_back(component->GetType().ShortName());
        return names;
    }
};

TEST_F(SceneServicesTest, InjectAddsEachQualifyingHandlerInRegistrationOrder) {
    Entity& bare = Entity::Create("bare");
    // Also relies on no handler being left registered by an earlier test.
    EntityAspects::Inject(bare);
    EXPECT_EQ(ComponentNames(bare), (std::vector<std::string>{"Transform"})); // nothing registered yet

    // What a handler needs is given by the template arguments after it, not by its class. An
    // entity must have both a Wheel and a Motor to get this one.
    EntityAspects::RegisterHandler<services_test::DriveHandler, services_test::Wheel, services_test::Motor>();
    EntityAspects::RegisterHandler<services_test::NameTagHandler>();
    // A handler type can be registered once; the second attempt throws.
    EXPECT_THROW(EntityAspects::RegisterHandler<services_test::NameTagHandler>(), std::invalid_argument);

    Entity& cart = Entity::Create("cart");
    cart.AddComponent<services_test::Wheel>();
    EntityAspects::Inject(cart);
    // The cart has a Wheel but no Motor yet, so DriveHandler is left out while the handler without
    // needs is added.
    EXPECT_EQ(ComponentNames(cart), (std::vector<std::string>{"Transform", "Wheel", "NameTagHandler"}));

    cart.AddComponent<services_test::Motor>();
    EntityAspects::Inject(cart);
    // A second injection adds again, beside the handler already there.
    EXPECT_EQ(ComponentNames(cart), (std::vector<std::string>{"Transform", "Wheel", "NameTagHandler", "Motor",
                                                              "DriveHandler", "NameTagHandler"}));
}

TEST_F(SceneServicesTest, IdentifiersAnswerByOrdinalComparison) {
    Entity& none = Entity::Create("none");
    Entity& empty = Entity::Create("empty");
    empty.AddComponent<EntityIdentifier>();
    Entity& dog = Entity::Create("dog");
    dog.AddComponent<EntityIdentifier>().Identifiers() = {"dog", "pet"};
    // The second list differs from the dog's identifiers only in letter case, so a match there
    // would mean that case was being ignored.
    const std::vector<std::string> petOrCat{"cat", "pet"}, upper{"Dog", "PET"};

    struct Case {
        Entity* entity;
        bool containsDog, anyPetOrCat, anyUpper, nothing;
        size_t count;
    };
    // An entity without the component and one whose component is empty must give the same answers,
    // so callers need not tell them apart.
    for (const Case& c : {Case{&none, false, false, false, true, 0}, Case{&empty, false, false, false, true, 0},
                          Case{&dog, true, true, false, false, 2}}) {
        SCOPED_TRACE(c.entity->Name());
        EXPECT_EQ(EntityIdentifier::Contains(*c.entity, "dog"), c.containsDog);
        EXPECT_EQ(EntityIdentifier::ContainsAny(*c.entity, petOrCat), c.anyPetOrCat);
        EXPECT_EQ(EntityIdentifier::ContainsAny(*c.entity, upper), c.anyUpper);
        EXPECT_EQ(EntityIdentifier::ContainsNothing(*c.entity), c.nothing);
        EXPECT_EQ(EntityIdentifier::GetIdentifiers(*c.entity).size(), c.count);
    }
}

TEST_F(SceneServicesTest, RegistrationsReplaceOrCollectAndEndWithTheirScene) {
    using Action = EntityRegistry::RegisterAction;
    Entity& a = Entity::Create("a");
    Entity& b = Entity::Create("b");
    Entity& c = Entity::Create("c");
    Entity& d = Entity::Create("d");
    // b is in the list twice, so four calls leave three entries.
    for (Entity* entity : {&a, &b, &c, &b})
        EntityRegistry::Register("crowd", *entity, Action::Multiple);
    ASSERT_NE(EntityRegistry::AllOrDefault("crowd"), nullptr);
    EXPECT_EQ(EntityRegistry::AllOrDefault("crowd")->size(), 3u); // an entity is held once
    EntityRegistry::Register("crowd", d, Action::Multiple);
    EXPECT_EQ(EntityRegistry::AllOrDefault("crowd")->size(), 4u);
    EntityRegistry::Register("crowd", d, Action::SingleOne);
    // SingleOne throws out all four earlier entries, d's own included, and leaves d alone in the
    // set.
    EXPECT_EQ(*EntityRegistry::AllOrDefault("crowd"), (EntityRegistry::EntitySet{Ref<Entity>(d)}));
    EXPECT_EQ(EntityRegistry::FirstOrDefault("crowd"), Ref<Entity>(d));

    EXPECT_FALSE(EntityRegistry::Unregister("never", a));
    // The result tells whether something was removed: a went out with the replacement above, so
    // there is nothing left to take.
    EXPECT_FALSE(EntityRegistry::Unregister("crowd", a));
    EXPECT_TRUE(EntityRegistry::Unregister("crowd", d));
    ASSERT_NE(EntityRegistry::AllOrDefault("crowd"), nullptr); // the emptied set stays
    EXPECT_TRUE(EntityRegistry::AllOrDefault("crowd")->empty());
    EXPECT_FALSE(EntityRegistry::FirstOrDefault("crowd"));
    // A name that was never registered gives null, unlike the emptied set above. Callers have to
    // handle both.
    EXPECT_EQ(EntityRegistry::AllOrDefault("never"), nullptr);

    EntityRegistry::Register("keeper", a, Action::SingleOne);
    // The single load ends the scene that holds a. Afterwards the whole name is gone and the
    // answer is null, not a set with a dead reference in it.
    engine::SceneManager::Create("Next", engine::LoadMode::Single);
    Runtime::Frame(1.0 / 60);
    EXPECT_EQ(EntityRegistry::AllOrDefault("keeper"), nullptr);
}

TEST_F(SceneServicesTest, RegisterMeKeepsItsEntityRegisteredWhileEnabled) {
    Entity& guard = Make("templates/Guard");
    Entity& other = Make("templates/Guard");
    Entity& sentry = Make("templates/Sentry");
    ASSERT_NE(EntityRegistry::AllOrDefault("Guards"), nullptr);
    // Two guards and one sentry: both templates register under the same name.
    EXPECT_EQ(EntityRegistry::AllOrDefault("Guards")->size(), 3u);

    guard.SetActive(false);
    sentry.SetActive(false);
    EXPECT_EQ(*EntityRegistry::AllOrDefault("Guards"),
              (EntityRegistry::EntitySet{Ref<Entity>(other), Ref<Entity>(sentry)}));
    guard.SetActive(true);
    // Enabling the guard again puts it back into the set, so registration follows the active state
    // each time and not just the first.
    EXPECT_EQ(EntityRegistry::AllOrDefault("Guards")->size(), 3u);
}

TEST_F(SceneServicesTest, PatrolPointsAreTheChildrenOfTheRegisteredEntity) {
    Entity& route = Entity::Create("route");
    for (float x : {1.0f, 2.0f, 3.0f})
        Entity::Create("point", &route).GetTransform().SetLocalPosition({x, 0, 0});
    // Moved after the points were placed, so their world positions carry y = 10 while their local
    // ones stay at 0. That tells the two apart in the checks below.
    route.GetTransform().SetPosition({0, 10, 0});
    EntityRegistry::Register("Route", route, EntityRegistry::RegisterAction::SingleOne);

    EXPECT_EQ(PatrolPoints::GetNumPoints("Route"), 3);
    Ref<engine::Transform> point;
    ASSERT_TRUE(PatrolPoints::TryGetPoint("Route", 1, point));
    EXPECT_EQ(point.Get(), &route.Child(1).GetTransform());
    // One past the last index and one below the first. point still holds the child found above, so
    // the second check shows that a failed call clears it.
    for (int index : {3, -1}) {
        EXPECT_FALSE(PatrolPoints::TryGetPoint("Route", index, point));
        EXPECT_FALSE(point);
    }
    Vector3 position;
    // The choice is random, so it is repeated. Exact comparison works because the route only
    // shifts its points and neither turns nor scales them.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(PatrolPoints::TryGetRandomPoint("Route", position));
        EXPECT_EQ(position.y, 10.0f);
        EXPECT_TRUE(position.x == 1.0f || position.x == 2.0f || position.x == 3.0f);
    }

    EXPECT_EQ(PatrolPoints::GetNumPoints("Nowhere"), 0);
    EXPECT_FALSE(PatrolPoints::TryGetPoint("Nowhere", 0, point));
    EXPECT_FALSE(PatrolPoints::TryGetRandomPoint("Nowhere", position));
    // position still held a point from the loop, so a failed lookup resets it to zero.
    EXPECT_EQ(position, Vector3::Zero());
}

TEST_F(SceneServicesTest, RaysSampleTheBandInPolarRingsAndAzimuthSteps) {
    auto& rays = Entity::Create("rays").AddComponent<RaysFromSphere>();
    auto generate = [&] {
        std::vector<Vector3> found;
        rays.GenerateRays([&](Vector3 ray) { found.push_back(ray); });
        return found;
    };
    rays.SetRadius(0.0f);
    // A sphere without a radius yields no rays.
    EXPECT_TRUE(generate().empty());

    // Half a degree is raised to one: 90 polar rings from the top, 5 azimuth steps of 2 degrees each.
    rays.SetRadius(2.0f);
    // With radius 2, heights from 0 to 2 cover the upper half, which is 90 degrees from the pole
    // down to the equator.
    rays.SetHeights(0.0f, 2.0f);
    rays.SetAzimuth(0.0f, 10.0f);
    rays.SetSamplingDelta(0.5f);
    std::vector<Vector3> found = generate();
    ASSERT_EQ(found.size(), 450u);
    // Rays come ring by ring with 5 on each. Index 0 is at the pole, index 5 opens the ring at 1
    // degree, and index 6 is the next azimuth step on it, at 2 degrees.
    EXPECT_FLOAT_EQ(found[0].z, 2.0f);
    EXPECT_NEAR(found[5].z, 2.0f * std::cos(engine::Mathf::Deg2Rad), 1e-5f);
    EXPECT_NEAR(found[6].y, 2.0f * std::sin(engine::Mathf::Deg2Rad) * std::sin(2.0f * engine::Mathf::Deg2Rad), 1e-5f);

    // A band across 0 degrees starts below it: -4, -2, 0 and 2 degrees on each ring.
    rays.SetAzimuth(356.0f, 4.0f);
    rays.SetSamplingDelta(1.0f);
    found = generate();
    // The band is 8 degrees wide, and steps of 2 degrees give 4 rays per ring; the end at 4
    // degrees is left out.
    ASSERT_EQ(found.size(), 90u * 4u);
    // Taken from the second ring, because at the pole y is zero for each azimuth. Index 4 lies at
    // -4 degrees and index 7 at 2.
    EXPECT_LT(found[4].y, 0.0f);
    EXPECT_GT(found[7].y, 0.0f);

    Entity& dome = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Dome"));
    // The test does not call GenerateRays here: the rays are already cached when Instantiate
    // returns.
    const auto& cached = dome.GetComponent<RaysFromSphere>()->CachedRays();
    ASSERT_EQ(cached.size(), 3u * 6u);
    // With 6 rays per ring, index 6 opens the second ring; its x is the sine of 30 degrees, so the
    // three rings are 30 degrees apart.
    EXPECT_NEAR(cached[6].x, std::sin(30.0f * engine::Mathf::Deg2Rad), 1e-5f);
}

TEST_F(SceneServicesTest, SpawnerMakesTemplatesAtItsPlaces) {
    Entity& root = Entity::Create("spawner");
    root.GetTransform().SetPosition({5, 0, 0});
    // The turn makes the rotation check below meaningful: a spawned object takes the position of
    // its place but not the rotation, and gets no parent.
    root.GetTransform().SetEulerAngles({0, 0, 45});
    auto& spawner = root.AddComponent<Spawner>();
    std::vector<Entity*> spawned;
    spawner.OnSpawned.Add(nullptr, [&](Entity& entity) { spawned.push_back(&entity); });

    spawner.Spawn();
    EXPECT_TRUE(spawned.empty()); // no templates

    auto crate = engine::Resources::Load<engine::Template>("templates/Crate");
    auto barrel = engine::Resources::Load<engine::Template>("templates/Barrel");
    spawner.SetTemplates({crate});
    spawner.SetSpawnPlace(Spawner::SpawnPlace::SpawnAtAllPlaces);
    spawner.Spawn();
    ASSERT_EQ(spawned.size(), 1u); // at its own place without children
    EXPECT_EQ(spawned[0]->GetTransform().Position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(spawned[0]->Parent(), nullptr);
    EXPECT_EQ(spawned[0]->GetTransform().Rotation(), engine::Quaternion::Identity());

    // From now on the children are the places and the spawner's own position is no longer used.
    // These are world positions under a turned parent, so they may be off by rounding.
    for (float y : {1.0f, 2.0f})
        Entity::Create("place", &root).GetTransform().SetPosition({0, y, 0});
    spawned.clear();
    spawner.SetTemplates({crate, barrel});
    spawner.SetSelection(Spawner::ObjectSelection::AllFromList);
    spawner.Spawn();
    ASSERT_EQ(spawned.size(), 4u);
    std::vector<std::string> kinds;
    for (Entity* entity : spawned)
        kinds.push_back(entity->GetComponent<Cargo>()->kind);
    // Places form the outer loop and templates the inner one: both templates at the first child,
    // then both at the second. That makes spawned[2] the crate at the second place.
    EXPECT_EQ(kinds, (std::vector<std::string>{"crate", "barrel", "crate", "barrel"}));
    // Compared with what the child reports, not with the numbers set above, because both then
    // carry the same rounding.
    EXPECT_EQ(spawned[2]->GetTransform().Position(), root.Child(1).GetTransform().Position());

    spawned.clear();
    spawner.SetSelection(Spawner::ObjectSelection::RandomOneInList);
    spawner.SetSpawnPlace(Spawner::SpawnPlace::SpawnOneAtRandomPlace);
    spawner.Spawn();
    ASSERT_EQ(spawned.size(), 1u);
    // Both children have x near 0 while the spawner itself stands at 5, so this shows that a child
    // was picked, whichever it was.
    EXPECT_NEAR(spawned[0]->GetTransform().Position().x, 0.0f, 1e-5f);
}

TEST_F(SceneServicesTest, ScatteredSpawnsStopAtSolidCollidersOnTheMaskOnly) {
    // Six walls around the place, their inner faces one unit away on each axis.
    std::vector<engine::BoxCollider*> walls;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Entity& wall = Entity::Create("wall");
            wall.SetLayer(4);
            auto& box = wall.AddComponent<engine::BoxCollider>();
            Vector3 center, size{10, 10, 10};
            // A centre at 1.5 and a thickness of 1 put the wall between 1 and 2 on its axis. The
            // size of 10 on the other two makes neighbouring walls overlap, so the box has no gaps
            // at its edges.
            center[axis] = 1.5f * side;
            size[axis] = 1.0f;
            box.SetCenter(center);
            box.SetSize(size);
            walls.push_back(&box);
        }
    auto& spawner = Entity::Create("spawner").AddComponent<Spawner>();
    spawner.SetTemplates({engine::Resources::Load<engine::Template>("templates/Crate")});
    // Reaches beyond the walls, which end at 2, so a spawn that is not stopped can land outside.
    spawner.SetRadiusAroundPlace(3.0f);
    std::vector<Vector3> spawned;
    spawner.OnSpawned.Add(nullptr, [&](Entity& entity) { spawned.push_back(entity.GetTransform().Position()); });

    struct Case {
        uint32_t mask;
        bool trigger;
        bool stopped;
    };
    // In turn: solid walls on the masked layer stop a spawn, walls on another layer do not, and
    // neither do triggers on the right layer.
    for (const Case& c : {Case{1u << 4, false, true}, Case{1u << 5, false, false}, Case{1u << 4, true, false}}) {
        SCOPED_TRACE(testing::Message() << "mask " << c.mask << " trigger " << c.trigger);
        for (auto* wall : walls)
            wall->SetTrigger(c.trigger);
        spawner.SetLayerMask(c.mask);
        spawned.clear();
        // Places are random, and even an unhindered spawn may land inside the box. The two cases
        // that expect one outside count on at least one of 50 getting past the walls.
        for (int i = 0; i < 50; ++i)
            spawner.Spawn();
        bool anyOutside = false;
        for (Vector3 position : spawned) {
            EXPECT_LE(position.Magnitude(), 3.0f + 1e-4f);
            // The space between the walls is a cube, so the largest coordinate decides whether a
            // position is outside it. The distance from the centre would not.
            float reach = std::max({std::fabs(position.x), std::fabs(position.y), std::fabs(position.z)});
            anyOutside = anyOutside || reach > 1.0f + 1e-4f;
        }
        EXPECT_EQ(anyOutside, !c.stopped);
    }
}

TEST_F(SceneServicesTest, SpawnOnStartRunsBeforeTheFirstUpdate) {
    Make("templates/CrateDrop");
    // Making the spawner does not spawn by itself; the crate appears within the first frame.
    EXPECT_TRUE(Kinds().empty());
    Runtime::Frame(1.0 / 60);
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"crate"}));
    EXPECT_EQ(engine::SceneManager::FindFirst<Cargo>()->GetTransform().Position(), (Vector3{3, 4, 0}));
}

TEST_F(SceneServicesTest, TriggerPassesOnEntitiesOnItsLayersWithItsIdentifiers) {
    Entity& zone = Entity::Create("zone");
    zone.AddComponent<engine::BoxCollider>().SetTrigger(true);
    zone.GetTransform().SetLocalScale({4, 4, 4});
    auto& trigger = zone.AddComponent<Trigger>();
    // The mask has one bit per layer, so this lets layer 2 through and shuts out offMask on layer
    // 3.
    trigger.SetLayerMask(1u << 2);
    std::vector<std::string> heard;
    trigger.OnEnter().Add(nullptr, [&](Entity& entity) { heard.push_back("in " + entity.Name()); });
    trigger.OnExit().Add(nullptr, [&](Entity& entity) { heard.push_back("out " + entity.Name()); });

    auto ball = [](const char* name, int layer) -> Entity& {
        Entity& entity = Entity::Create(name);
        entity.SetLayer(layer);
        entity.AddComponent<engine::SphereCollider>();
        // Starts well outside the zone, so the first entry comes from the move and not from
        // creation.
        entity.GetTransform().SetPosition({10, 0, 0});
        return entity;
    };
    Entity& plain = ball("plain", 2);
    Entity& offMask = ball("offMask", 3);
    Entity& tagged = ball("tagged", 2);
    tagged.AddComponent<EntityIdentifier>().Identifiers() = {"player"};
    // Runs several frames so that a change of overlap has been noticed and passed on before the
    // result is read.
    auto frames = [] {
        for (int i = 0; i < 3; ++i)
            Runtime::Frame(1.0 / 60);
    };
    auto moveAll = [&](Vector3 to) {
        for (Entity* entity : {&plain, &offMask, &tagged})
            entity->GetTransform().SetPosition(to);
        frames();
    };

    frames();
    moveAll({1, 0, 0});
    moveAll({10, 0, 0});
    // Without identifiers set, the layer alone decides: plain gets through although it has no
    // EntityIdentifier.
    EXPECT_EQ(heard, (std::vector<std::string>{"in plain", "in tagged", "out plain", "out tagged"}));

    heard.clear();
    // One shared identifier is enough, as tagged has just "player". plain is on the right layer
    // but has none, so it is no longer heard.
    trigger.SetIdentifiers({"player", "pet"});
    moveAll({0, 0, 0});
    tagged.SetActive(false); // its collider goes: it has left
    frames();
    EXPECT_EQ(heard, (std::vector<std::string>{"in tagged", "out tagged"}));
}

} // namespace
} // namespace JX::FromBrel::Game
