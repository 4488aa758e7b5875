/*
 * Offers Play and Stop by name and forwards them to the EffectController that OnMade looks up on
 * the same entity; without one, both calls do nothing.
 */
#include "shell/focus/VsEffectController.h"

#include "items/effects/EffectController.h"

namespace JX::Shell {

void VsEffectController::Describe(engine::Type<VsEffectController>& type) {
    type.Method("Play", &VsEffectController::Play).Method("Stop", &VsEffectController::Stop);
}

void VsEffectController::OnMade() {
    _effectController = GetComponent<QV::Brel::Core::EffectController>();
}

void VsEffectController::Play(float delay) {
    if (_effectController) _effectController->Play(delay);
}

void VsEffectController::Stop() {
    if (_effectController) _effectController->Stop();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::VsEffectController)
