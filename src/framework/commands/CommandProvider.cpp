/*
 * Registers the provider base type, which has no fields of its own to describe.
 */
#include "framework/commands/CommandProvider.h"

namespace JX::FromBrel::Utils {

void CommandProvider::Describe(engine::Type<CommandProvider>&) {}

} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::CommandProvider)
