#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "framework/input/raycast/QVRaycastMode.h"

namespace QVCommonExtensions {

/// Layout and state of an on-screen view of the dispatcher's hits; it draws nothing at run time.
class QVRaycasterHUD : public engine::Component {
public:
    static void Describe(engine::Type<QVRaycasterHUD>& type);

    static constexpr float X = 20.0f;
    static constexpr float Y = 20.0f;
    static constexpr float WIDTH = 400.0f;
    static constexpr float HEIGHT = 800.0f;
    static constexpr float X_PADDING = 10.0f;
    static constexpr float HEADER_HEIGHT = 30.0f;
    static constexpr int PATH_LENGTH = 3;

private:
    QVCommon::QVRaycastMode _mode = QVCommon::QVRaycastMode::Raycast2D;
    QVCommon::QVRaycastHit _hitInfo;
    std::vector<engine::ColliderHit2D> _sortedHits;
};

} // namespace QVCommonExtensions
