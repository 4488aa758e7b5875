#pragma once

namespace JX::Common {

/// Lets an action through at most once a period of scaled game time; it pauses with the game clock.
class CoolDown {
public:
    explicit CoolDown(float cooldown) : _cooldown(cooldown) {}

    float Period() const { return _cooldown; }

    // The next tick passes.
    void Reset() { _nextCoolDownTime = 0.0; }
    // The next tick passes only one period from now.
    void ResetToNextCoolDown();
    // True when the game time is past the armed moment, which then moves one period on from now.
    bool Tick();

private:
    float _cooldown;
    // Game time after which the next tick passes; kept as the engine's clock is, so long runs lose no precision.
    double _nextCoolDownTime = 0.0;
};

} // namespace JX::Common
