/*
 * Registers the mask component, with its softness as a described field.
 */
#include "engine/ui/RectMask.h"

namespace engine {

void RectMask::Describe(Type<RectMask>& type) {
    type.Base<Component>().Field("softness", &RectMask::_softness);
}

} // namespace engine

ENGINE_REGISTER(engine::RectMask)
