/*
 * Draws a single renderer from the shape definition that the look database lists under the
 * decoration's name. Setting the name redraws at once, also on load through the base class, and
 * status changes redraw the same picture.
 */
#include "items/equipment/ItemFaceDecoration.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/utils/AvatarUtils.h"

namespace QV::Brel::Core {

using Avatar::AvatarShapeDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;

void ItemFaceDecoration::Describe(engine::Type<ItemFaceDecoration>& type) {
    type.Base<ItemEquipment>()
        .Field("_equipmentName", &ItemFaceDecoration::_equipmentName)
        .Field("_svgRenderer", &ItemFaceDecoration::_svgRenderer);
}

void ItemFaceDecoration::SetEquipmentName(const std::string& name) {
    // Stored before the redraw, which looks the picture up by this field.
    _equipmentName = name;
    UpdateVisual();
}

engine::Bounds ItemFaceDecoration::Bounds() const {
    // The shared helper takes a span, so the one renderer goes into an array.
    engine::Ref<engine::VectorSpriteRenderer> renderers[] = {_svgRenderer};
    return GetRendererBounds(renderers);
}

void ItemFaceDecoration::UpdateVisual() {
    auto* definition = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarShapeDefinition>(
        VisualDefinitionType(), _equipmentName);
    if (definition) AvatarUtils::SetGraphic(_svgRenderer, definition->Graphic);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemFaceDecoration)
