#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/vector/VectorSprite.h"
#include "framework/scene_services/BindableEvent.h"

namespace QV::Brel::Core {

/// How a frame animation goes on at the end of a run.
enum class AnimationWrapMode { Once = 0, Loop = 1, PingPong = 2 };
constexpr auto Describe(AnimationWrapMode) {
    using E = engine::EnumName<AnimationWrapMode>;
    return std::array{E{AnimationWrapMode::Once, "Once"}, E{AnimationWrapMode::Loop, "Loop"},
                      E{AnimationWrapMode::PingPong, "PingPong"}};
}

/// A flip book of vector pictures on a scene object or a UI element: it shows its frames one after another at a
/// standard or its own rate, once, looping or back and forth, forwards or backwards.
class BrelSVGFrameAnimationPlayer : public engine::Component {
public:
    static void Describe(engine::Type<BrelSVGFrameAnimationPlayer>& type);

    using Frame = engine::Asset<engine::VectorSprite>;

    static constexpr float StandardFps = 18.0f;

    /// Raised for code and for content's wired calls.
    struct PlayerEvent : JX::FromBrel::Game::BindableEvent<> {
        static void Describe(engine::Type<PlayerEvent>& type);
    };

    /// Shows a picture on whichever display the object carries: its UI image, else its scene renderer.
    class VectorGraphicsProxy {
    public:
        explicit VectorGraphicsProxy(const engine::Component& owner);
        // The resource path of the picture shown now; empty for none.
        std::string ShownPath() const;
        void Show(const Frame& frame);

    private:
        engine::Ref<engine::Image> _image;
        engine::Ref<engine::VectorSpriteRenderer> _renderer;
    };

    const std::vector<Frame>& Frames() const { return _frames; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }
    // True plays forwards.
    bool Direction() const { return _direction; }
    void SetDirection(bool forwards) { _direction = forwards; }
    int CurrentFrame() const { return _currentFrame; }
    bool IsPlaying() const { return _isPlaying; }

    void Play();
    // Stops advancing and keeps the progress; no event.
    void Pause();
    // Back to the start of the run, not playing; a pending delayed play is dropped.
    void Stop();
    void Restart();
    // Restarts only near the start of a run or past the given normalised progress.
    void Restart(float canRestartProgress);
    // Stops, then plays after `delayTime` seconds of game time, at once for no delay.
    void DelayRestart(float delayTime);

    // Seconds of one run, worked out from the frames and the rate the first time it is asked.
    float Duration();
    float NormalizedProgress();

    void UpdateFrame(int index);
    void NextFrame();
    void PreviousFrame();
    // Shows the last picture without touching the progress, the index or the events.
    void LastFrame();
    void ResetFrame();
    // Takes the index of the picture shown now, 0 when it is none of the frames.
    void ResetIndex();
    void UpdateAssets(std::vector<Frame> frames);
    void UpdateAssets(std::vector<Frame> frames, int fps);

    AnimationWrapMode WrapMode = AnimationWrapMode::Once;
    bool PlayOnAwake = true;
    // Extra runs for Loop and PingPong; below 0 for ever.
    int Loops = -1;
    // On completion go back to the start.
    bool Rewind = false;
    // Seconds into the run, 0 to Duration.
    float Progress = 0.0f;

    PlayerEvent OnPlay;
    PlayerEvent OnStop;
    engine::Event<BrelSVGFrameAnimationPlayer&, int> OnFrameChange;
    engine::Event<BrelSVGFrameAnimationPlayer&> OnComplete;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    VectorGraphicsProxy& Proxy();
    // Shows the frame that the progress falls on.
    void UpdateMesh();
    void AnimationEnded();
    void Finish();
    void ShowIndex(int index);

    std::vector<Frame> _frames;
    bool _useStandardFPS = true;
    float _fps = 1.0f;
    float _delayPlayTime = -1.0f;
    float _timeScale = 1.0f;
    bool _direction = true;
    int _currentFrame = 0;
    float _duration = -1.0f;
    int _currentLoop = 0;
    bool _isPlaying = false;
    std::optional<VectorGraphicsProxy> _proxyInstance;
    bool _isUpdateMeshOnEnable = true;
    engine::RoutineHandle _currentInvoke;
};

} // namespace QV::Brel::Core
