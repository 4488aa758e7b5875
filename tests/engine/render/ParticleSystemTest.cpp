/*
 * Runs particle systems and trails through whole runtime frames and checks both their state and
 * the pixels they leave. SetUp builds a camera that renders into the fixture's target and installs
 * a draw system; each test then creates emitters, advances time with Frames and reads counts or
 * pixels. Time moves only through Frames, so every expected count follows from the number of steps
 * times their length.
 */
#include "RenderFixture.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace test {
namespace {

using namespace engine;

/// Particles and trails drawn by the frame's draw system; one world unit is one pixel, the origin the centre.
class ParticleSystemTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Runtime::Reset();
        Entity& eye = Entity::Create("Camera");
        eye.GetTransform().SetPosition({0, 0, -10});
        auto& camera = eye.AddComponent<Camera>();
        // The orthographic size is half the view's height: 32 units up and 32 down over 64 pixels
        // make one unit one pixel.
        camera.SetOrthographicSize(Size / 2.0f);
        camera.SetBackgroundColor(Color::Black());
        // The fixture's unique_ptr owns the target, so this shared_ptr gets a deleter that does
        // nothing; an ordinary one would free the target twice.
        camera.SetTargetTexture(std::shared_ptr<RenderTexture>(target.get(), [](RenderTexture*) {}));
        system = std::make_unique<DrawSystem>(*device, [] { return std::pair(Size, Size); });
        system->Install();
    }
    void TearDown() override {
        // The draw system was built on the fixture's device, so it goes here, while the device is
        // still alive.
        system.reset();
        Runtime::Reset();
    }

    // A still burst of `count` red squares, 8 pixels wide, living `lifetime` seconds.
    static ParticleSystem& Burst(const char* name, Vector3 at, int count, float lifetime, Entity* parent = nullptr) {
        Entity& entity = Entity::Create(name, parent);
        entity.GetTransform().SetPosition(at);
        auto& particles = entity.AddComponent<ParticleSystem>();
        particles.SetBurstCount(count);
        particles.SetStartSpeed(0.0f);
        particles.SetStartSize(8.0f);
        particles.SetStartLifetime(lifetime);
        particles.SetColors({1, 0, 0}, {1, 0, 0});
        return particles;
    }
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            Runtime::Frame(seconds);
    }

    std::unique_ptr<DrawSystem> system;
};

TEST_F(ParticleSystemTest, ABurstDrawsWhereItIsAndVanishesWhenItsParticlesDie) {
    ParticleSystem& burst = Burst("burst", {-16, 0, 0}, 1, 0.25f);
    burst.SetDuration(0.2f);
    Frames(1);
    EXPECT_EQ(At(16, 32), Black); // nothing until it plays
    burst.Play();
    Frames(1);
    EXPECT_EQ(burst.ParticleCount(), 1);
    EXPECT_EQ(At(16, 32), Red);
    EXPECT_EQ(At(48, 32), Black);
    // That makes 0.3 s since Play, past both the 0.25 s lifetime and the 0.2 s duration, so no
    // particle is left and none is still to come.
    Frames(2);
    EXPECT_EQ(burst.ParticleCount(), 0);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_EQ(At(16, 32), Black);
}

TEST_F(ParticleSystemTest, ParticlesMoveWithTheirSpeedAndGravity) {
    ParticleSystem& burst = Burst("burst", {0, 0, 0}, 1, 10.0f);
    burst.SetGravity({0, -20, 0});
    burst.Play();
    Frames(5);
    Particle particle = burst.Particles()[0];
    // Euler steps of 0.1 s: the velocity grows first, then moves the particle.
    EXPECT_NEAR(particle.Velocity.y, -10.0f, 1e-4f);
    // The sum is 3.0. Moving the particle before updating its velocity would give 0 + 0.2 + 0.4 +
    // 0.6 + 0.8 = 2.0 instead.
    EXPECT_NEAR(particle.Position.y, -(0.2f + 0.4f + 0.6f + 0.8f + 1.0f), 1e-3f);
}

TEST_F(ParticleSystemTest, RateEmitsOverTheDurationAndALoopBurstsAgain) {
    // With a lifetime of 100 s nothing dies during the test, so the particle count equals the
    // number emitted so far.
    ParticleSystem& steady = Burst("steady", {0, 0, 0}, 0, 100.0f);
    steady.SetRateOverTime(10.0f);
    steady.SetDuration(1.0f);
    steady.Play();
    Frames(20);
    EXPECT_EQ(steady.ParticleCount(), 10); // ten a second, for one second only
    EXPECT_FALSE(steady.IsPlaying());

    ParticleSystem& looping = Burst("looping", {0, 0, 0}, 2, 100.0f);
    looping.SetDuration(0.5f);
    looping.SetLooping(true);
    looping.Play();
    // Bursts of two fall at 0, 0.5 and 1.0 s, six particles in all. The eleventh frame carries the
    // clock clear of 1.0 s, which ten summed steps of 0.1 may just miss.
    Frames(11); // 1.1 s: the start and two loops
    EXPECT_EQ(looping.ParticleCount(), 6);
    looping.Play(); // already playing: no new cycle
    EXPECT_EQ(looping.ParticleCount(), 6);
    looping.Stop(true, true);
    EXPECT_EQ(looping.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SubEmittersFireWhereParticlesAreBornAndDie) {
    ParticleSystem& shell = Burst("shell", {-16, 0, 0}, 2, 0.25f);
    ParticleSystem& sparks = Burst("sparks", {0, 0, 0}, 0, 0.25f, &shell.GetEntity());
    sparks.SetColors({0, 1, 0}, {0, 1, 0});
    ParticleSystem& trail = Burst("trail", {0, 0, 0}, 0, 10.0f, &shell.GetEntity());
    shell.SubEmitters().push_back({Ref<ParticleSystem>(sparks), SubEmitterTrigger::Death, 3});
    shell.SubEmitters().push_back({Ref<ParticleSystem>(trail), SubEmitterTrigger::Birth, 1});
    shell.Play(false);
    // No frame has run yet: the burst happens inside Play, and each of the two births fires the
    // sub-emitter once.
    EXPECT_EQ(trail.ParticleCount(), 2);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    Frames(3);
    EXPECT_EQ(shell.ParticleCount(), 0);
    // Both shells die in the third frame and give three sparks each. The sparks are new in that
    // frame, so their own 0.25 s lifetime has barely begun.
    EXPECT_EQ(sparks.ParticleCount(), 6);
    for (const Particle& spark : sparks.Particles())
        EXPECT_FLOAT_EQ(spark.Position.x, -16.0f);
    // Its red particles were born at the same spot and live 10 s, so they have to go before the
    // green sparks can be read there.
    trail.SetEnabled(false);
    // A short step redraws the scene without ageing the sparks past their lifetime.
    Frames(1, 0.01);
    EXPECT_EQ(At(16, 32), Green);
}

TEST_F(ParticleSystemTest, ATrailLeavesALineBehindItsEntityThatFadesAway) {
    Entity& comet = Entity::Create("comet");
    comet.GetTransform().SetPosition({-24, 0, 0});
    auto& trail = comet.AddComponent<TrailRenderer>();
    trail.SetTrailTime(0.5f);
    trail.SetWidths(6, 6);
    trail.SetColors({0, 0, 1}, {0, 0, 1});
    for (float x : {-24.0f, -12.0f, 0.0f, 12.0f}) {
        comet.GetTransform().SetPosition({x, 0, 0});
        Frames(1);
    }
    // The four points were laid within 0.4 s, inside the trail time of 0.5 s, so none has expired
    // yet.
    EXPECT_EQ(trail.PositionCount(), 4);
    EXPECT_EQ(At(20, 32), Blue);
    EXPECT_EQ(At(32, 48), Black);
    Frames(6); // standing still: the old points age out
    EXPECT_LE(trail.PositionCount(), 1);
    EXPECT_EQ(At(20, 32), Black);
}

} // namespace
} // namespace test
