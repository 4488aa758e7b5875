#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

class ParticleSystem;

/// When a sub-emitter fires: as a particle is born, or as it dies.
enum class SubEmitterTrigger { Birth, Death };

constexpr auto Describe(SubEmitterTrigger) {
    return std::array{EnumName<SubEmitterTrigger>{SubEmitterTrigger::Birth, "Birth"},
                      EnumName<SubEmitterTrigger>{SubEmitterTrigger::Death, "Death"}};
}

/// Another system that emits `Count` particles where one of this system's particles is born or dies.
struct SubEmitter {
    static void Describe(Type<SubEmitter>& type);
    Ref<ParticleSystem> System;
    SubEmitterTrigger Trigger = SubEmitterTrigger::Death;
    int Count = 1;
};

/// One live particle, in world space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float Age = 0.0f;
    float Lifetime = 1.0f;
};

/// Square particles in world space, emitted in the xy plane from the entity's position: a burst at each start of
/// its cycle and a steady rate while it plays. Colour runs from start to end over a particle's life; sub-emitters
/// fire at births and deaths. With a sprite, each particle shows it, `_startSize` wide at the sprite's aspect.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    // Starts a cycle unless one runs already; with children, every system below this entity does too.
    void Play(bool withChildren = true);
    // Stops emitting; live particles run out their lives unless cleared.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return _playing; }
    // Playing, or particles left.
    bool IsAlive() const { return _playing || !_particles.empty(); }

    void Emit(int count);
    // Particles born at a world position, as a sub-emitter emits them.
    void EmitAt(Vector3 position, int count);

    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> Particles() const { return _particles; }
    // Seconds into the current cycle.
    float CycleTime() const { return _time; }

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    void SetStartSpeed(float speed) { _startSpeed = speed; }
    void SetStartSize(float size) { _startSize = size; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    // The colour particles are born with; those alive already change too, as colour is read over their life.
    Color StartColor() const { return _startColor; }
    void SetStartColor(Color color) { _startColor = color; }
    void SetGravity(Vector3 gravity) { _gravity = gravity; }
    void SetRateOverTime(float perSecond) { _rateOverTime = perSecond; }
    void SetBurstCount(int count) { _burstCount = count; }
    void SetMaxParticles(int count) { _maxParticles = count; }
    void SetShapeRadius(float radius) { _shapeRadius = radius; }
    std::vector<SubEmitter>& SubEmitters() { return _subEmitters; }
    const Asset<SpriteAsset>& GetSprite() const { return _sprite; }
    // An empty asset draws plain squares again.
    void SetSprite(Asset<SpriteAsset> sprite) { _sprite = std::move(sprite); }

    void Prepare(float pixelsPerUnit) override;
    void Collect(DrawList& list, uint32_t group) const override;

protected:
    void OnMade() override;
    void OnUpdate() override;

private:
    void Simulate(float deltaTime);
    void Spawn(Vector3 origin);
    void FireSubEmitters(SubEmitterTrigger trigger, Vector3 position) const;

    float _duration = 1.0f;
    bool _looping = false;
    bool _playOnAwake = false;
    float _startLifetime = 1.0f;
    float _startSpeed = 1.0f;
    float _startSize = 0.1f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    Vector3 _gravity;
    float _rateOverTime = 0.0f;
    int _burstCount = 10;
    int _maxParticles = 1000;
    float _shapeRadius = 0.0f;
    std::vector<SubEmitter> _subEmitters;
    Asset<SpriteAsset> _sprite;

    std::vector<Particle> _particles;
    bool _playing = false;
    float _time = 0.0f;
    // Fractions of a particle owed by the rate, carried to the next frame.
    float _emitCarry = 0.0f;
};

} // namespace engine
