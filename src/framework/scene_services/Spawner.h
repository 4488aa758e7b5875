/*
 * Holds the settings and entry points for spawning: what to pick from the list, where to put it
 * and how far to scatter it. The setters only store values that later spawns read, so they neither
 * spawn anything nor change entities already made.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace JX::FromBrel::Game {

/// Makes templates at places: its own children, or itself when it has none; optionally scattered within a radius of
/// each place, stopping short at colliders on its layers.
class Spawner : public engine::Component {
public:
    static void Describe(engine::Type<Spawner>& type);

    // The choice is made for each place, not for each call of Spawn: AllFromList with 3 templates
    // and 2 places makes 6 entities.
    enum class ObjectSelection { RandomOneInList = 0, AllFromList = 1 };
    // Read by Spawn alone; the two methods for places can be called directly and ignore it.
    enum class SpawnPlace { SpawnOneAtRandomPlace = 0, SpawnAtAllPlaces = 1 };
    friend constexpr auto Describe(ObjectSelection) {
        using E = engine::EnumName<ObjectSelection>;
        return std::array{E{ObjectSelection::RandomOneInList, "RandomOneInList"},
                          E{ObjectSelection::AllFromList, "AllFromList"}};
    }
    friend constexpr auto Describe(SpawnPlace) {
        using E = engine::EnumName<SpawnPlace>;
        return std::array{E{SpawnPlace::SpawnOneAtRandomPlace, "SpawnOneAtRandomPlace"},
                          E{SpawnPlace::SpawnAtAllPlaces, "SpawnAtAllPlaces"}};
    }

    // Does nothing while the template list is empty.
    void Spawn();
    void SpawnAtAllPlaces();
    void SpawnAtRandomPlace();

    // Each new entity, as it is made.
    engine::Event<engine::Entity&> OnSpawned;

    void SetTemplates(std::vector<engine::Asset<engine::Template>> templates) { _templates = std::move(templates); }
    void SetSelection(ObjectSelection selection) { _objectSelection = selection; }
    void SetSpawnPlace(SpawnPlace place) { _spawnPlace = place; }
    void SetRadiusAroundPlace(float radius) { _radiusAroundPlace = radius; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }

private:
    void OnStart() override;
    std::vector<const engine::Template*> SelectObjects() const;
    void SpawnAt(const engine::Transform& place);
    engine::Vector3 GetSpawnPosition(const engine::Transform& place) const;

    ObjectSelection _objectSelection = ObjectSelection::RandomOneInList;
    std::vector<engine::Asset<engine::Template>> _templates;
    SpawnPlace _spawnPlace = SpawnPlace::SpawnOneAtRandomPlace;
    // About 0 means exactly at the place, with no random offset and no ray cast.
    float _radiusAroundPlace = 0.0f;
    // All 32 bits set, so by default colliders on any layer can stop the scatter. It has no effect
    // while the radius is about 0.
    uint32_t _layerMask = 0xFFFFFFFFu;
    bool _spawnOnStart = false;
};

} // namespace JX::FromBrel::Game
