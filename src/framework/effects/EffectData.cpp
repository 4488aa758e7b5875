/*
 * Registers the effect data component and its two lists with the engine's type system.
 */
#include "framework/effects/EffectData.h"

namespace JX::FromBrel::Core {

void EffectData::Describe(engine::Type<EffectData>& type) {
    type.Field("_fxs", &EffectData::_fxs).Field("_trailRenders", &EffectData::_trailRenders);
}

} // namespace JX::FromBrel::Core

ENGINE_REGISTER(JX::FromBrel::Core::EffectData)
