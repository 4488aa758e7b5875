#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

/// Clips its children, in drawing and in hits, to its own rectangle; a softness fades them out towards the edges.
class RectMask : public Component {
public:
    static void Describe(Type<RectMask>& type);

    // Pixels of canvas space over which the children fade at each edge.
    Vector2 Softness() const { return _softness; }
    void SetSoftness(Vector2 softness) { _softness = softness; }

private:
    Vector2 _softness;
};

} // namespace engine
