/*
 * Answers questions about the patrol points of a name by asking EntityRegistry for the first
 * entity under it and reading that entity's children at the time of the call, so nothing is kept
 * between calls.
 */
#include "framework/scene_services/PatrolPoints.h"

#include "engine/core/Random.h"
#include "framework/scene_services/EntityRegistry.h"

namespace JX::FromBrel::Game {

void PatrolPoints::Describe(engine::Type<PatrolPoints>&) {}

int PatrolPoints::GetNumPoints(const std::string& regName) {
    engine::Ref<engine::Entity> holder = EntityRegistry::FirstOrDefault(regName);
    return holder ? holder->ChildCount() : 0;
}

bool PatrolPoints::TryGetPoint(const std::string& regName, int atIndex, engine::Ref<engine::Transform>& point) {
    point.Reset();
    engine::Ref<engine::Entity> holder = EntityRegistry::FirstOrDefault(regName);
    if (!holder || atIndex < 0 || atIndex >= holder->ChildCount()) return false;
    point = engine::Ref<engine::Transform>(holder->Child(atIndex).GetTransform());
    return true;
}

bool PatrolPoints::TryGetRandomPoint(const std::string& regName, engine::Vector3& point) {
    point = engine::Vector3::Zero();
    engine::Ref<engine::Entity> holder = EntityRegistry::FirstOrDefault(regName);
    if (!holder || holder->ChildCount() == 0) return false;
    // The draw relies on the integer Range leaving out its upper end: with 4 children it must give
    // 0 to 3, each a valid child index.
    point = holder->Child(engine::Random::Range(0, holder->ChildCount())).GetTransform().Position();
    return true;
}

} // namespace JX::FromBrel::Game

ENGINE_REGISTER(JX::FromBrel::Game::PatrolPoints)
