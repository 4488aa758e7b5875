/*
 * Looks up the particle system once in OnMade, so that OnEnable only has to start it, or do
 * nothing without one.
 */
#include "framework/effects/ParticleAutoplayer.h"

namespace JX::FromBrel {

void ParticleAutoplayer::Describe(engine::Type<ParticleAutoplayer>&) {}

void ParticleAutoplayer::OnMade() {
    _particleSystem = GetComponent<engine::ParticleSystem>();
}

void ParticleAutoplayer::OnEnable() {
    if (_particleSystem) _particleSystem->Play(true);
}

} // namespace JX::FromBrel

ENGINE_REGISTER(JX::FromBrel::ParticleAutoplayer)
