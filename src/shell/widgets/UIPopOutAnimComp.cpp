/*
 * Brings a page in by scaling its content and raising its alpha together, and takes it out by
 * fading alone. Showing activates the entity first; hiding deactivates it last, just before the
 * caller is told. Both kill what the tween cache still runs, so either can interrupt the other
 * without two tweens writing the same alpha. The canvas group and the content rect are optional,
 * and the steps that need a missing one are skipped.
 */
#include "shell/widgets/UIPopOutAnimComp.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/SoundInfo.h"
#include "shell/audio/GameAudioLut.h"

namespace JX::Shell {

namespace {

// Back-out progress with an adjustable overshoot; the engine's own ease has a fixed one.
float OutBack(float t, float overshoot) {
    // Here u runs from -1 to 0. With an overshoot of 1, t = 0 gives 1 - 2 + 1 = 0, t = 2/3 gives
    // the peak of about 1.037, and t = 1 gives exactly 1. An overshoot of 0 leaves a plain cubic
    // ease that never passes 1.
    const float u = t - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

} // namespace

void UIPopOutAnimComp::Describe(engine::Type<UIPopOutAnimComp>& type) {
    type.Base<UIPageAnimBase>()
        .Field("_backgroundImage", &UIPopOutAnimComp::_backgroundImage)
        .Field("_popOutRect", &UIPopOutAnimComp::_popOutRect)
        .Field("_scaleFactor", &UIPopOutAnimComp::_scaleFactor)
        .Field("_overridePopOutSound", &UIPopOutAnimComp::_overridePopOutSound)
        .Field("_popOutSound", &UIPopOutAnimComp::_popOutSound);
}

void UIPopOutAnimComp::OnMade() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIPopOutAnimComp::OnDestroy() {
    // The tweens' lambdas capture this component, so none may run after it is destroyed.
    _tweenCache.KillAll(false);
}

void UIPopOutAnimComp::SetPopOutSound(bool overrideSound, std::shared_ptr<FromBrel::Sound::SoundInfo> sound) {
    _overridePopOutSound = overrideSound;
    _popOutSound = engine::Asset<FromBrel::Sound::SoundInfo>(std::move(sound));
}

void UIPopOutAnimComp::SetAlpha(float alpha) {
    // Covers a call made before OnMade has stored the group, or a group added to the entity since.
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

float UIPopOutAnimComp::Alpha() const {
    // Without a group the page counts as opaque, so a fade out still runs its time and reaches its
    // completion.
    return _canvasGroup ? _canvasGroup->Alpha() : 1.0f;
}

void UIPopOutAnimComp::SetContentScale(engine::Vector3 scale) {
    if (_popOutRect) _popOutRect->SetLocalScale(scale);
}

engine::Vector3 UIPopOutAnimComp::ContentScale() const {
    return _popOutRect ? _popOutRect->LocalScale() : engine::Vector3::One();
}

void UIPopOutAnimComp::PlayShowSound() {
    if (!_overridePopOutSound) {
        GameAudioLut::Play(UISound::PanelPopOut);
        return;
    }
    // A page that overrides the sound but names none shows silently.
    if (_popOutSound) GameAudioLut::Play(_popOutSound.Shared());
}

void UIPopOutAnimComp::DoShow(bool snap) {
    // A hidden page was left inactive, so it is woken before anything is set or animated.
    GetEntity().SetActive(true);
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
    // A snapped show goes straight to its end values and plays no sound.
    if (snap) {
        _tweenCache.KillAll(false);
        SetAlpha(1.0f);
        SetContentScale(engine::Vector3::One());
        return;
    }

    _tweenCache.KillAll(false);
    // The start values are set right away, so the page does not appear for a moment at the scale
    // and alpha it had before.
    SetContentScale(DefaultAnimStartScale);
    SetAlpha(DefaultStartAlpha);
    PlayShowSound();

    const engine::Vector3 from = DefaultAnimStartScale;
    const engine::Vector3 to = engine::Vector3::One();
    // The field holds the strength of the overshoot, not a scale. It is copied, so a change during
    // the animation applies from the next show.
    const float overshoot = _scaleFactor;
    // The content's scale follows a linear progress shaped here, so that the overshoot can be set per page.
    engine::TweenHandle scale = engine::Tween::To<float>([] { return 0.0f; },
                                                         [this, from, to, overshoot](float t) {
                                                             // When k passes 1 the content grows past full size:
                                                             // a peak of 1.037 gives 0.7 + 0.3 * 1.037, about
                                                             // 1.011, on x and y. The z scale is 1 at both ends
                                                             // and stays there.
                                                             const float k = OutBack(t, overshoot);
                                                             SetContentScale(from + (to - from) * k);
                                                         },
                                                         1.0f, ShowDuration)
                                    .SetEase(engine::Ease::Linear)
                                    .SetTarget(*this);
    engine::TweenHandle fade =
        engine::Tween::To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 1.0f, ShowDuration)
            .SetTarget(*this);
    engine::Sequence sequence = engine::Tween::NewSequence();
    // Join runs the fade beside the scale instead of after it, so the show lasts 0.3 s and not 0.6
    // s.
    sequence.Append(scale).Join(fade).SetTarget(*this);
    _tweenCache.Add(sequence);
}

void UIPopOutAnimComp::DoHide(bool snap, std::function<void()> onComplete) {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::CanvasGroup>();
    // Input is cut off as the hide begins, so a page that is fading out cannot be pressed again.
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
    if (snap) {
        _tweenCache.KillAll(false);
        GetEntity().SetActive(false);
        // Called last: if the callback shows the page again, deactivating after it would hide the
        // new show.
        if (onComplete) onComplete();
        return;
    }

    // A show cut short leaves the content at some scale in between. The hide only fades, so the
    // scale is settled here.
    SetContentScale(engine::Vector3::One());
    _tweenCache.KillAll(false);
    // Starts from the present alpha, so a page hidden halfway through its show fades on from there
    // without a jump.
    engine::TweenHandle fade =
        engine::Tween::To<float>([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, HideDuration)
            .SetTarget(*this);
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Append(fade).SetTarget(*this);
    sequence.OnComplete([this, done = std::move(onComplete)]() mutable {
        GetEntity().SetActive(false);
        // Moved out first: the callback may show the page again, which kills this sequence.
        std::function<void()> callback = std::move(done);
        if (callback) callback();
    });
    _tweenCache.Add(sequence);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIPopOutAnimComp)
