/*
 * Keeps one shared set of links, built on the first call.
 */
#include "shell/starters/GameModuleLinks.h"

namespace JX::Shell {

GameModuleLinks& GameModuleLinks::Current() {
    static GameModuleLinks links;
    return links;
}

} // namespace JX::Shell
