/*
 * Works on an animation passed in by the caller and keeps no state of its own. The posing methods
 * share one order: play, set the time, sample, and then either stop or let the clip run on. The
 * speed methods loop over the clip names, since speed is set per clip.
 */
#include "framework/helpers/AnimationHelper.h"

#include "engine/animation/Animator.h"

namespace QVCommon {

void AnimationHelper::SetPlaySpeed(engine::Animation& animation, float speed) {
    for (const std::string& name : animation.ClipNames())
        animation.SetSpeed(name, speed);
}

void AnimationHelper::SetPlaySpeed(engine::Animation& animation, float speed, std::string_view animationName) {
    SetPlaySpeed(animation, speed, animationName, false);
}

void AnimationHelper::SetPlaySpeed(engine::Animation& animation, float speed, std::string_view animationName,
                                   bool notAnimationName) {
    for (const std::string& name : animation.ClipNames())
        if ((name == animationName) != notAnimationName) animation.SetSpeed(name, speed);
}

void AnimationHelper::SetToTime(engine::Animation& animation, float time) {
    if (!animation.IsPlaying()) animation.Play();
    animation.SetTime(time);
    // Sampling comes before Stop, so the pose is applied while the clip is still playing.
    animation.Sample();
    animation.Stop();
}

void AnimationHelper::SetToPercentage(engine::Animation& animation, float percentage) {
    if (!animation.IsPlaying()) animation.Play();
    // A percentage of 0.25 on a 2 s clip gives 0.5 s; the value is not clamped here.
    animation.SetTime(percentage * animation.Length());
    animation.Sample();
    animation.Stop();
}

void AnimationHelper::SetToEnd(engine::Animation& animation) {
    SetToPercentage(animation, 1.0f);
}

void AnimationHelper::SetToPercentageAndPlay(engine::Animation& animation, float percentage, float speed) {
    animation.Play();
    animation.SetTime(percentage * animation.Length());
    SetPlaySpeed(animation, speed);
    animation.Sample();
}

void AnimationHelper::SetToTimeAndPlay(engine::Animation& animation, float time) {
    animation.Play();
    animation.SetTime(time);
    // Sets every clip back to normal speed, replacing what an earlier SetPlaySpeed chose.
    SetPlaySpeed(animation, 1.0f);
    animation.Sample();
}

} // namespace QVCommon
