/*
 * Shows the stage object that matches a plant's progress and animates the change to a later one.
 * UpdateVisual turns progress into a stage, compares it with the stage last recorded, and either
 * switches at once or starts a tween. While the tween runs, _isChangingStage keeps UpdateVisual
 * from starting a second one; the completion callback clears it.
 */
#include "farm/plants/PlantVisual.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tween.h"
#include "farm/plants/PlantDataHelper.h"
#include "shell/audio/GameAudioLut.h"

namespace MyGame::Farm {

void PlantStageDic::Describe(engine::Type<PlantStageDic>& type) {
    type.Field("Range", &PlantStageDic::Range).Field("Target", &PlantStageDic::Target);
}

void PlantVisual::Describe(engine::Type<PlantVisual>& type) {
    type.Field("_stages", &PlantVisual::_stages).Field("_progress", &PlantVisual::_progress);
}

void PlantVisual::OnDisable() {
    // A stage animation cut short must not leave the plant locked out of its next one.
    _tweens.KillAll(true);
}

engine::Entity* PlantVisual::StageObject(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(_stages.size())) return nullptr;
    return _stages[static_cast<size_t>(stage)].Target.Get();
}

int PlantVisual::GetStage(float progress) const {
    if (_stages.empty()) return -1;
    // Ripeness comes first because range ends are exclusive: a last range of 0.7 to 1 would not
    // hold a progress of 1.
    if (PlantDataHelper::IsRipe(progress)) return static_cast<int>(_stages.size()) - 1;
    for (size_t i = 0; i < _stages.size(); ++i)
        if (_stages[i].Range.x <= progress && progress < _stages[i].Range.y) return static_cast<int>(i);
    return -1;
}

void PlantVisual::UpdateVisual(float progress) {
    const int stage = GetStage(progress);
    const int ripe = static_cast<int>(_stages.size()) - 1;
    // NoStage means nothing has been shown yet, which differs from -1, a progress that no range
    // holds.
    if (_currentStage == NoStage || stage < _currentStage) {
        _currentStage = stage;
        UpdateStage(stage);
    } else if (stage != _currentStage && !_isChangingStage && stage != ripe && _currentStage >= 0) {
        PlayChangeStageAnimation(_currentStage, stage);
        // Recorded at once, not when the tween ends, so the next call with the same progress does
        // not start the change again.
        _currentStage = stage;
    } else {
        // After a gap in the ranges there is no old stage to grow from: the new one shows at once.
        if (_currentStage < 0 && stage >= 0 && stage != ripe) _currentStage = stage;
        // A move up to the ripe stage also ends here: it is shown but not recorded, so
        // _currentStage keeps its earlier value.
        UpdateStage(stage);
    }
}

void PlantVisual::UpdateStage(int stage) {
    for (size_t i = 0; i < _stages.size(); ++i)
        if (engine::Entity* target = _stages[i].Target.Get()) target->SetActive(static_cast<int>(i) == stage);
}

void PlantVisual::PlayChangeStageAnimation(int previousStage, int newStage) {
    engine::Entity* from = StageObject(previousStage);
    engine::Entity* to = StageObject(newStage);
    // Without both objects there is nothing to animate between, so the new stage shows directly
    // and the flag is not set.
    if (!from || !to) {
        UpdateStage(newStage);
        return;
    }
    _isChangingStage = true;
    // The callbacks run later, when either entity or this component may be gone; references can be
    // tested then, while raw pointers could dangle.
    engine::Ref<engine::Entity> fromRef(*from);
    engine::Ref<engine::Entity> toRef(*to);
    engine::Ref<PlantVisual> self(*this);
    from->SetActive(true);
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Append(engine::Tween::Scale(from->GetTransform(), AnimMinScale, 0.2f).SetEase(engine::Ease::InOutBack));
    // At the end of the 0.2 s shrink the objects swap, and the new one starts at the small scale
    // for its 0.1 s growth.
    sequence.AppendCallback([self, fromRef, toRef] {
        JX::Shell::GameAudioLut::Play(JX::Shell::GeneralSound::GorbGrowToNewStage,
                                      self ? &self->GetEntity().GetTransform() : nullptr);
        if (engine::Entity* old = fromRef.Get()) old->SetActive(false);
        if (engine::Entity* next = toRef.Get()) {
            next->SetActive(true);
            next->GetTransform().SetLocalScale(AnimMinScale);
        }
    });
    sequence.Append(engine::Tween::Scale(to->GetTransform(), engine::Vector3{1.0f, 1.0f, 1.0f}, 0.1f)
                        .SetEase(engine::Ease::InOutBack));
    sequence.OnComplete([self] {
        if (self) self->_isChangingStage = false;
    });
    sequence.SetTarget(*this);
    _tweens.Add(sequence);
}

void PlantStageController::Describe(engine::Type<PlantStageController>&) {}

// The reference stays empty when the entity has no animator.
void PlantStageController::OnMade() {
    if (engine::Animator* animator = GetEntity().GetComponent<engine::Animator>().Get())
        _animator = engine::Ref<engine::Component>(*animator);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantStageDic)
ENGINE_REGISTER(MyGame::Farm::PlantVisual)
ENGINE_REGISTER(MyGame::Farm::PlantStageController)
