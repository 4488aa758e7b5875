/*
 * Shows a bottom either folded or spread out with its legs, depending on whether the item's status
 * is Placed. An update looks up the definition by equipment name, switches the two pivot roots,
 * draws the pictures of the active form, and then refits the collider and hanging pivot. Bounds
 * and collider both measure the renderers chosen by the current status, so a change of status
 * needs an UpdateVisual for the pictures to match it.
 */
#include "items/outfit/ItemOutfitBottom.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/core/Entity.h"

namespace QV::Brel::Core {

using Avatar::AvatarOutfitBottomDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;

void ItemOutfitBottom::Describe(engine::Type<ItemOutfitBottom>& type) {
    type.Base<ItemEquipment>()
        .Field("_equipmentName", &ItemOutfitBottom::_equipmentName)
        .Field("_foldRenderer", &ItemOutfitBottom::_foldRenderer)
        .Field("_frontRenderer", &ItemOutfitBottom::_frontRenderer)
        .Field("_backRenderer", &ItemOutfitBottom::_backRenderer)
        .Field("_leftLegUpperRenderer", &ItemOutfitBottom::_leftLegUpperRenderer)
        .Field("_leftLegLowerRenderer", &ItemOutfitBottom::_leftLegLowerRenderer)
        .Field("_rightLegUpperRenderer", &ItemOutfitBottom::_rightLegUpperRenderer)
        .Field("_rightLegLowerRenderer", &ItemOutfitBottom::_rightLegLowerRenderer)
        .Field("_collider", &ItemOutfitBottom::_collider)
        .Field("_rootPivot", &ItemOutfitBottom::_rootPivot)
        .Field("_rootFoldPivot", &ItemOutfitBottom::_rootFoldPivot);
}

void ItemOutfitBottom::SetEquipmentName(const std::string& name) {
    _equipmentName = name;
    UpdateVisual();
}

std::vector<engine::Ref<engine::VectorSpriteRenderer>> ItemOutfitBottom::CurrentRenderers() const {
    // The same test as in UpdateVisual; the two must agree, or the collider would be measured from
    // the form that is switched off.
    if (Status() == ItemStatus::Placed) return {_foldRenderer};
    return {_frontRenderer,        _backRenderer,          _leftLegUpperRenderer,
            _leftLegLowerRenderer, _rightLegUpperRenderer, _rightLegLowerRenderer};
}

engine::Bounds ItemOutfitBottom::Bounds() const {
    return GetRendererBounds(CurrentRenderers());
}

void ItemOutfitBottom::UpdateVisual() {
    auto* bottom = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarOutfitBottomDefinition>(
        VisualDefinitionType(), _equipmentName);
    // An unknown name leaves the whole item as it was, including which root is active.
    if (!bottom) return;
    bool folded = Status() == ItemStatus::Placed;
    // Exactly one form is meant to show, so the roots get opposite states; either may be unset.
    if (_rootPivot) _rootPivot->GetEntity().SetActive(!folded);
    if (_rootFoldPivot) _rootFoldPivot->GetEntity().SetActive(folded);
    if (folded) {
        AvatarUtils::SetGraphic(_foldRenderer, bottom->FoldGraphic);
    } else {
        AvatarUtils::SetGraphic(_frontRenderer, bottom->FrontGraphic);
        AvatarUtils::SetGraphic(_backRenderer, bottom->BackGraphic);
        // One leg picture serves both sides, upper and lower alike.
        AvatarUtils::SetGraphic(_leftLegUpperRenderer, bottom->LegUpperGraphic);
        AvatarUtils::SetGraphic(_rightLegUpperRenderer, bottom->LegUpperGraphic);
        AvatarUtils::SetGraphic(_leftLegLowerRenderer, bottom->LegLowerGraphic);
        AvatarUtils::SetGraphic(_rightLegLowerRenderer, bottom->LegLowerGraphic);
    }
    engine::Ref<engine::Transform> pivot = folded ? _rootFoldPivot : _rootPivot;
    if (!_collider || !pivot) return;
    // Runs after the drawing so that the renderers already carry the new pictures when they are
    // measured.
    AvatarUtils::UpdateCollider(GetTransform(), *pivot, *_collider, CurrentRenderers());
    if (_hangingPivot) {
        engine::Vector2 offset = _collider->Offset();
        // Puts the hanging point at the collider's middle in x and 0.2 below its top edge. With
        // offset.y 0.1 and height 1.0 the top is at 0.6 and the pivot lands at 0.4. It reads the
        // collider, so it has to follow the refit.
        _hangingPivot->SetLocalPosition({offset.x, offset.y + 0.5f * _collider->Size().y - 0.2f, 0.0f});
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemOutfitBottom)
