/*
 * Writes the stored colours to their graphics when UpdateColors is called, and at no other time.
 */
#include "scene/screen/Colors.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Graphic.h"

namespace QV::Brel::Core::Rendering {

void Colors::GraphicColor::Describe(engine::Type<GraphicColor>& type) {
    type.Field("Graphic", &GraphicColor::Graphic).Field("Color", &GraphicColor::Color);
}

void Colors::Describe(engine::Type<Colors>& type) {
    type.Field("_colors", &Colors::_colors);
}

void Colors::UpdateColors() const {
    // List order is what lets a later entry for the same graphic win; an entry with no graphic is
    // passed over.
    for (const GraphicColor& entry : _colors)
        if (engine::Graphic* graphic = entry.Graphic.Get()) graphic->SetColor(entry.Color);
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::Colors::GraphicColor)
ENGINE_REGISTER(QV::Brel::Core::Rendering::Colors)
