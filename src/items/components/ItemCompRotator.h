#pragma once

#include "engine/core/Transform.h"
#include "items/components/ItemComp.h"

namespace QV::Brel::Core {

/// Turns a part of an item (a lid, a knob) to a set angle and back.
class ItemCompRotator : public ItemComp {
public:
    static void Describe(engine::Type<ItemCompRotator>& type);

    void Rotate();
    void ResetDefault();

    engine::Ref<engine::Transform> target;
    // Degrees about the z axis.
    float rotateAngle = 0.0f;
    float rotateDuration = 0.3f;

private:
    void RotateTo(float angle);
};

} // namespace QV::Brel::Core
