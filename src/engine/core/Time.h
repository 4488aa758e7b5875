#pragma once

namespace engine {

/// The frame clock. Game time is scaled and stops while paused; real time counts everything, suspend too.
class Time {
public:
    // Seconds of this frame, scaled; above 0 from the first frame on.
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static float FixedDeltaTime() { return _fixedDeltaTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled seconds since start, at the beginning of this frame.
    static double GameTime() { return _gameTime; }
    static double UnscaledTime() { return _unscaledTime; }
    // Seconds since the process started, read from the host's clock now.
    static double RealTime();
    static long FrameCount() { return _frameCount; }
    // 0: as fast as the host goes.
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    // A frame longer than this counts as this long for game time.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

private:
    friend class Runtime;
    static inline float _deltaTime = 0.0f;
    static inline float _unscaledDeltaTime = 0.0f;
    static inline float _fixedDeltaTime = 0.02f;
    static inline float _timeScale = 1.0f;
    static inline double _gameTime = 0.0;
    static inline double _unscaledTime = 0.0;
    static inline long _frameCount = 0;
    static inline int _targetFrameRate = 60;
};

} // namespace engine
