#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core {

/// Maps world positions of the layers it serves onto the plane where the simple collision system tests shapes.
class PositionProjector2D : public engine::Component {
public:
    static void Describe(engine::Type<PositionProjector2D>& type);

    // The engine layers served, one bit each.
    virtual int LayerMask() const = 0;
    virtual engine::Vector2 Transform(engine::Vector3 worldPosition) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace QV::Brel::Core
