#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace JX::FromBrel::Game {

/// Patrol points: the children of the entity registered under a name.
class PatrolPoints : public engine::Component {
public:
    static void Describe(engine::Type<PatrolPoints>& type);

    // 0 when nothing is registered under the name.
    static int GetNumPoints(const std::string& regName);
    // The child at the index; false and no transform outside [0, child count).
    static bool TryGetPoint(const std::string& regName, int atIndex, engine::Ref<engine::Transform>& point);
    // The world position of a child picked at random; false and the zero vector without one.
    static bool TryGetRandomPoint(const std::string& regName, engine::Vector3& point);
};

} // namespace JX::FromBrel::Game
