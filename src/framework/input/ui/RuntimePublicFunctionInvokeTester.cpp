/*
 * Registers a component whose description is empty, adding neither fields nor methods.
 */
#include "framework/input/ui/RuntimePublicFunctionInvokeTester.h"

namespace UI::Test {

void RuntimePublicFunctionInvokeTester::Describe(engine::Type<RuntimePublicFunctionInvokeTester>&) {}

} // namespace UI::Test

ENGINE_REGISTER(UI::Test::RuntimePublicFunctionInvokeTester)
