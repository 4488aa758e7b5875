/*
 * Registers the receiver and its body part; the target fields are filled in code, not registered.
 */
#include "characters/rig/AvatarCommandReceiver.h"

namespace QV::Brel::Core::Avatar {

void AvatarCommandReceiver::Describe(engine::Type<AvatarCommandReceiver>& type) {
    type.Field("_bodyPart", &AvatarCommandReceiver::_bodyPart);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarCommandReceiver)
