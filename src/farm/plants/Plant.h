#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "items/effects/EffectController.h"
#include "shell/focus/RenderColorGroupModifier.h"

namespace MyGame::Farm {

class PlantVisual;

/// The plant that stands on a plot: its growth stages, its darkening while another plot has focus, and the
/// effect and sound of ripening.
class Plant : public engine::Component {
public:
    static void Describe(engine::Type<Plant>& type);

    // Shows the stage for `progress`; at ripeness plays the ripe effect and, unless `snap`, the harvest sound.
    void UpdateVisual(float progress, bool snap);
    void SetToDark(bool toDark);
    void PlayEffect() {}

    engine::Ref<PlantVisual> Visual() const { return _plantVisual; }

private:
    engine::Ref<PlantVisual> _plantVisual;
    engine::Ref<QV::Brel::Core::EffectController> _effectController;
    engine::Ref<engine::Transform> _harvestSign;
    engine::Ref<JX::Shell::RenderColorGroupModifier> _plantColorGroupModifier;
    engine::Ref<JX::Shell::RenderColorGroupModifier> _iconColorGroupModifier;
};

} // namespace MyGame::Farm
