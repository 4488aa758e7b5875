/*
 * Looks a parameter up without inserting it, so reading an unset one leaves the map unchanged.
 */
#include "characters/look/AvatarPoseParameters.h"

namespace QV::Brel::Core::Avatar {

engine::Value AvatarPoseParameters::Get(AvatarPoseParameter key) const {
    auto found = _values.find(key);
    return found != _values.end() ? found->second : engine::Value();
}

} // namespace QV::Brel::Core::Avatar
