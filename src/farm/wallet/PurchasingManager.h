#pragma once

#include <string>
#include <string_view>

#include "farm/records/PriceUnit.h"

namespace MyGame::Wallet {

/// The wallet of coins, gems and ad coupons. The balances live in the loaded player record and are saved with it;
/// with no record loaded the balances read 0 and changes are dropped with an error.
class PurchasingManager {
public:
    static constexpr std::string_view ClassName = "PurchasingManager";

    // Plain reads and writes of the record's balances; setting them tells no display.
    static int CoinsAmount();
    static void SetCoinsAmount(int value);
    static int GemsAmount();
    static void SetGemsAmount(int value);
    static int AdCouponsAmount();
    static void SetAdCouponsAmount(int value);

    // The balance of the price's currency covers it; false for All or an unknown type, with an error.
    static bool CanAfford(const PriceUnit& price);
    // Spends without checking (callers ask CanAfford first), records the spending with the reason and tells the
    // displays to roll to every balance.
    static void Purchase(const PriceUnit& price, const std::string& reason);
    // Credits; with changeVisual the displays roll to that currency's balance, else the caller animates them.
    static void AddCurrency(const PriceUnit& priceUnit, bool changeVisual);

private:
    // Null for an unknown type or an unloaded record; only a change of an unloaded record is an error.
    static int* Balance(PriceType priceType, bool changing);
};

} // namespace MyGame::Wallet
