/*
 * Registers the two reflected fields and gives the optional colour name as a plain string.
 */
#include "characters/look/ColorReference.h"

namespace QV::Brel::Core::Avatar {

void ColorReference::Describe(engine::Type<ColorReference>& type) {
    type.Field("Color", &ColorReference::Color).Field("Density", &ColorReference::Density);
}

const std::string& ColorReference::Name() const {
    // Static because the returned reference must outlive this call.
    static const std::string none;
    return Color ? *Color : none;
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::ColorReference)
