#pragma once

#include <functional>

namespace JX::Shell {

/// The game modules that the module loader starts but that live in the farm above the shell: the plant table and
/// the daily free seeds. The app wires them once the farm is in; an entry left empty does nothing.
struct GameModuleLinks {
    // Loads the plant table when it is not loaded yet.
    std::function<void()> PreloadPlantTable;
    // Makes or refreshes today's free seeds; it reads the game clock, which must be set by then.
    std::function<void()> RefreshDailySeedList;

    static GameModuleLinks& Current();
};

} // namespace JX::Shell
