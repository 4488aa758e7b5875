/*
 * Holds the one shared ShopLinks, built with empty entries at first use.
 */
#include "farm/shop/ShopLinks.h"

namespace MyGame::Shop {

ShopLinks& ShopLinks::Current() {
    static ShopLinks links;
    return links;
}

} // namespace MyGame::Shop
