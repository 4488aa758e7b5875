#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "framework/helpers/TweenCache.h"

namespace MyGame::Farm {

/// The stamp the player drags onto the harvest panel; it tilts while held.
class UIHarvestStampHandler : public engine::Component {
public:
    static void Describe(engine::Type<UIHarvestStampHandler>& type);

    // Euler degrees.
    static inline const engine::Vector3 RotateTo{0.0f, 0.0f, -30.0f};
    static inline const engine::Vector3 DefaultRotate{0.0f, 0.0f, 0.0f};

    // Snaps upright, then tilts in 0.3 s.
    void Rotate();
    // Turns back upright in 0.3 s.
    void SetToDefaultRotation();

private:
    void OnDestroy() override;

    engine::Ref<engine::Transform> _icon;
    JX::Common::TweenCache _tweenCache;
};

} // namespace MyGame::Farm
