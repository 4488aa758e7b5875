#include "house_designer/furniture/FurnitureFlipController.h"

#include <cmath>

#include "engine/core/Entity.h"
#include "house_designer/designer/HouseDesigner.h"
#include "house_designer/furniture/Furniture.h"
#include "items/draggable/ItemDraggable.h"
#include "items/tappable/ObjectTappable.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/audio/GameAudioLut.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureFlipController::Describe(engine::Type<FurnitureFlipController>& type) {
    type.Base<engine::Component>()
        .Field("_canFlip", &FurnitureFlipController::_canFlip)
        .Field("_hasFlipped", &FurnitureFlipController::_hasFlipped)
        .Field("_target", &FurnitureFlipController::_target)
        .Field("_furniture", &FurnitureFlipController::_furniture)
        .Field("_itemDraggable", &FurnitureFlipController::_itemDraggable)
        .Field("_flipTap", &FurnitureFlipController::_flipTap)
        .Field("_removeTap", &FurnitureFlipController::_removeTap);
}

void FurnitureFlipController::ToggleFlip(QVCommon::QVRaycastHit) {}
void FurnitureFlipController::ApplyFlip(bool isFlipped) {
    _hasFlipped = isFlipped;
}
void FurnitureFlipController::RemoveFurniture(QVCommon::QVRaycastHit) {}
void FurnitureFlipController::OnEnable() {}
void FurnitureFlipController::OnDisable() {}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureFlipController)
