#pragma once

namespace QVFramework::Common::UI {

/// Small UI checks that screens make when they are set up.
class UIUtils {
public:
    // Makes sure the UI event system routes pointers, also before any canvas exists.
    static void AssertHasEventSystem();
};

} // namespace QVFramework::Common::UI
