#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "scene/geometry/Geom.h"

namespace QV::Brel::Core {

/// A shape of the simple collision system, given as 2D triangles; it takes part while enabled.
class SimpleCollider2D : public engine::Component {
public:
    static void Describe(engine::Type<SimpleCollider2D>& type);

    // Once every step, before any test.
    virtual void UpdateCollider() {}
    // Appends the current triangles.
    virtual void GetTrianglesNoAlloc(std::vector<Utility::Geom::Triangle2D>& results) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace QV::Brel::Core
