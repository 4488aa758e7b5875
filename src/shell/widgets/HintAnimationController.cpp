/*
 * Delays a button's hint animation and then sets a flag on the animator, if the hint may play at
 * that moment. One optional routine handle is the shared state: it is filled when a start is
 * armed, emptied when the delay ends, and read by Stop to see whether anything is pending. For a
 * watering button the plot's humidity is asked for at each toggle, so a plot that changes during
 * the delay is judged by its newest level.
 */
#include "shell/widgets/HintAnimationController.h"

#include "engine/animation/Animator.h"
#include "framework/helpers/RoutineExtensions.h"

namespace JX::Shell {

namespace {

// Humidity levels at which watering helps: good, thirsty and extremely thirsty.
constexpr int FirstWaterableLevel = 2;
constexpr int LastWaterableLevel = 4;

} // namespace

void HintAnimationController::Describe(engine::Type<HintAnimationController>& type) {
    type.Field("_animator", &HintAnimationController::_animator)
        .Field("_isWatering", &HintAnimationController::_isWatering);
}

void HintAnimationController::Setup(engine::Ref<engine::Animator> animator, bool isWatering) {
    _animator = std::move(animator);
    _isWatering = isWatering;
}

void HintAnimationController::OnDestroy() {
    // The delayed call captures this component, so it must not fire after the component is gone.
    if (_waterHintRoutine) _waterHintRoutine->Stop();
    _waterHintRoutine.reset();
}

void HintAnimationController::PrepareToPlay(float delay) {
    Stop();
    _waterHintRoutine = FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, delay, [this] {
        // Emptied before the toggle, so HasPendingStart is already false when the animator is
        // told.
        _waterHintRoutine.reset();
        ToggleWaterButtonHintAnimation(true);
    });
}

void HintAnimationController::Stop() {
    if (!_waterHintRoutine) return;
    ToggleWaterButtonHintAnimation(false);
    _waterHintRoutine->Stop();
    _waterHintRoutine.reset();
}

void HintAnimationController::ToggleWaterButtonHintAnimation(bool on) {
    if (!ShouldPlayHint()) return;
    if (_animator) _animator->SetBool(HintAnimationPara, on);
}

bool HintAnimationController::ShouldPlayHint() {
    if (!_isWatering) return true;
    // A focus cancelled while zooming in leaves the hint armed with no plot selected.
    const std::optional<int> level =
        HintFarmLink::SelectedPlotHumidity ? HintFarmLink::SelectedPlotHumidity() : std::nullopt;
    // Both ends are included: level 3 passes, level 1 does not, and no level at all counts as no
    // hint.
    return level && *level >= FirstWaterableLevel && *level <= LastWaterableLevel;
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::HintAnimationController)
