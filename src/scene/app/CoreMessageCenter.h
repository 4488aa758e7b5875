#pragma once

#include <string_view>

#include "framework/kernel/MessageCenter.h"

namespace QV::Brel::Core {

/// The core bus on which the application's pauses and back-key presses are announced.
class CoreMessageCenter {
public:
    // One bool: true when the application pauses, false when it resumes.
    static constexpr std::string_view AppPause = "AppPause";
    // No arguments: the back key was released.
    static constexpr std::string_view AppEscape = "AppEscape";

    static JX::Message::MessageCenter& Instance();
};

} // namespace QV::Brel::Core
