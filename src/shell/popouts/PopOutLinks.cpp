/*
 * Forwards the pop-outs' requests to functions held in one shared set of links, and currency
 * changes to the UI message bus. Each forwarder tests its function first, so callers need no check
 * of their own.
 */
#include "shell/popouts/PopOutLinks.h"

#include "shell/widgets/UIMessageCenter.h"

namespace JX::Shell::PopOuts {

PopOutLinks& PopOutLinks::Current() {
    // Made on first use and kept until the program ends; wiring a function here changes it for
    // every caller.
    static PopOutLinks links;
    return links;
}

void PopOutLinks::AddToInventory(const Items::ItemPackUnit& unit, bool refreshCurrency) {
    if (const auto& call = Current().AddPackUnitToInventory) call(unit, refreshCurrency);
}

void PopOutLinks::CurrencyChanged(bool snap, MyGame::Wallet::PriceType type) {
    UIMessageCenter::Instance().Send(UIMessageCenter::OnCurrencyChanged, snap, type);
}

void PopOutLinks::AddingEffect(int count) {
    if (const auto& call = Current().PlayAddingEffect) call(count);
}

bool PopOutLinks::PlantCollectedBefore(const std::string& plantName) {
    const auto& call = Current().HasPlantCollectedBefore;
    return call ? call(plantName) : false;
}

std::string PopOutLinks::PlantName(const std::string& plantName) {
    const auto& call = Current().LocalizedPlantName;
    // Unwired, the name passed in is shown as it is.
    return call ? call(plantName) : plantName;
}

} // namespace JX::Shell::PopOuts
