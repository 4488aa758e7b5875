/*
 * Puts one scene object in focus and takes it out again. Focus shows the holder, optionally lifts
 * the object to the Dock layer, fades the background in and moves the music to its focused
 * settings; CancelFocus, also triggered by a tap on the tappable, reverses this and then raises
 * the cancel callback. Both first kill the tweens in the shared cache, so a fade from one never
 * competes with a fade from the other.
 */
#include "shell/focus/FocusOnObjectHelper.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Entity.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/Tween.h"
#include "items/tappable/ObjectTappable.h"
#include "scene/rendering/ISortingProxy.h"
#include "shell/audio/GameAudioLut.h"

namespace JX::Shell {

void FocusOnObjectHelper::Describe(engine::Type<FocusOnObjectHelper>& type) {
    type.Field("_objectTappable", &FocusOnObjectHelper::_objectTappable)
        .Field("_bg", &FocusOnObjectHelper::_bg)
        .Field("_goHolder", &FocusOnObjectHelper::_goHolder)
        .Field("_fadeOutAlpha", &FocusOnObjectHelper::_fadeOutAlpha);
}

void FocusOnObjectHelper::Setup(engine::Ref<QV::Brel::Core::ObjectTappable> tappable,
                                engine::Ref<engine::SpriteRenderer> background, engine::Ref<engine::Entity> holder) {
    // Unhooking the old tappable first keeps it from cancelling later focuses, and keeps the
    // handler from being added twice when the same tappable is passed again.
    if (_objectTappable) _objectTappable->OnTouchAndRelease.RemoveAll(this);
    _objectTappable = std::move(tappable);
    _bg = std::move(background);
    _goHolder = std::move(holder);
    if (_objectTappable) _objectTappable->OnTouchAndRelease.Add(this, &FocusOnObjectHelper::OnTouchAndReleaseHandler);
}

void FocusOnObjectHelper::OnMade() {
    // Covers a tappable that was already assigned through the described fields, without a call to
    // Setup.
    if (_objectTappable) _objectTappable->OnTouchAndRelease.Add(this, &FocusOnObjectHelper::OnTouchAndReleaseHandler);
}

void FocusOnObjectHelper::OnDestroy() {
    // The tween callbacks use this object and a raw background pointer, so they must not run on
    // after it is destroyed.
    _tweenCache.KillAll(false);
}

void FocusOnObjectHelper::OnTouchAndReleaseHandler(QVCommon::QVRaycastHit) {
    CancelFocus();
}

QV::Brel::Core::ISortingProxy* FocusOnObjectHelper::FocusObject() const {
    if (!_focusObject) return nullptr;
    // The stored pointer may outlive its object, so an engine object is looked up by id before the
    // pointer is handed out. A proxy that is not an engine object has no id to check and must stay
    // alive while it is held here.
    if (_focusObjectIsEngineObject && !engine::FindObject(_focusObjectId)) return nullptr;
    return _focusObject;
}

void FocusOnObjectHelper::Focus(QV::Brel::Core::ISortingProxy* focusObject, std::function<void()> onCancel,
                                bool toTopLayer) {
    _isOn = true;
    if (_goHolder) _goHolder->SetActive(true);
    // Stops a fade-out left from CancelFocus, whose completion would otherwise hide the holder
    // just shown.
    _tweenCache.KillAll(false);

    if (focusObject) {
        // The previous object is put back by the flag it was lifted with, and only then is the new flag stored.
        ResetFocusParameters();
        _focusObject = nullptr;
        _toTopLayer = toTopLayer;
        _focusObject = focusObject;
        // The cast and the id are taken now, while the object is known to be alive; later checks
        // use only the saved id.
        const auto* object = dynamic_cast<const engine::Object*>(focusObject);
        _focusObjectIsEngineObject = object != nullptr;
        _focusObjectId = object ? object->Id() : engine::ObjectId{};
        if (_toTopLayer) {
            // Order and layer are read before the lift overwrites them, since ResetFocusParameters
            // restores exactly these two values.
            _orderBackup = focusObject->GetOrderInLayer();
            _layerBackup = focusObject->GetSortingLayerValue();
            focusObject->SetSortingLayerValueAndOrder(static_cast<int>(engine::SortingLayer::Dock), MaskOrder + 1);
        }
    } else {
        _toTopLayer = toTopLayer;
    }

    FadeBackground(_fadeOutAlpha, nullptr);
    TweenMusic(FocusedCutoff, FocusedVolume);

    // A focus replaced before it was cancelled loses its callback without a call.
    OnCanceled.Clear();
    if (onCancel) OnCanceled.Add(nullptr, std::move(onCancel));
}

void FocusOnObjectHelper::ResetFocusParameters() {
    // An object focused without the lift was never moved, so there is no backup to restore.
    if (!_focusObject || !_toTopLayer) return;
    if (QV::Brel::Core::ISortingProxy* object = FocusObject())
        object->SetSortingLayerValueAndOrder(_layerBackup, _orderBackup);
    // Cleared even when the object no longer exists, so a second reset does nothing.
    _focusObject = nullptr;
    _focusObjectIsEngineObject = false;
    _focusObjectId = {};
    _layerBackup = 0;
    _orderBackup = 0;
}

void FocusOnObjectHelper::CancelFocus() {
    _isOn = false;
    _tweenCache.KillAll(false);
    ResetFocusParameters();

    // The object drops back at once, but the holder stays active until the fade ends, or the fade
    // would not be seen.
    FadeBackground(0.0f, [this] {
        if (_goHolder) _goHolder->SetActive(false);
    });
    TweenMusic(NormalCutoff, NormalVolume);

    // Each focus calls its callback at most once, even when the callback focuses again.
    engine::Event<> canceled = std::move(OnCanceled);
    // Emptied before raising, because a callback may call Focus and add its own callback to
    // OnCanceled. Raising comes last so that nothing here undoes that new focus.
    OnCanceled.Clear();
    canceled.Raise();
}

void FocusOnObjectHelper::FadeBackground(float alpha, std::function<void()> onComplete) {
    if (!_bg) {
        // With no background there is no fade to wait for, so the completion runs immediately and
        // a cancel still hides the holder.
        if (onComplete) onComplete();
        return;
    }
    engine::SpriteRenderer* bg = _bg.Get();
    engine::TweenHandle fade = engine::Tween::Fade([bg] { return bg->GetColor(); },
                                                   [bg](engine::Color c) { bg->SetColor(c); }, alpha, FadeDuration)
                                   .SetTarget(*bg);
    if (onComplete) fade.OnComplete(std::move(onComplete));
    _tweenCache.Add(fade);
}

void FocusOnObjectHelper::TweenMusic(float cutoff, float volume) {
    const std::shared_ptr<engine::AudioMixer> mixer = GameAudioLut::AudioMixer();
    if (!mixer) return;
    auto tweenParameter = [&mixer](std::string_view parameter, float end) {
        // A weak pointer keeps a running tween from holding the mixer alive; once the mixer is
        // gone, reads give 0 and writes do nothing. The lambdas copy only a view of the parameter
        // name, so its text must outlive the tween.
        std::weak_ptr<engine::AudioMixer> weak = mixer;
        return engine::Tween::To<float>(
            [weak, parameter] {
                auto m = weak.lock();
                return m ? m->Get(parameter) : 0.0f;
            },
            [weak, parameter](float value) {
                if (auto m = weak.lock()) m->Set(parameter, value);
            },
            end, FadeDuration);
    };
    engine::Sequence sequence = engine::Tween::NewSequence();
    // Join runs the volume change alongside the cutoff change, so both finish after one
    // FadeDuration, not two.
    sequence.Append(tweenParameter(MusicCutoffParameter, cutoff)).Join(tweenParameter(MusicVolumeParameter, volume));
    sequence.SetTarget(*this);
    _tweenCache.Add(sequence);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::FocusOnObjectHelper)
