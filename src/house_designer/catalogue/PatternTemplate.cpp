/*
 * Registers the pattern wrapper on top of the plain pattern asset, adding repeat and tint to the
 * inherited picture fields.
 */
#include "house_designer/catalogue/PatternTemplate.h"

namespace QV::Brel::Kivo::HouseDesigner {

void PatternTemplate::Describe(engine::Type<PatternTemplate>& type) {
    type.Base<PatternReference>()
        .Field("Tiling", &PatternTemplate::Tiling)
        .Field("PatternColor", &PatternTemplate::PatternColor);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::PatternTemplate)
