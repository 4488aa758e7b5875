#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace MyGame::Wallet {

/// The three currencies of the wallet. As bits, coins are always included: bit 0 adds gems, bit 1 ad coupons.
enum class PriceType : int {
    Coin = 0,
    Gem = 1,
    AdCoupon = 2,
    // Every currency; only ever the argument of the currency-changed message, never the type of a price.
    All = 3,
};

constexpr auto Describe(PriceType) {
    using engine::EnumName;
    return std::array{EnumName<PriceType>{PriceType::Coin, "Coin"}, EnumName<PriceType>{PriceType::Gem, "Gem"},
                      EnumName<PriceType>{PriceType::AdCoupon, "AdCoupon"}, EnumName<PriceType>{PriceType::All, "All"}};
}

/// An amount of one currency, in whole units.
struct PriceUnit {
    static void Describe(engine::Type<PriceUnit>& type);

    PriceUnit() = default;
    PriceUnit(MyGame::Wallet::PriceType priceType, int price) : PriceType(priceType), Price(price) {}

    MyGame::Wallet::PriceType PriceType = MyGame::Wallet::PriceType::Coin;
    int Price = 0;

    friend bool operator==(const PriceUnit&, const PriceUnit&) = default;
};

} // namespace MyGame::Wallet
