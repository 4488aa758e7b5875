/*
 * Describes the part lists of an effect template to the engine's reflection.
 */
#include "items/effects/EffectData.h"

namespace QV::Brel::Core {

void FX::Describe(engine::Type<FX>& type) {
    type.Field("particles", &FX::particles);
}

void TrailRender::Describe(engine::Type<TrailRender>& type) {
    type.Field("trailRenders", &TrailRender::trailRenders);
}

// The lists are private, so this member function is what gives reflection access to them.
void EffectData::Describe(engine::Type<EffectData>& type) {
    type.Field("fx", &EffectData::fx)
        .Field("trailRender", &EffectData::trailRender)
        .Field("otherRenderers", &EffectData::otherRenderers);
}

} // namespace QV::Brel::Core

// The two structs are registered as well because EffectData has fields of their types.
ENGINE_REGISTER(QV::Brel::Core::FX)
ENGINE_REGISTER(QV::Brel::Core::TrailRender)
ENGINE_REGISTER(QV::Brel::Core::EffectData)
