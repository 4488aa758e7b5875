/*
 * Makes entities from a list of templates at one or all of the spawner's places. Spawn picks the
 * place mode, SpawnAt runs once for each chosen place, SelectObjects decides which templates are
 * made there, and GetSpawnPosition scatters each entity on its own. Every new entity is then
 * announced through OnSpawned.
 */
#include "framework/scene_services/Spawner.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "framework/kernel/Lg.h"

namespace JX::FromBrel::Game {

namespace {

// Draws points in the cube from -1 to 1 until one lies in the unit sphere, which keeps the spread
// even through the volume. The sphere fills about 52% of the cube, so about two draws are needed
// on average.
engine::Vector3 RandomInsideUnitSphere() {
    for (;;) {
        engine::Vector3 point{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                              engine::Random::Range(-1.0f, 1.0f)};
        if (engine::Vector3::Dot(point, point) <= 1.0f) return point;
    }
}

} // namespace

void Spawner::Describe(engine::Type<Spawner>& type) {
    type.Field("_objectSelection", &Spawner::_objectSelection)
        .Field("_templates", &Spawner::_templates)
        .Field("_spawnPlace", &Spawner::_spawnPlace)
        .Field("_radiusAroundPlace", &Spawner::_radiusAroundPlace)
        .Field("_layerMask", &Spawner::_layerMask)
        .Field("_spawnOnStart", &Spawner::_spawnOnStart)
        .Method("Spawn", &Spawner::Spawn)
        .Method("SpawnAtAllPlaces", &Spawner::SpawnAtAllPlaces)
        .Method("SpawnAtRandomPlace", &Spawner::SpawnAtRandomPlace);
}

void Spawner::OnStart() {
    if (_spawnOnStart) Spawn();
}

void Spawner::Spawn() {
    if (_templates.empty()) return;
    if (_spawnPlace == SpawnPlace::SpawnOneAtRandomPlace)
        SpawnAtRandomPlace();
    else
        SpawnAtAllPlaces();
}

void Spawner::SpawnAtAllPlaces() {
    engine::Transform& own = GetTransform();
    if (own.ChildCount() == 0) return SpawnAt(own);
    // Places are read up front: a spawn may move or remove a child.
    std::vector<engine::Ref<engine::Transform>> places;
    for (int i = 0; i < own.ChildCount(); ++i)
        places.emplace_back(own.GetChild(i));
    for (const auto& place : places)
        if (place) SpawnAt(*place);
}

void Spawner::SpawnAtRandomPlace() {
    engine::Transform& own = GetTransform();
    if (own.ChildCount() == 0) return SpawnAt(own);
    SpawnAt(own.GetChild(engine::Random::Range(0, own.ChildCount())));
}

std::vector<const engine::Template*> Spawner::SelectObjects() const {
    std::vector<const engine::Template*> selected;
    // SpawnAtAllPlaces and SpawnAtRandomPlace can be called without passing the check in Spawn,
    // and a random pick from an empty list would have no valid index.
    if (_templates.empty()) return selected;
    // The pick is made anew on each call, so with several places each one gets its own random
    // template.
    if (_objectSelection == ObjectSelection::RandomOneInList) {
        selected.push_back(_templates[engine::Random::Range(0, static_cast<int>(_templates.size()))].Get());
    } else {
        for (const auto& source : _templates)
            selected.push_back(source.Get());
    }
    return selected;
}

void Spawner::SpawnAt(const engine::Transform& place) {
    for (const engine::Template* source : SelectObjects()) {
        if (!source) {
            Utils::Lg::LogError(fmt::format("{}: Spawner has an empty template in its list", GetEntity().Path()), this);
            continue;
        }
        // Destruction waits for the end of the frame, so the place outlives whatever the new entity does.
        engine::Entity& spawned = engine::Instantiate(*source, nullptr, GetSpawnPosition(place));
        // Overwrites whatever rotation the entity was made with; the place gives only a position.
        // It comes before the event, so listeners find the entity already placed and turned.
        spawned.GetTransform().SetRotation(engine::Quaternion::Identity());
        OnSpawned.Raise(spawned);
    }
}

engine::Vector3 Spawner::GetSpawnPosition(const engine::Transform& place) const {
    engine::Vector3 origin = place.Position();
    if (engine::Mathf::Approximately(_radiusAroundPlace, 0.0f)) return origin;
    engine::Vector3 offset = RandomInsideUnitSphere() * _radiusAroundPlace;
    float length = offset.Magnitude();
    engine::QueryFilter3D filter{.layerMask = _layerMask, .includeTriggers = false};
    // The ray needs a unit direction, which an offset of length 0 cannot give. An offset 3 long
    // with a collider 1.2 along the way puts the entity at the hit point, 1.2 from the place.
    if (length > 0.0f)
        if (auto hit = engine::Physics::Raycast(origin, offset * (1.0f / length), length, filter)) return hit->point;
    return origin + offset;
}

} // namespace JX::FromBrel::Game

ENGINE_REGISTER(JX::FromBrel::Game::Spawner)
