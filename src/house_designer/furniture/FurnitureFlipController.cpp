/*
 * Mirrors a target through the sign of its x scale, and removes the piece or item it belongs to
 * when the remove button is tapped. The tap handlers live from OnEnable to OnDisable. ToggleFlip
 * works out the new state and leaves the work to ApplyFlip, which can also be called directly with
 * a wanted state. The owner is the furniture if set, otherwise the draggable item.
 */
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

void FurnitureFlipController::OnEnable() {
    if (_canFlip)
        if (Core::ObjectTappable* flip = _flipTap.Get()) {
            flip->OnTouchAndRelease.Add(this, &FurnitureFlipController::ToggleFlip);
            // Records that the handler was really added, so OnDisable removes it even if _canFlip
            // has changed in between.
            _flipHooked = true;
        }
    if (Core::ObjectTappable* remove = _removeTap.Get())
        remove->OnTouchAndRelease.Add(this, &FurnitureFlipController::RemoveFurniture);
}

void FurnitureFlipController::OnDisable() {
    if (_flipHooked)
        if (Core::ObjectTappable* flip = _flipTap.Get())
            flip->OnTouchAndRelease.Remove(this, &FurnitureFlipController::ToggleFlip);
    _flipHooked = false;
    if (Core::ObjectTappable* remove = _removeTap.Get())
        remove->OnTouchAndRelease.Remove(this, &FurnitureFlipController::RemoveFurniture);
}

void FurnitureFlipController::ToggleFlip(QVCommon::QVRaycastHit) {
    if (!_canFlip) return;
    JX::Shell::GameAudioLut::Play(JX::Shell::GeneralSound::UIFlip);
    ApplyFlip(!_hasFlipped);
}

void FurnitureFlipController::ApplyFlip(bool isFlipped) {
    _hasFlipped = isFlipped;
    if (engine::Transform* target = _target.Get()) {
        engine::Vector3 scale = target->LocalScale();
        // The sign comes from the flag and not from the present scale: 1.5 becomes -1.5 when
        // flipped, and -1.5 stays -1.5 if flipped is asked for again.
        scale.x = isFlipped ? -std::abs(scale.x) : std::abs(scale.x);
        target->SetLocalScale(scale);
    }
    Core::SaveableObject* owner = nullptr;
    if (Furniture* piece = _furniture.Get())
        owner = piece;
    else if (Core::ItemDraggable* item = _itemDraggable.Get())
        owner = item;
    // Without an owner the target is still mirrored; there are just no held objects to turn back.
    if (!owner) return;
    // What the owner holds is mirrored along with the target; turning each back keeps its own facing.
    const engine::Entity* ownerEntity = &owner->GetEntity();
    Core::LocalSceneManager::NSSTraverse(
        *owner, nullptr, 0,
        [ownerEntity](Core::SaveableObject& obj, Core::SaveableObject*, int, int) {
            // The owner's own scale is left alone; only the other objects of the traversal are
            // turned.
            if (&obj.GetEntity() == ownerEntity) return;
            engine::Vector3 scale = obj.GetTransform().LocalScale();
            // Two mirrors cancel out: under a target at -1, a held object going from 0.8 to -0.8
            // shows at 0.8 again.
            scale.x = -scale.x;
            obj.GetTransform().SetLocalScale(scale);
        },
        {}, 0);
}

void FurnitureFlipController::RemoveFurniture(QVCommon::QVRaycastHit) {
    if (Furniture* piece = _furniture.Get()) {
        // A piece is removed through the designer instance and stays if there is none, while the
        // item branch uses a static call that needs no instance.
        if (HouseDesigner::HasInstance()) HouseDesigner::Instance()->DestroyFurniture(*piece);
    } else if (Core::ItemDraggable* item = _itemDraggable.Get()) {
        HouseDesigner::DestroyItemDraggable(*item);
    }
    JX::Shell::GameAudioLut::Play(JX::Shell::GeneralSound::UIDelete);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureFlipController)
