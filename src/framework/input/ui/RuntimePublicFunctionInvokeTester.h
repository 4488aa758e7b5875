#pragma once

#include "engine/core/Component.h"

namespace UI::Test {

/// A marker for trying content-callable methods by hand; it does nothing at run time.
class RuntimePublicFunctionInvokeTester : public engine::Component {
public:
    static void Describe(engine::Type<RuntimePublicFunctionInvokeTester>& type);
};

} // namespace UI::Test
