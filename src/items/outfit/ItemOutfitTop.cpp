/*
 * Draws a single top either as one folded picture or as six pictures: front, back and two parts
 * for each arm. The item status alone chooses the set, and drawing, bounds and collider all make
 * the same test, so they must stay in step. Setting a name leads into UpdateVisual, which looks up
 * the definition, switches visibility, assigns the graphics and then refits the collider to the
 * result.
 */
#include "items/outfit/ItemOutfitTop.h"

#include <optional>

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "scene/geometry/BrelUtils.h"

namespace QV::Brel::Core {

using Avatar::AvatarOutfitTopDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;

// No method of this class assigns the renderers, the collider or the pivot; they are reached from
// outside through the fields described here.
void ItemOutfitTop::Describe(engine::Type<ItemOutfitTop>& type) {
    type.Base<ItemEquipment>()
        .Field("_equipmentName", &ItemOutfitTop::_equipmentName)
        .Field("_foldRenderer", &ItemOutfitTop::_foldRenderer)
        .Field("_frontRenderer", &ItemOutfitTop::_frontRenderer)
        .Field("_backRenderer", &ItemOutfitTop::_backRenderer)
        .Field("_leftArmUpperRenderer", &ItemOutfitTop::_leftArmUpperRenderer)
        .Field("_leftArmLowerRenderer", &ItemOutfitTop::_leftArmLowerRenderer)
        .Field("_rightArmUpperRenderer", &ItemOutfitTop::_rightArmUpperRenderer)
        .Field("_rightArmLowerRenderer", &ItemOutfitTop::_rightArmLowerRenderer)
        .Field("_collider", &ItemOutfitTop::_collider)
        .Field("_rootPivot", &ItemOutfitTop::_rootPivot);
}

void ItemOutfitTop::SetEquipmentName(const std::string& name) {
    // Stored first because UpdateVisual looks the definition up by this member.
    _equipmentName = name;
    UpdateVisual();
}

std::vector<engine::Ref<engine::VectorSpriteRenderer>> ItemOutfitTop::CurrentRenderers() const {
    // Must name the same renderers that UpdateVisual makes visible, or Bounds would measure hidden
    // pictures.
    if (Status() == ItemStatus::Placed) return {_foldRenderer};
    return {_frontRenderer,        _backRenderer,          _leftArmUpperRenderer,
            _leftArmLowerRenderer, _rightArmUpperRenderer, _rightArmLowerRenderer};
}

engine::Bounds ItemOutfitTop::Bounds() const {
    return GetRendererBounds(CurrentRenderers());
}

void ItemOutfitTop::UpdateVisual() {
    auto* top = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarOutfitTopDefinition>(VisualDefinitionType(),
                                                                                                _equipmentName);
    // A name without a definition leaves visibility, graphics and collider as they were.
    if (!top) return;
    bool folded = Status() == ItemStatus::Placed;
    // Both sets are switched on every call, so a change of status in either direction leaves no
    // picture of the other state showing.
    AvatarUtils::SetVisibility(_foldRenderer, folded);
    for (const auto& renderer : {_frontRenderer, _backRenderer, _leftArmUpperRenderer, _leftArmLowerRenderer,
                                 _rightArmUpperRenderer, _rightArmLowerRenderer})
        AvatarUtils::SetVisibility(renderer, !folded);
    if (folded) {
        AvatarUtils::SetGraphic(_foldRenderer, top->FoldGraphic);
    } else {
        AvatarUtils::SetGraphic(_frontRenderer, top->FrontGraphic);
        AvatarUtils::SetGraphic(_backRenderer, top->BackGraphic);
        // Left and right share one graphic for each arm part; the definition holds no separate
        // sides.
        AvatarUtils::SetGraphic(_leftArmUpperRenderer, top->ArmUpperGraphic);
        AvatarUtils::SetGraphic(_rightArmUpperRenderer, top->ArmUpperGraphic);
        AvatarUtils::SetGraphic(_leftArmLowerRenderer, top->ArmLowerGraphic);
        AvatarUtils::SetGraphic(_rightArmLowerRenderer, top->ArmLowerGraphic);
    }
    // Comes last because the fit measures the renderers with their new graphics.
    RefitCollider();
}

void ItemOutfitTop::RefitCollider() {
    if (!_collider || !_rootPivot) return;
    // Starts empty so that the first renderer sets the box; starting from a zero box would stretch
    // the union to the world origin.
    std::optional<engine::Bounds> bounds;
    auto unite = [&](const engine::Ref<engine::VectorSpriteRenderer>& renderer, bool needsPicture) {
        // Sleeve parts without a sprite are left out, so a top without sleeves is not widened by
        // empty renderers. The fold, front and back count even without one.
        if (!renderer || (needsPicture && !renderer->GetSprite())) return;
        engine::Bounds rendererBounds = renderer->WorldBounds();
        if (bounds)
            bounds->Encapsulate(rendererBounds);
        else
            bounds = rendererBounds;
    };
    if (Status() == ItemStatus::Placed) {
        unite(_foldRenderer, false);
    } else {
        unite(_frontRenderer, false);
        unite(_backRenderer, false);
        for (const auto& sleeve :
             {_leftArmUpperRenderer, _leftArmLowerRenderer, _rightArmUpperRenderer, _rightArmLowerRenderer})
            unite(sleeve, true);
    }
    // With nothing to measure, the pivot and the collider keep their last fit.
    if (!bounds) return;
    engine::Bounds local = BrelUtils::InverseTransformBounds(*_rootPivot, *bounds);
    // Lifts the pivot so that the lowest edge of the garment lies at height 0 of the pivot's
    // parent. With an unscaled pivot and local bounds from -0.5 to 1.5, the pivot goes to 0.5 and
    // the extent is 1, so the collider gets offset 1 and height 2 and spans 0 to 2.
    _rootPivot->SetLocalPosition({0.0f, -local.Min().y, 0.0f});
    // The vertical offset is the half height and not the local centre, because the pivot shift has
    // already moved the bottom edge to 0.
    _collider->SetOffset({local.center.x, local.extents.y});
    _collider->SetSize({2.0f * local.extents.x, 2.0f * local.extents.y});
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemOutfitTop)
