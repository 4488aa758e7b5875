/*
 * Registers the pattern asset with the engine's type system and lists its two picture fields by
 * their names.
 */
#include "house_designer/catalogue/PatternReference.h"

namespace QV::Brel::Kivo::HouseDesigner {

void PatternReference::Describe(engine::Type<PatternReference>& type) {
    type.Field("Texture", &PatternReference::Texture).Field("SkirtingTexture", &PatternReference::SkirtingTexture);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::PatternReference)
