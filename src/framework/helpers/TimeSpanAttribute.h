#pragma once

#include "engine/reflect/Type.h"

namespace MyGame::Base::CustomDrawer::Runtime {

/// Marks a whole-number field that holds a duration in ticks of 100 ns, so that an inspector shows and edits it as a
/// duration: pass `TimeSpanAttribute::Flags` as the field's flags in its type's Describe.
struct TimeSpanAttribute {
    static constexpr engine::FieldFlags Flags = engine::FieldFlags::Duration;
};

} // namespace MyGame::Base::CustomDrawer::Runtime
