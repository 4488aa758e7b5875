#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "items/avatar/IEyeLooking.h"

namespace QV::Brel::Core {

/// Moves a pair of pupils toward a point, each within its eye's bounds, or back to rest.
class AnimalEyeTrackingManager : public engine::Component, public Avatar::IEyeLooking {
public:
    static void Describe(engine::Type<AnimalEyeTrackingManager>& type);

    void Config(engine::Vector2 pupilOffset, engine::Vector2 pupilBoundaries);
    void LookAt(engine::Vector2 lookAtPos) override;
    void LookAtDefault() override;

    bool IsLookingAtTarget = false;

    engine::Ref<engine::Transform> _eyesPivot;
    engine::Ref<engine::Transform> _leftPupilPivot;
    engine::Ref<engine::Transform> _rightPupilPivot;
    // The right pupil's rest place; the left one's is its mirror in x.
    engine::Vector2 _pupilOffset;
    engine::Vector2 _pupilBoundaries{1.0f, 1.0f};
};

} // namespace QV::Brel::Core
