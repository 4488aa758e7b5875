#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Type.h"

namespace MyGame::Farm::Data {

/// A lucky clover lying in the farm.
struct LucyCloverSaveData {
    static void Describe(engine::Type<LucyCloverSaveData>& type);

    // World position.
    engine::Vector3 Pos{};
    // The clover's view while the farm shows it. Not stored, so an entry read back has none until the farm takes
    // one from its pool.
    engine::Ref<engine::Component> CloverView;
};

} // namespace MyGame::Farm::Data
