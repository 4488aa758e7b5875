#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace JX::Shell {

/// What the button hint needs of the farm, wired by the app: the humidity level of the selected plot (0 over-watered,
/// 1 best, 2 good, 3 thirsty, 4 extremely thirsty), or none while no plot is selected. Unwired, no plot is selected.
struct HintFarmLink {
    static inline std::function<std::optional<int>()> SelectedPlotHumidity;
};

/// Starts a button's hint animation after a delay; on the watering button only while the selected plot may be
/// watered.
class HintAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<HintAnimationController>& type);

    static constexpr std::string_view HintAnimationPara = "hint";

    // Replaces any pending start.
    void PrepareToPlay(float delay);
    void Stop();
    // Changes nothing while the hint should not play, so a running hint is not switched off then.
    void ToggleWaterButtonHintAnimation(bool on);
    virtual bool ShouldPlayHint();

    bool HasPendingStart() const { return _waterHintRoutine.has_value(); }
    void Setup(engine::Ref<engine::Animator> animator, bool isWatering);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::optional<engine::RoutineHandle> _waterHintRoutine;
    bool _isWatering = false;
};

} // namespace JX::Shell
