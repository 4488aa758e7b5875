#include "house_designer/furniture/FurnitureVisual.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "scene/kernel/GameLogger.h"
#include "shell/focus/OutlineLut.h"
#include "shell/focus/OutlineRenderer.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureVisual::Describe(engine::Type<FurnitureVisual>& type) {
    type.Base<engine::Component>()
        .Field("_outlineRenderers", &FurnitureVisual::_outlineRenderers)
        .Field("_outlineLineRenderers", &FurnitureVisual::_outlineLineRenderers)
        .Field("_useDefaultTween", &FurnitureVisual::_useDefaultTween)
        .Field("_shadow", &FurnitureVisual::_shadow)
        .Field("_placedPunchScale", &FurnitureVisual::_placedPunchScale)
        .Field("_placedPunchScaleDuration", &FurnitureVisual::_placedPunchScaleDuration);
}

void FurnitureVisual::SetOutline(Core::OutlineState toState) {
    _outline = toState;
}
void FurnitureVisual::SetOutlineColor(Core::OutlineState state) {
    _outlineColor = state;
}
void FurnitureVisual::PlayPlacedFX() {}
void FurnitureVisual::PlayFloatingInAirFX() {}
void FurnitureVisual::OnDestroy() {
    _tweenCache.KillAll(false);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureVisual)
