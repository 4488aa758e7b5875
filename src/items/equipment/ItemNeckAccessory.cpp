/*
 * Draws a neck accessory from its name and fits the collider and pivots to the picture. A new name
 * goes through UpdateVisual, which looks up the definition, sets the graphic and then calls
 * RefitCollider, so the fit is made on the new sprite.
 */
#include "items/equipment/ItemNeckAccessory.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/utils/AvatarUtils.h"

namespace QV::Brel::Core {

using Avatar::AvatarNeckAccessoryDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;

void ItemNeckAccessory::Describe(engine::Type<ItemNeckAccessory>& type) {
    type.Base<ItemEquipment>()
        .Field("_equipmentName", &ItemNeckAccessory::_equipmentName)
        .Field("_renderer", &ItemNeckAccessory::_renderer)
        .Field("_collider", &ItemNeckAccessory::_collider)
        .Field("_rootPivot", &ItemNeckAccessory::_rootPivot);
}

void ItemNeckAccessory::SetEquipmentName(const std::string& name) {
    _equipmentName = name;
    UpdateVisual();
}

engine::Bounds ItemNeckAccessory::Bounds() const {
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_renderer};
    return GetRendererBounds(renderers);
}

void ItemNeckAccessory::UpdateVisual() {
    auto* definition = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarNeckAccessoryDefinition>(
        VisualDefinitionType(), _equipmentName);
    // An unknown name changes nothing on screen: the former graphic and collider stay, while the
    // new name is kept.
    if (!definition) return;
    AvatarUtils::SetGraphic(_renderer, definition->Graphic);
    RefitCollider();
}

void ItemNeckAccessory::RefitCollider() {
    if (!_renderer || !_renderer->GetSprite() || !_collider || !_rootPivot) return;
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_renderer};
    AvatarUtils::UpdateCollider(GetTransform(), *_rootPivot, *_collider, renderers);
    // Collider and root pivot go down by the same quarter of the height. The height is read after
    // the fit, since the fit decides it.
    float d = 0.25f * _collider->Size().y;
    _collider->SetOffset(_collider->Offset() - engine::Vector2{0.0f, d});
    _rootPivot->SetLocalPosition(_rootPivot->LocalPosition() - engine::Vector3{0.0f, d, 0.0f});
    if (_hangingPivot) {
        engine::Vector2 offset = _collider->Offset();
        // Adding d to the lowered offset gives back the height the offset had before the shift:
        // with a collider 2 high, 0.3 becomes -0.2, and the hanging pivot lands at 0.3 again.
        _hangingPivot->SetLocalPosition({offset.x, offset.y + d, 0.0f});
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemNeckAccessory)
