/*
 * Reads and changes the player's coins, gems and ad coupons, which live in the loaded player
 * record. Access to them goes through Balance, which returns a pointer to the matching field, or
 * null when there is no record or the price type has no balance. Purchase and AddCurrency can also
 * announce a change through the message center, while the setters only write.
 */
#include "farm/wallet/PurchasingManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "engine/reflect/Codec.h"
#include "scene/kernel/GameLogger.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/analytics/MyAnalyticsManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Wallet {

using QV::Brel::Core::GameLogger;

namespace {
void LogUnknown(PriceType priceType) {
    // A value without a name is logged as its number, since a string cannot be built from a null
    // pointer.
    const char* name = engine::EnumToName(priceType);
    GameLogger::LogError(
        PurchasingManager::ClassName,
        fmt::format("Unknown price type: {0}", name ? std::string(name) : std::to_string(int(priceType))));
}

int Read(int* balance) {
    // A missing balance reads as zero, so the amount getters work before the record is loaded.
    return balance ? *balance : 0;
}

// Balances stop at the ends of their range instead of wrapping round.
int Saturated(std::int64_t value) {
    // Callers add in 64 bits, because an int sum would overflow before it got here: 2147483600 +
    // 100 = 2147483700 is cut to 2147483647.
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    return static_cast<int>(value < lowest ? lowest : value > highest ? highest : value);
}
} // namespace

// `changing` separates writes from reads, and only a write without a record is logged. The pointer
// leads into the live record, so use it at once and do not keep it.
int* PurchasingManager::Balance(PriceType priceType, bool changing) {
    auto& data = JX::Data::GeneralDataManager::Data;
    if (!data) {
        // A display drawn before the record is read simply shows nothing yet.
        if (!changing) return nullptr;
        GameLogger::LogError(ClassName, "The wallet was used before the player record was loaded");
        return nullptr;
    }
    switch (priceType) {
    case PriceType::Coin: return &data->Coins;
    case PriceType::Gem: return &data->Gems;
    case PriceType::AdCoupon: return &data->AdCoupons;
    default: return nullptr;
    }
}

int PurchasingManager::CoinsAmount() {
    return Read(Balance(PriceType::Coin, false));
}
int PurchasingManager::GemsAmount() {
    return Read(Balance(PriceType::Gem, false));
}
int PurchasingManager::AdCouponsAmount() {
    return Read(Balance(PriceType::AdCoupon, false));
}

// Stores the value as given and sends no currency message, unlike Purchase and AddCurrency.
void PurchasingManager::SetCoinsAmount(int value) {
    if (int* balance = Balance(PriceType::Coin, true)) *balance = value;
}
void PurchasingManager::SetGemsAmount(int value) {
    if (int* balance = Balance(PriceType::Gem, true)) *balance = value;
}
void PurchasingManager::SetAdCouponsAmount(int value) {
    if (int* balance = Balance(PriceType::AdCoupon, true)) *balance = value;
}

bool PurchasingManager::CanAfford(const PriceUnit& price) {
    // Tested first so that a null balance below can only mean an unknown price type, and a record
    // not yet loaded is not logged as one.
    if (!JX::Data::GeneralDataManager::Data) return false;
    int* balance = Balance(price.PriceType, false);
    if (!balance) {
        LogUnknown(price.PriceType);
        return false;
    }
    return *balance >= price.Price;
}

// The balance is not compared with the price: 30 coins less a price of 50 leaves -20, so call
// CanAfford beforehand.
void PurchasingManager::Purchase(const PriceUnit& price, const std::string& reason) {
    if (int* balance = Balance(price.PriceType, true))
        *balance = Saturated(std::int64_t(*balance) - price.Price);
    else if (JX::Data::GeneralDataManager::Data)
        LogUnknown(price.PriceType);
    JX::Shell::MyAnalyticsManager::Record_User_Currency_Consumption(price, reason);
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::OnCurrencyChanged, false, PriceType::All);
}

void PurchasingManager::AddCurrency(const PriceUnit& priceUnit, bool changeVisual) {
    if (!JX::Data::GeneralDataManager::Data) {
        // Called just for the error it logs about the missing record; the null it returns is not
        // needed.
        Balance(priceUnit.PriceType, true);
        return;
    }
    if (int* balance = Balance(priceUnit.PriceType, true))
        *balance = Saturated(std::int64_t(*balance) + priceUnit.Price);
    else
        LogUnknown(priceUnit.PriceType);
    // The balance has already changed by now; passing false only holds back the message that tells
    // displays about it.
    if (changeVisual)
        JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::OnCurrencyChanged, false,
                                                    priceUnit.PriceType);
}

} // namespace MyGame::Wallet
