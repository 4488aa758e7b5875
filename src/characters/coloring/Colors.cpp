/*
 * Registers the six channel colours under their field names, a full and a weak one for each of
 * red, green and blue.
 */
#include "characters/coloring/Colors.h"

namespace QV::Brel::Core::Avatar {

void Colors::Describe(engine::Type<Colors>& type) {
    type.Field("RChannel", &Colors::RChannel)
        .Field("RChannel2", &Colors::RChannel2)
        .Field("GChannel", &Colors::GChannel)
        .Field("GChannel2", &Colors::GChannel2)
        .Field("BChannel", &Colors::BChannel)
        .Field("BChannel2", &Colors::BChannel2);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::Colors)
