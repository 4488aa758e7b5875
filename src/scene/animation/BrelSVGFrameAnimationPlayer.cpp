/*
 * Steps a time position through a run on each late update and turns it into a picture. While
 * playing, Progress moves by the scaled frame time, the end of a run goes to the wrap mode to
 * repeat, turn round or finish, and the result is wrapped or clamped and mapped to a frame.
 * Stepping by hand works the other way: it picks an index and sets Progress to the middle of that
 * frame's share, so both routes agree on the picture. The run length is cached until the frames
 * are replaced.
 */
#include "scene/animation/BrelSVGFrameAnimationPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/helpers/RoutineExtensions.h"

namespace QV::Brel::Core {

using JX::FromBrel::Utils::RoutineExtensions;

void BrelSVGFrameAnimationPlayer::PlayerEvent::Describe(engine::Type<PlayerEvent>& type) {
    type.Field("calls", &PlayerEvent::Calls);
}

// Restart is overloaded, so the cast picks the version without arguments; the bare address would
// be ambiguous.
void BrelSVGFrameAnimationPlayer::Describe(engine::Type<BrelSVGFrameAnimationPlayer>& type) {
    type.Field("_frames", &BrelSVGFrameAnimationPlayer::_frames)
        .Field("_useStandardFPS", &BrelSVGFrameAnimationPlayer::_useStandardFPS)
        .Field("_fps", &BrelSVGFrameAnimationPlayer::_fps)
        .Field("WrapMode", &BrelSVGFrameAnimationPlayer::WrapMode)
        .Field("PlayOnAwake", &BrelSVGFrameAnimationPlayer::PlayOnAwake)
        .Field("_delayPlayTime", &BrelSVGFrameAnimationPlayer::_delayPlayTime)
        .Field("_timeScale", &BrelSVGFrameAnimationPlayer::_timeScale)
        .Field("_direction", &BrelSVGFrameAnimationPlayer::_direction)
        .Field("Loops", &BrelSVGFrameAnimationPlayer::Loops)
        .Field("Rewind", &BrelSVGFrameAnimationPlayer::Rewind)
        .Field("Progress", &BrelSVGFrameAnimationPlayer::Progress)
        .Field("_isUpdateMeshOnEnable", &BrelSVGFrameAnimationPlayer::_isUpdateMeshOnEnable)
        .Field("OnPlay", &BrelSVGFrameAnimationPlayer::OnPlay)
        .Field("OnStop", &BrelSVGFrameAnimationPlayer::OnStop)
        .Method("Play", &BrelSVGFrameAnimationPlayer::Play)
        .Method("Pause", &BrelSVGFrameAnimationPlayer::Pause)
        .Method("Stop", &BrelSVGFrameAnimationPlayer::Stop)
        .Method("Restart", static_cast<void (BrelSVGFrameAnimationPlayer::*)()>(&BrelSVGFrameAnimationPlayer::Restart))
        .Method("DelayRestart", &BrelSVGFrameAnimationPlayer::DelayRestart)
        .Method("UpdateFrame", &BrelSVGFrameAnimationPlayer::UpdateFrame)
        .Method("NextFrame", &BrelSVGFrameAnimationPlayer::NextFrame)
        .Method("PreviousFrame", &BrelSVGFrameAnimationPlayer::PreviousFrame)
        .Method("LastFrame", &BrelSVGFrameAnimationPlayer::LastFrame)
        .Method("ResetFrame", &BrelSVGFrameAnimationPlayer::ResetFrame)
        .Method("ResetIndex", &BrelSVGFrameAnimationPlayer::ResetIndex);
}

BrelSVGFrameAnimationPlayer::VectorGraphicsProxy::VectorGraphicsProxy(const engine::Component& owner)
    : _image(owner.GetComponent<engine::Image>()), _renderer(owner.GetComponent<engine::VectorSpriteRenderer>()) {}

// Asks the image before the renderer, the same order as Show, so a comparison reads the display
// that Show would write.
std::string BrelSVGFrameAnimationPlayer::VectorGraphicsProxy::ShownPath() const {
    if (_image) return _image->Sprite();
    if (_renderer) return _renderer->GetSprite().Path();
    return {};
}

void BrelSVGFrameAnimationPlayer::VectorGraphicsProxy::Show(const Frame& frame) {
    if (_image)
        _image->SetSprite(frame.Path());
    else if (_renderer)
        _renderer->SetSprite(frame);
}

BrelSVGFrameAnimationPlayer::VectorGraphicsProxy& BrelSVGFrameAnimationPlayer::Proxy() {
    // The display is looked up on first use and kept, so an image or renderer added to the object
    // later is not picked up.
    if (!_proxyInstance) _proxyInstance.emplace(*this);
    return *_proxyInstance;
}

void BrelSVGFrameAnimationPlayer::OnStart() {
    if (!PlayOnAwake) return;
    if (_delayPlayTime > 0.0f)
        _currentInvoke = RoutineExtensions::ExecuteDelay(*this, _delayPlayTime, [this] { Play(); });
    else
        Play();
}

void BrelSVGFrameAnimationPlayer::OnEnable() {
    if (_isUpdateMeshOnEnable) UpdateMesh();
}

float BrelSVGFrameAnimationPlayer::Duration() {
    // A negative value marks the cache as empty. For example, 36 frames at the standard 18 a
    // second give 2 seconds.
    if (_duration < 0.0f) _duration = static_cast<float>(_frames.size()) / (_useStandardFPS ? StandardFps : _fps);
    return _duration;
}

float BrelSVGFrameAnimationPlayer::NormalizedProgress() {
    float duration = Duration();
    // A run of no length, as with no frames, counts as progress 0 instead of dividing by zero.
    if (std::fabs(duration) < engine::Mathf::Epsilon) return 0.0f;
    return engine::Mathf::Clamp01(Progress / duration);
}

void BrelSVGFrameAnimationPlayer::Play() {
    bool wasPlaying = _isPlaying;
    _isPlaying = true;
    // Marks the change from idle to playing, so a second Play raises nothing. The flag is already
    // set, so a listener sees the player running.
    if (!wasPlaying) OnPlay.Invoke();
}

void BrelSVGFrameAnimationPlayer::Pause() {
    _isPlaying = false;
}

void BrelSVGFrameAnimationPlayer::Stop() {
    _currentLoop = 0;
    // A backwards run starts at its far end, so there the start is the full duration.
    Progress = _direction ? 0.0f : Duration();
    _currentInvoke.Stop();
    bool wasPlaying = _isPlaying;
    _isPlaying = false;
    if (wasPlaying) OnStop.Invoke();
}

void BrelSVGFrameAnimationPlayer::Restart() {
    Stop();
    Play();
}

void BrelSVGFrameAnimationPlayer::Restart(float canRestartProgress) {
    float progress = NormalizedProgress();
    // The threshold is on the progress itself, so its side depends on the direction. With 0.3, a
    // forwards run restarts above 0.3 or below 0.05, a backwards one below 0.3 or above 0.95.
    bool allowed = _direction ? progress > canRestartProgress || progress < 0.05f
                              : progress < canRestartProgress || progress > 0.95f;
    if (allowed) Restart();
}

void BrelSVGFrameAnimationPlayer::DelayRestart(float delayTime) {
    Stop();
    if (delayTime > 0.0f)
        _currentInvoke = RoutineExtensions::ExecuteDelay(*this, delayTime, [this] { Play(); });
    else
        Play();
}

void BrelSVGFrameAnimationPlayer::OnLateUpdate() {
    if (!_isPlaying) return;
    float duration = Duration();
    float step = engine::Time::DeltaTime() * _timeScale;
    bool ended = false;
    if (_direction && Progress >= 0.0f) {
        Progress += step;
        ended = Progress >= duration;
    } else if (!_direction && Progress <= duration) {
        Progress -= step;
        ended = Progress <= 0.0f;
    }
    // Must come before the wrapping, because it may clear _isPlaying or rewind Progress, and the
    // choice between wrapping and clamping below depends on that.
    if (ended) AnimationEnded();

    // Wrapping keeps the overshoot: in a 2 second run 2.03 becomes 0.03, and backwards -0.03
    // becomes 1.97.
    if (WrapMode == AnimationWrapMode::Loop && _isPlaying) {
        // Without frames a run lasts no time, and the wrap would divide nothing by nothing.
        if (duration == 0.0f)
            Progress = 0.0f;
        else
            Progress = std::clamp(Progress - duration * std::floor(Progress / duration), 0.0f, duration);
    } else {
        // A finished loop stays on its end frame instead of wrapping round to the start.
        Progress = std::clamp(Progress, 0.0f, std::max(duration, 0.0f));
    }
    UpdateMesh();
}

void BrelSVGFrameAnimationPlayer::AnimationEnded() {
    // Loops counts the runs after the first. With 2, the first and second endings go on and the
    // third finishes.
    bool another = Loops < 0 || _currentLoop < Loops;
    switch (WrapMode) {
    case AnimationWrapMode::PingPong:
        if (!another) return Finish();
        ++_currentLoop;
        // Each turn uses up one loop, so Loops at 1 gives one run out and one run back.
        _direction = !_direction;
        return;
    case AnimationWrapMode::Loop:
        if (!another) return Finish();
        ++_currentLoop;
        return;
    case AnimationWrapMode::Once: return Finish();
    }
}

void BrelSVGFrameAnimationPlayer::Finish() {
    if (Rewind) {
        // The player still counts as playing here, so Stop raises OnStop; both branches therefore
        // raise it before OnComplete.
        Stop();
    } else {
        if (WrapMode != AnimationWrapMode::Once) _currentLoop = Loops;
        _isPlaying = false;
        OnStop.Invoke();
    }
    OnComplete.Raise(*this);
}

void BrelSVGFrameAnimationPlayer::UpdateMesh() {
    if (_frames.empty()) return;
    int count = static_cast<int>(_frames.size());
    // Every frame owns an equal share of the run, and the half centres the rounding on it. With 4
    // frames, progress 0.3 gives 0.7 and so frame 1; the two ends give -0.5 and 3.5, which the
    // clamp holds within 0 to 3.
    float at = NormalizedProgress() * static_cast<float>(count) - 0.5f;
    int index = std::clamp(engine::Mathf::RoundToInt(at), 0, count - 1);
    const Frame& frame = _frames[static_cast<size_t>(index)];
    // Compares with the display and not with the last index, so a picture put there by LastFrame
    // is replaced, while one already showing is not set again.
    if (Proxy().ShownPath() != frame.Path()) Proxy().Show(frame);
    if (index != _currentFrame) {
        _currentFrame = index;
        OnFrameChange.Raise(*this, index);
    }
}

void BrelSVGFrameAnimationPlayer::UpdateFrame(int index) {
    int count = static_cast<int>(_frames.size());
    if (index < 0 || index >= count) return;
    // The middle of the share maps back to the same index: frame 1 of 4 lies at 0.375 of the run,
    // and 0.375 * 4 - 0.5 is 1.
    Progress = Duration() * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    UpdateMesh();
}

// The index must lie inside _frames, as it is not checked here. Unlike UpdateMesh, this raises
// OnFrameChange even when the index stays the same.
void BrelSVGFrameAnimationPlayer::ShowIndex(int index) {
    int count = static_cast<int>(_frames.size());
    _currentFrame = index;
    Proxy().Show(_frames[static_cast<size_t>(index)]);
    Progress = Duration() * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    OnFrameChange.Raise(*this, index);
}

void BrelSVGFrameAnimationPlayer::NextFrame() {
    if (_frames.empty()) return;
    int last = static_cast<int>(_frames.size()) - 1;
    int index = _currentFrame + 1;
    if (index > last) index = WrapMode == AnimationWrapMode::Loop ? 0 : last;
    ShowIndex(index);
}

void BrelSVGFrameAnimationPlayer::PreviousFrame() {
    if (_frames.empty()) return;
    int last = static_cast<int>(_frames.size()) - 1;
    int index = _currentFrame - 1;
    if (index < 0) index = WrapMode == AnimationWrapMode::Loop ? last : 0;
    ShowIndex(index);
}

// While the player runs, the next late update puts back the frame that the progress falls on.
void BrelSVGFrameAnimationPlayer::LastFrame() {
    if (!_frames.empty()) Proxy().Show(_frames.back());
}

void BrelSVGFrameAnimationPlayer::ResetFrame() {
    Progress = _direction ? 0.0f : Duration();
    UpdateMesh();
}

void BrelSVGFrameAnimationPlayer::ResetIndex() {
    std::string shown = Proxy().ShownPath();
    // When several frames share a path the first one wins, so the third of A, B, A gives index 0.
    auto found = std::ranges::find_if(_frames, [&](const Frame& frame) { return frame.Path() == shown; });
    _currentFrame = found == _frames.end() ? 0 : static_cast<int>(found - _frames.begin());
}

void BrelSVGFrameAnimationPlayer::UpdateAssets(std::vector<Frame> frames) {
    _frames = std::move(frames);
    // Makes the next Duration call count the new frames. The progress and the picture stay as they
    // are until the next update.
    _duration = -1.0f;
}

void BrelSVGFrameAnimationPlayer::UpdateAssets(std::vector<Frame> frames, int fps) {
    _useStandardFPS = false;
    _fps = static_cast<float>(fps);
    UpdateAssets(std::move(frames));
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::BrelSVGFrameAnimationPlayer::PlayerEvent)
ENGINE_REGISTER(QV::Brel::Core::BrelSVGFrameAnimationPlayer)
