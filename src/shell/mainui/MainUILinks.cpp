/*
 * Keeps the one shared set of links, empty until they are assigned.
 */
#include "shell/mainui/MainUILinks.h"

namespace JX::Shell {

MainUILinks& MainUILinks::Current() {
    static MainUILinks links;
    return links;
}

} // namespace JX::Shell
