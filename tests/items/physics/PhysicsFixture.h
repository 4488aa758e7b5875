/*
 * Builds a small world for physics tests: a room, areas registered with it, loose toys and walls.
 * Areas must be made through the helpers after SetUp, since they are parented to the room and take
 * their index from its list. Toys and walls stand outside the room, and a toy reaches an area only
 * when a test triggers it. Layer collision rules and singletons are global, so TearDown puts them
 * back by hand.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/Lg.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "items/physics/ActionAreaCompPhysics.h"
#include "items/physics/ItemCompPhysics.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/ProjectLayers.h"
#include "scene/saveable/SaveableObjectStatic.h"
#include "support/LogLines.h"

namespace QV::Brel::Core::PhysicsTests {

using engine::Vector2;
using engine::Vector3;

/// A room with a physics bin and whatever a test drops into it, on the game's layers and their collision rules,
/// run frame by frame at 60 frames a second.
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        JX::FromBrel::Utils::Lg::DestroySingleton();
        engine::Log::SetEcho(false, false);
        engine::SceneManager::Create("Bin", engine::LoadMode::Single);
        ProjectLayers::ApplyLayerCollisions();
        // Capture starts after the resets above, so Logged looks at what the room and the test
        // write.
        _log.emplace();
        room = &engine::Entity::Create("Room").AddComponent<SaveableObjectStatic>();
    }
    void TearDown() override {
        // Glides still running are ended first, while the entities they move exist.
        engine::Tween::KillAll();
        _log.reset();
        engine::Log::SetEcho(false, true);
        // The layer collision table is global and would carry the game's rules into other tests,
        // so each pair of the 32 layers is set to collide again.
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                engine::Physics2D::IgnoreLayerCollision(a, b, false);
        JX::FromBrel::Utils::Lg::DestroySingleton();
        LayerMaskConstants::DestroySingleton();
        engine::Runtime::Reset();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::Frame(1.0 / 60.0);
    }
    static int Layer(const char* name) { return ProjectLayers::NameToLayer(name); }

    // An attach area of the given box under the room, initialised as the room would.
    ActionAreaAttach& Area(const std::string& name, Vector2 size, Vector3 at = {}) {
        engine::Entity& entity = engine::Entity::Create(name, &room->GetEntity());
        entity.GetTransform().SetPosition(at);
        entity.AddComponent<engine::BoxCollider2D>().SetSize(size);
        auto& area = entity.AddComponent<ActionAreaAttach>();
        // The area joins the list before it is initialised, so size minus one is its own slot: 0
        // for the first area, 1 for the second.
        room->ownedAreas.push_back(&area);
        area.Initialize(*room, static_cast<int>(room->ownedAreas.size()) - 1);
        return area;
    }
    ActionAreaAttach& PhysicsArea(const std::string& name, Vector2 size, float gravityScale, Vector3 at = {}) {
        ActionAreaAttach& area = Area(name, size, at);
        // The physics part is added to an area that is already initialised, and its gravity scale
        // is set before any item can arrive.
        area.GetEntity().AddComponent<ActionAreaCompPhysics>().SetGravityScale(gravityScale);
        return area;
    }
    // A toy: an item whose box is both its footprint and what it meets under physics.
    static ItemCompPhysics& Toy(const std::string& name, Vector3 at = {}, Vector2 size = {0.5f, 0.5f}) {
        engine::Entity& entity = engine::Entity::Create(name);
        entity.GetTransform().SetPosition(at);
        auto& box = entity.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        auto& item = entity.AddComponent<ItemDraggable>();
        item._placeSizeCollider = &box;
        // Comes after the draggable, which the tests reach through this component.
        auto& physics = entity.AddComponent<ItemCompPhysics>();
        physics.SetCollider(&box);
        return physics;
    }
    // A static wall that bodies under physics meet.
    static engine::BoxCollider2D& Wall(const std::string& name, Vector2 size, Vector3 at) {
        engine::Entity& entity = engine::Entity::Create(name);
        // The layer is what makes this a wall: toys under physics move to the Physics layer, which
        // collides with this one. No rigidbody is needed for it to stand still.
        entity.SetLayer(Layer("PhysicsArea"));
        entity.GetTransform().SetPosition(at);
        auto& box = entity.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }
    // Valid only between SetUp and TearDown, while the capture exists.
    bool Logged(const std::string& text) const { return _log->Has(text); }
    static bool Holds(const ActionAreaAttach& area, const ItemDraggable& item) {
        // Compares addresses, so another item with the same name does not count as held.
        for (const auto& held : area.PossessedObjects())
            if (held.Get() == &item) return true;
        return false;
    }

    // Owned by the runtime: the pointer is good until the next reset, and SetUp makes a new room
    // for each test.
    SaveableObjectStatic* room = nullptr;
    // Optional so that capture begins and ends at chosen points of SetUp and TearDown, not with
    // the fixture object.
    std::optional<::test::LogLines> _log;
};

} // namespace QV::Brel::Core::PhysicsTests
