/*
 * Keeps a list of live particles, moves and ages them in each update, and turns them into quads
 * when a draw list is collected. Births from bursts, from the steady rate and from other systems
 * all go through Spawn, which holds the cap and fires the Birth sub-emitters; Simulate removes the
 * dead and fires the Death ones. Sub-emitters reach another system through EmitAt, whether or not
 * that system is playing.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Type.h"

namespace engine {

void SubEmitter::Describe(Type<SubEmitter>& type) {
    type.Field("system", &SubEmitter::System).Field("trigger", &SubEmitter::Trigger).Field("count", &SubEmitter::Count);
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("_duration", &ParticleSystem::_duration)
        .Field("_looping", &ParticleSystem::_looping)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_startLifetime", &ParticleSystem::_startLifetime)
        .Field("_startSpeed", &ParticleSystem::_startSpeed)
        .Field("_startSize", &ParticleSystem::_startSize)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Field("_endColor", &ParticleSystem::_endColor)
        .Field("_gravity", &ParticleSystem::_gravity)
        .Field("_rateOverTime", &ParticleSystem::_rateOverTime)
        .Field("_burstCount", &ParticleSystem::_burstCount)
        .Field("_maxParticles", &ParticleSystem::_maxParticles)
        .Field("_shapeRadius", &ParticleSystem::_shapeRadius)
        .Field("_subEmitters", &ParticleSystem::_subEmitters)
        .Field("_sprite", &ParticleSystem::_sprite);
}

void ParticleSystem::OnMade() {
    if (_playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Passing false keeps each system found from walking its own subtree again.
        for (const Ref<ParticleSystem>& system : GetEntity().GetComponentsInChildren<ParticleSystem>(true))
            system->Play(false);
        return;
    }
    if (_playing) return;
    _playing = true;
    _time = 0.0f;
    _emitCarry = 0.0f;
    Emit(_burstCount);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    if (withChildren) {
        for (const Ref<ParticleSystem>& system : GetEntity().GetComponentsInChildren<ParticleSystem>(true))
            system->Stop(false, clear);
        return;
    }
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        for (const Ref<ParticleSystem>& system : GetEntity().GetComponentsInChildren<ParticleSystem>(true))
            system->Clear(false);
        return;
    }
    // Particles cleared here fire no Death sub-emitters; only those that Simulate ages out do.
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i)
        Spawn(origin);
}

void ParticleSystem::EmitAt(Vector3 position, int count) {
    for (int i = 0; i < count; ++i)
        Spawn(position);
}

void ParticleSystem::Spawn(Vector3 origin) {
    // Births past the cap are dropped and fire no sub-emitter.
    if (static_cast<int>(_particles.size()) >= _maxParticles) return;
    float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    Vector3 direction{std::cos(angle), std::sin(angle), 0.0f};
    // Uniform over the disc, not crowded at its centre.
    float radius = _shapeRadius * std::sqrt(Random::Value());
    Particle particle;
    // With _shapeRadius 2 and a random value of 0.25, the particle starts 2 * 0.5 = 1 unit out.
    particle.Position = origin + direction * radius;
    particle.Velocity = direction * _startSpeed;
    particle.Lifetime = _startLifetime;
    _particles.push_back(particle);
    // Reads the local copy, since a chain of sub-emitters may lead back here and grow _particles.
    FireSubEmitters(SubEmitterTrigger::Birth, particle.Position);
}

void ParticleSystem::FireSubEmitters(SubEmitterTrigger trigger, Vector3 position) const {
    for (const SubEmitter& sub : _subEmitters)
        if (sub.Trigger == trigger && sub.System && sub.System.Get() != this) sub.System->EmitAt(position, sub.Count);
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Simulate(float deltaTime) {
    // Ages first, so that a particle born this frame lives its whole lifetime.
    std::vector<Vector3> deaths;
    // Deaths are gathered here and fired after the sweep: a sub-emitter chain leading back to this
    // system would add to _particles while erase_if walks it. A dying particle is not moved, so it
    // dies where the last step left it.
    std::erase_if(_particles, [&](Particle& particle) {
        particle.Age += deltaTime;
        if (particle.Age >= particle.Lifetime) {
            deaths.push_back(particle.Position);
            return true;
        }
        particle.Velocity = particle.Velocity + _gravity * deltaTime;
        particle.Position = particle.Position + particle.Velocity * deltaTime;
        return false;
    });
    for (Vector3 position : deaths)
        FireSubEmitters(SubEmitterTrigger::Death, position);
    if (!_playing) return;

    float emitting = deltaTime;
    _time += deltaTime;
    if (_time >= _duration) {
        // With a duration of 1, a step from 0.95 to 1.05 wraps to 0.05 and bursts once; a step
        // spanning several cycles also bursts once. A duration of zero or less ends the run
        // instead, which keeps fmod from a zero divisor.
        if (_looping && _duration > 0.0f) {
            _time = std::fmod(_time, _duration);
            Emit(_burstCount);
        } else {
            // Only the time up to the end emits: in that same step, 0.1 - 0.05 = 0.05. A duration
            // shortened in mid-run can make this negative, hence the clamp below.
            emitting -= _time - _duration;
            _playing = false;
        }
    }
    _emitCarry += _rateOverTime * std::max(emitting, 0.0f);
    // Frame times summed in floats fall a hair short of whole particles; a small tolerance keeps the count.
    int owed = static_cast<int>(std::floor(_emitCarry + 1e-4f));
    // At 25 per second and steps of 0.1, the first 2.5 gives 2 and carries 0.5, so the next gives
    // 3.
    _emitCarry -= static_cast<float>(owed);
    Emit(owed);
}

void ParticleSystem::Prepare(float) {
    if (_sprite) _sprite->Get();
}

void ParticleSystem::Collect(DrawList& list, uint32_t group) const {
    std::optional<Sprite> picture;
    if (_sprite) {
        picture = _sprite->Get();
        // A picture not drawn yet shows nothing rather than a square in its place.
        if (!picture || !picture->Page) return;
    }
    DrawState state = State(picture ? picture->Page.get() : nullptr, group);
    float width = _startSize;
    float height = _startSize;
    // An area of 200 by 100 at size 0.1 gives a quad of 0.1 by 0.05; without a width it stays
    // square.
    if (picture && picture->Area.width > 0.0f) height = _startSize * picture->Area.height / picture->Area.width;
    const Rect area{-width * 0.5f, -height * 0.5f, width, height};
    const Rect uv = picture ? picture->Uv : Rect{0, 0, 1, 1};
    for (const Particle& particle : _particles) {
        // A zero lifetime takes the end colour rather than dividing by zero.
        float t = particle.Lifetime > 0.0f ? particle.Age / particle.Lifetime : 1.0f;
        Color tint = Color::Lerp(_startColor, _endColor, t) * GetColor();
        list.AddQuad(Matrix4x4::Translate(particle.Position), area, uv, tint, state);
    }
}

} // namespace engine

ENGINE_REGISTER(engine::SubEmitter)
ENGINE_REGISTER(engine::ParticleSystem)
