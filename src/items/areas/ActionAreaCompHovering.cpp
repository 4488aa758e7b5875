/*
 * Registers the hover event component, which describes no fields of its own.
 */
#include "items/areas/ActionAreaCompHovering.h"

namespace QV::Brel::Core {

void ActionAreaCompHovering::Describe(engine::Type<ActionAreaCompHovering>&) {}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaCompHovering)
