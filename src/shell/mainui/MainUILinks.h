#pragma once

#include <functional>

namespace JX::Shell {

/// The shop page's tabs.
enum class ShopName { DailySeed = 0, Seed = 1, Furniture = 2 };

/// What the main UI asks of the game's features, which the app wires as they exist. An entry left empty does
/// nothing, and a question it cannot ask is answered no.
struct MainUILinks {
    // Whether the loaded scenes hold the house designer, which makes the scene the home.
    std::function<bool()> IsHouseDesignerSceneCurrently;
    // Whether today's free seeds still hold one to claim.
    std::function<bool()> HasSeedToClaim;
    std::function<void()> ShowCollectionBook;
    std::function<void(ShopName tab)> ShowShop;
    // The UI message "OnCurrencyChanged" for every currency at once.
    std::function<void(bool snap)> SendCurrencyChangedForAll;
    std::function<void(int guideMessage)> TryMarkGuideComplete;

    static MainUILinks& Current();
};

} // namespace JX::Shell
