#pragma once

#include "characters/look/AvatarVisualDefinition.h"
#include "engine/core/Component.h"
#include "engine/render/VectorSpriteRenderer.h"

namespace QV::Brel::Core::Avatar {

/// Shows a shape definition's picture on one renderer, so that a definition can be looked at on its own.
class EditorAvatarShapeEquipment : public engine::Component {
public:
    static void Describe(engine::Type<EditorAvatarShapeEquipment>& type);

    // A definition without a picture of its own shows nothing.
    void EditorConfigure(const AvatarVisualDefinition* visualDefinition);
    void EditorSyncValuesTo(AvatarVisualDefinition* /*targetVisualDefinition*/) {}

private:
    engine::Ref<engine::VectorSpriteRenderer> _renderer;
};

} // namespace QV::Brel::Core::Avatar
