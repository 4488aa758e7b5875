/*
 * Shifts two pupils around their rest places toward a point, or puts them back. Config stores the
 * rest offset and the reach, which LookAt and LookAtDefault then read. Pupils missing from the rig
 * are skipped.
 */
#include "characters/limbs/AnimalEyeTrackingManager.h"

#include <cmath>

namespace QV::Brel::Core {

void AnimalEyeTrackingManager::Describe(engine::Type<AnimalEyeTrackingManager>& type) {
    type.Field("_eyesPivot", &AnimalEyeTrackingManager::_eyesPivot)
        .Field("_leftPupilPivot", &AnimalEyeTrackingManager::_leftPupilPivot)
        .Field("_rightPupilPivot", &AnimalEyeTrackingManager::_rightPupilPivot)
        .Field("_pupilOffset", &AnimalEyeTrackingManager::_pupilOffset)
        .Field("_pupilBoundaries", &AnimalEyeTrackingManager::_pupilBoundaries);
}

// Moves nothing by itself; the new values show at the next look.
void AnimalEyeTrackingManager::Config(engine::Vector2 pupilOffset, engine::Vector2 pupilBoundaries) {
    _pupilOffset = pupilOffset;
    _pupilBoundaries = pupilBoundaries;
}

void AnimalEyeTrackingManager::LookAtDefault() {
    IsLookingAtTarget = false;
    if (_rightPupilPivot) _rightPupilPivot->SetLocalPosition({_pupilOffset.x, _pupilOffset.y, 0.0f});
    if (_leftPupilPivot) _leftPupilPivot->SetLocalPosition({-_pupilOffset.x, _pupilOffset.y, 0.0f});
}

void AnimalEyeTrackingManager::LookAt(engine::Vector2 lookAtPos) {
    IsLookingAtTarget = true;
    engine::Vector3 origin = _eyesPivot ? _eyesPivot->Position() : GetTransform().Position();
    engine::Vector2 d{lookAtPos.x - origin.x, lookAtPos.y - origin.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Only the direction counts, not the distance. The threshold avoids dividing by zero when the
    // target lies on the origin.
    engine::Vector2 u = length > 0.00001f ? engine::Vector2{d.x / length, d.y / length} : engine::Vector2{};
    // The shift ends on an ellipse: a target at (3, 4) from the origin with bounds (0.5, 0.25)
    // gives (0.3, 0.2).
    const engine::Vector3 v{_pupilBoundaries.x * u.x, _pupilBoundaries.y * u.y, 0.0f};
    // Local positions are measured in the parent's axes, so under a turned parent the raw world
    // shift would point the wrong way.
    auto inParentSpace = [&v](const engine::Transform& pupil) {
        const engine::Transform* parent = pupil.Parent();
        return parent ? parent->InverseTransformDirection(v) : v;
    };
    if (_rightPupilPivot) {
        engine::Vector3 w = inParentSpace(*_rightPupilPivot);
        _rightPupilPivot->SetLocalPosition({_pupilOffset.x + w.x, _pupilOffset.y + w.y, 0.0f});
    }
    if (_leftPupilPivot) {
        engine::Vector3 w = inParentSpace(*_leftPupilPivot);
        // Only the rest offset is mirrored, so both pupils shift alike: offset 0.2 and shift 0.3
        // give 0.5 right, 0.1 left.
        _leftPupilPivot->SetLocalPosition({w.x - _pupilOffset.x, _pupilOffset.y + w.y, 0.0f});
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::AnimalEyeTrackingManager)
