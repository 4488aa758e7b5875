/*
 * Makes one instance of an effect template and replays its particle systems on request. Play
 * creates the instance on first use, then calls PlayEffect at once or through a delay routine.
 * Later plays reuse that instance, so a template, attach point or reset flag set after its
 * creation does not change it.
 */
#include "framework/effects/EffectController.h"

#include <fmt/format.h>

#include "framework/helpers/RoutineExtensions.h"
#include "framework/kernel/Lg.h"

namespace JX::FromBrel::Core {

void EffectController::Describe(engine::Type<EffectController>& type) {
    type.Field("_fxTemplate", &EffectController::_fxTemplate)
        .Field("_attachPoint", &EffectController::_attachPoint)
        .Field("_playOnAwake", &EffectController::_playOnAwake)
        .Field("_isResetRotation", &EffectController::_isResetRotation)
        .Field("_isResetScale", &EffectController::_isResetScale)
        .Method("Play", &EffectController::Play)
        .Method("CreateEffectInstance", &EffectController::CreateEffectInstance)
        .Method("PlayEffect", &EffectController::PlayEffect);
}

void EffectController::OnMade() {
    if (_playOnAwake) Play(0.0f);
}

void EffectController::Play(float delay) {
    // Done before any wait, so the instance already exists while the delay runs.
    if (!_newEffectInstance) CreateEffectInstance();
    if (delay > 0.0f) {
        _delayRoutine.Stop();
        _delayRoutine = Utils::RoutineExtensions::ExecuteDelay(*this, delay, [this] { PlayEffect(); });
    } else {
        // A delayed play that is still pending is not stopped here and comes due later as well.
        PlayEffect();
    }
}

void EffectController::CreateEffectInstance() {
    // Keeps a repeated call from making a second instance. Without a template nothing is made, and
    // PlayEffect then returns early.
    if (_newEffectInstance || !_fxTemplate) return;
    engine::Entity& instance = engine::Instantiate(*_fxTemplate);
    _newEffectInstance = engine::Ref<engine::Entity>(instance);
    _effectData = instance.GetComponent<EffectData>();
    // The instance is still placed after this error, but PlayEffect does nothing for it.
    if (!_effectData)
        Utils::Lg::LogError(
            fmt::format("{}: the effect template {} has no EffectData", GetEntity().Path(), _fxTemplate.Path()), this);
    engine::Transform& transform = instance.GetTransform();
    // Read before parenting, which may rewrite the local rotation; it is written back at the end
    // unless the rotation is reset.
    engine::Quaternion instantiatedRotation = transform.LocalRotation();
    if (_attachPoint) {
        transform.SetParent(_attachPoint.Get(), true);
        transform.SetLocalPosition(engine::Vector3::Zero());
    } else {
        // Placed once and not parented to this entity, so it does not follow when the entity moves
        // later.
        transform.SetPosition(GetTransform().Position());
    }
    if (_isResetScale) transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalRotation(_isResetRotation ? engine::Quaternion::Identity() : instantiatedRotation);
}

void EffectController::PlayEffect() {
    // Checked when the effect is due, so a delayed play is dropped if the entity is inactive by
    // then.
    if (!GetEntity().ActiveInHierarchy() || !_newEffectInstance || !_effectData) return;
    // Trail renderers listed in the effect data are not touched.
    for (const engine::Ref<engine::ParticleSystem>& fx : _effectData->FxData())
        fx->Play();
}

} // namespace JX::FromBrel::Core

ENGINE_REGISTER(JX::FromBrel::Core::EffectController)
