#pragma once

#include <string_view>

namespace engine {
class Animation;
}

namespace QVCommon {

/// Posing and speeding up the named clips of a legacy animation component.
struct AnimationHelper {
    static void SetPlaySpeed(engine::Animation& animation, float speed);
    static void SetPlaySpeed(engine::Animation& animation, float speed, std::string_view animationName);
    // With `notAnimationName`, every clip but the named one.
    static void SetPlaySpeed(engine::Animation& animation, float speed, std::string_view animationName,
                             bool notAnimationName);
    // Pose at `time` seconds, applied at once, and stopped there.
    static void SetToTime(engine::Animation& animation, float time);
    // Pose at a share of the clip (0 its start, 1 its end), applied at once, and stopped there.
    static void SetToPercentage(engine::Animation& animation, float percentage);
    static void SetToEnd(engine::Animation& animation);
    // As above, but it plays on from there at `speed`.
    static void SetToPercentageAndPlay(engine::Animation& animation, float percentage, float speed = 1.0f);
    static void SetToTimeAndPlay(engine::Animation& animation, float time);
};

} // namespace QVCommon
