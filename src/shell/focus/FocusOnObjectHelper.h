#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/helpers/TweenCache.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace engine {
class Entity;
class SpriteRenderer;
} // namespace engine

namespace QVCommon {
struct QVRaycastHit;
}

namespace QV::Brel::Core {
class ISortingProxy;
class ObjectTappable;
} // namespace QV::Brel::Core

namespace JX::Shell {

/// Dims the scene behind the object the player works on and muffles the music; a tap on the dimmed background
/// cancels the focus. The object can be lifted above the dimming.
class FocusOnObjectHelper
    : public FromBrel::Utils::SingleBehaviour<
          FocusOnObjectHelper, FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<FocusOnObjectHelper>> {
public:
    static void Describe(engine::Type<FocusOnObjectHelper>& type);

    static constexpr std::string_view ClassName = "FocusOnObjectHelper";
    static constexpr int MaskOrder = 100;
    static constexpr float FadeDuration = 0.3f;
    static constexpr std::string_view MusicCutoffParameter = "Music_Fx_LowPass_CutoffFreq";
    static constexpr std::string_view MusicVolumeParameter = "Music_Fx_Volume";
    static constexpr float FocusedCutoff = 350.0f;
    static constexpr float FocusedVolume = -6.0f;
    static constexpr float NormalCutoff = 5000.0f;
    static constexpr float NormalVolume = 0.0f;

    // Replaces the cancel callback of any earlier focus.
    engine::Event<> OnCanceled;

    void Focus(QV::Brel::Core::ISortingProxy* focusObject, std::function<void()> onCancel, bool toTopLayer);
    void CancelFocus();

    bool IsOn() const { return _isOn; }
    void Setup(engine::Ref<QV::Brel::Core::ObjectTappable> tappable, engine::Ref<engine::SpriteRenderer> background,
               engine::Ref<engine::Entity> holder);

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    void OnTouchAndReleaseHandler(QVCommon::QVRaycastHit hit);
    void ResetFocusParameters();
    // Null when the object was an engine object that is gone.
    QV::Brel::Core::ISortingProxy* FocusObject() const;
    void FadeBackground(float alpha, std::function<void()> onComplete);
    void TweenMusic(float cutoff, float volume);

    engine::Ref<QV::Brel::Core::ObjectTappable> _objectTappable;
    engine::Ref<engine::SpriteRenderer> _bg;
    engine::Ref<engine::Entity> _goHolder;
    float _fadeOutAlpha = 0.5f;
    QV::Brel::Core::ISortingProxy* _focusObject = nullptr;
    // The focused object's own id when it is an engine object, so that one destroyed meanwhile is not touched.
    engine::ObjectId _focusObjectId;
    bool _focusObjectIsEngineObject = false;
    int _layerBackup = 0;
    int _orderBackup = 0;
    bool _isOn = false;
    bool _toTopLayer = false;
    Common::TweenCache _tweenCache;
};

} // namespace JX::Shell
