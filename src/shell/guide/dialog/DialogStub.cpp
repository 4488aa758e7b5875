/*
 * Describes the stub's dialogue reference as a field under the name "_dialogData".
 */
#include "shell/guide/dialog/DialogStub.h"

#include "engine/reflect/Registry.h"

namespace JX::Shell {

void DialogStub::Describe(engine::Type<DialogStub>& type) {
    type.Field("_dialogData", &DialogStub::_dialogData);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::DialogStub)
