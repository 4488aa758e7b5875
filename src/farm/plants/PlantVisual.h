#pragma once

#include <climits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/math/Vector.h"
#include "framework/helpers/TweenCache.h"

namespace MyGame::Farm {

/// One growth stage of a plant: shown for progress from `Range.x` (inclusive) to `Range.y` (exclusive).
struct PlantStageDic {
    static void Describe(engine::Type<PlantStageDic>& type);

    engine::Vector2 Range;
    engine::Ref<engine::Entity> Target;
};

/// Shows a plant's growth as a row of stage objects, one at a time; the last stage is the ripe one.
class PlantVisual : public engine::Component {
public:
    static void Describe(engine::Type<PlantVisual>& type);

    // A stage object shrinks to this and grows from it.
    static constexpr engine::Vector3 AnimMinScale{0.3f, 0.3f, 1.0f};
    static constexpr int NoStage = INT_MIN;

    // Growing into the next stage animates; a first display, a move back, the ripe stage and a stage after a gap
    // show at once.
    void UpdateVisual(float progress);
    // The last index when ripe, else the stage whose range holds `progress`; -1 when none does.
    int GetStage(float progress) const;
    // Exactly the stage `stage` is active; -1 hides all.
    void UpdateStage(int stage);
    void PlayChangeStageAnimation(int previousStage, int newStage);

    int CurrentStage() const { return _currentStage; }
    bool IsChangingStage() const { return _isChangingStage; }
    const std::vector<PlantStageDic>& Stages() const { return _stages; }

protected:
    void OnDisable() override;

private:
    engine::Entity* StageObject(int stage) const;

    std::vector<PlantStageDic> _stages;
    // For previewing the stages while authoring.
    float _progress = 0.0f;
    bool _isChangingStage = false;
    int _currentStage = NoStage;
    JX::Common::TweenCache _tweens;
};

/// Marks a stage object and keeps its animator at hand.
class PlantStageController : public engine::Component {
public:
    static void Describe(engine::Type<PlantStageController>& type);

protected:
    void OnMade() override;

private:
    engine::Ref<engine::Component> _animator;
};

} // namespace MyGame::Farm
