#pragma once

#include "engine/assets/Template.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "framework/effects/EffectData.h"

namespace JX::FromBrel::Core {

/// Plays a particle effect made once from a template, at an attach point or at its own place, now or after a delay
/// of game time. A new delayed play replaces a pending one.
class EffectController : public engine::Component {
public:
    static void Describe(engine::Type<EffectController>& type);

    // Seconds of game time; 0 or less plays at once.
    void Play(float delay);
    void CreateEffectInstance();
    // Nothing while this entity is inactive or there is no instance.
    void PlayEffect();

    engine::Ref<engine::Entity> EffectInstance() const { return _newEffectInstance; }

    void SetTemplate(engine::Asset<engine::Template> fxTemplate) { _fxTemplate = std::move(fxTemplate); }
    void SetAttachPoint(engine::Ref<engine::Transform> attachPoint) { _attachPoint = attachPoint; }
    void SetResetRotation(bool reset) { _isResetRotation = reset; }
    void SetResetScale(bool reset) { _isResetScale = reset; }

private:
    void OnMade() override;

    engine::Asset<engine::Template> _fxTemplate;
    engine::Ref<engine::Transform> _attachPoint;
    bool _playOnAwake = false;
    bool _isResetRotation = true;
    bool _isResetScale = true;
    engine::Ref<engine::Entity> _newEffectInstance;
    engine::RoutineHandle _delayRoutine;
    engine::Ref<EffectData> _effectData;
};

} // namespace JX::FromBrel::Core
