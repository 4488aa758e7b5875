/*
 * Passes growth progress on to the plant's visual and adds the ripening effect and sound, and dims
 * the plant through two colour modifiers. Each linked component is optional: a missing one just
 * drops its part of the result.
 */
#include "farm/plants/Plant.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "farm/plants/PlantDataHelper.h"
#include "farm/plants/PlantVisual.h"
#include "shell/audio/GameAudioLut.h"

namespace MyGame::Farm {

void Plant::Describe(engine::Type<Plant>& type) {
    type.Field("_plantVisual", &Plant::_plantVisual)
        .Field("_effectController", &Plant::_effectController)
        .Field("_harvestSign", &Plant::_harvestSign)
        .Field("_plantColorGroupModifier", &Plant::_plantColorGroupModifier)
        .Field("_iconColorGroupModifier", &Plant::_iconColorGroupModifier);
}

void Plant::UpdateVisual(float progress, bool snap) {
    if (PlantVisual* visual = _plantVisual.Get()) {
        visual->GetEntity().SetActive(true);
        visual->UpdateVisual(progress);
    }
    // Nothing here remembers that ripeness was already announced, so each further call with ripe
    // progress plays the effect again, and the sound too unless `snap` is set.
    if (!PlantDataHelper::IsRipe(progress)) return;
    if (auto* effect = _effectController.Get()) effect->Play(0.0f);
    if (!snap) JX::Shell::GameAudioLut::Play(JX::Shell::GeneralSound::GorbHarvest, &GetEntity().GetTransform());
}

void Plant::SetToDark(bool toDark) {
    const engine::Color plant = toDark ? engine::Color{0.25f, 0.25f, 0.25f, 1.0f} : engine::Color::White();
    // The icon goes to zero alpha and so disappears, while the plant stays opaque at a quarter of
    // its brightness.
    const engine::Color icon = toDark ? engine::Color{0.0f, 0.0f, 0.0f, 0.0f} : engine::Color::White();
    if (auto* modifier = _plantColorGroupModifier.Get()) modifier->SetColorTo(plant);
    if (auto* modifier = _iconColorGroupModifier.Get()) modifier->SetColorTo(icon);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::Plant)
