/*
 * Registers the listener with the engine; its description adds no fields or methods.
 */
#include "framework/input/ui/UIDragEventListener.h"

namespace QVFramework::Common::UI {

void UIDragEventListener::Describe(engine::Type<UIDragEventListener>&) {}

} // namespace QVFramework::Common::UI

ENGINE_REGISTER(QVFramework::Common::UI::UIDragEventListener)
