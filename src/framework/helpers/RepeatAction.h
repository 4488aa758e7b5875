#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/PersistentCall.h"

namespace JX::FromBrel::Utils {

/// Raises an event at random intervals of game time while it is enabled.
class RepeatAction : public engine::Component {
public:
    static void Describe(engine::Type<RepeatAction>& type);

    // Fresh random seconds between x and y of the range, both ends included, on every read.
    float Cooldown() const;
    float FirstTimeDelay() const;

    // The next action comes in the next frame.
    void CooldownImmediate();
    // The wait starts again with a first-time delay, and nothing is raised.
    void CooldownImmediateWithoutAction();

private:
    void OnEnable() override;
    void OnUpdate() override;

    // Seconds: x the lower bound, y the upper.
    engine::Vector2 _cooldownRange{5.0f, 10.0f};
    engine::Vector2 _firstTimeDelayRange{5.0f, 10.0f};
    engine::PersistentCallList _onAction;
    engine::PersistentCallList _onEnabled;
    // Scaled game-time seconds.
    float _nextActionTime = 0.0f;
};

} // namespace JX::FromBrel::Utils
