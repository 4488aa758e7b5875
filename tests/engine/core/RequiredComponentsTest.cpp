/*
 * Adds a component whose base type declares a requirement and counts the required components on
 * the entity. The requirement must be followed through the base, and it must be met once, however
 * many components ask for it.
 */
#include <gtest/gtest.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Type.h"

namespace engine::RequiredTests {

class Needed : public Component {
public:
    static void Describe(Type<Needed>&) {}
};

class Base : public Component {
public:
    static void Describe(Type<Base>& type) { type.Requires<Needed>(); }
};

class Derived : public Base {
public:
    // Declares only its base, so Needed can come from nowhere else.
    static void Describe(Type<Derived>& type) { type.Base<Base>(); }
};

} // namespace engine::RequiredTests

ENGINE_REGISTER(engine::RequiredTests::Needed)
ENGINE_REGISTER(engine::RequiredTests::Base)
ENGINE_REGISTER(engine::RequiredTests::Derived)

namespace engine::RequiredTests {
namespace {

TEST(RequiredComponentsTest, ABasesRequirementComesAlongWithEveryDerivedType) {
    Runtime::Reset();
    SceneManager::Create("Yard", LoadMode::Single);
    Entity& entity = Entity::Create("Gate");
    entity.AddComponent<Derived>();
    // Counting, not merely finding, is what would reveal a duplicate.
    EXPECT_EQ(entity.GetComponents<Needed>().size(), 1u);
    // Already there: not added twice.
    entity.AddComponent<Derived>();
    EXPECT_EQ(entity.GetComponents<Needed>().size(), 1u);
    Runtime::Reset();
}

} // namespace
} // namespace engine::RequiredTests
