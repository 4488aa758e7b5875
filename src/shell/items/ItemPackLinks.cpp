/*
 * Keeps the one set of plant links that Current hands out, made on first use.
 */
#include "shell/items/ItemPackLinks.h"

namespace JX::Items {

ItemPackLinks& ItemPackLinks::Current() {
    static ItemPackLinks links;
    return links;
}

} // namespace JX::Items
