/*
 * Puts the graphic of a shape definition on a single renderer.
 */
#include "characters/rig/EditorAvatarShapeEquipment.h"

#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/rig/AvatarDefinitionLookup.h"

namespace QV::Brel::Core::Avatar {

void EditorAvatarShapeEquipment::Describe(engine::Type<EditorAvatarShapeEquipment>& type) {
    type.Field("_renderer", &EditorAvatarShapeEquipment::_renderer);
}

void EditorAvatarShapeEquipment::EditorConfigure(const AvatarVisualDefinition* visualDefinition) {
    // The cast gives null for a null definition and for one of another kind, and both then pass no
    // graphic on.
    const auto* shape = dynamic_cast<const AvatarShapeDefinition*>(visualDefinition);
    SetPartGraphic(_renderer, shape ? &shape->Graphic : nullptr);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::EditorAvatarShapeEquipment)
