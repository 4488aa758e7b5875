/*
 * Checks balances, prices and currency notices by setting the wallet record directly, calling the
 * static functions of PurchasingManager and reading the record back. Three things are watched: the
 * record itself, the notices listed by Changes(), and the texts in errors. The purchase test also
 * starts the backend, to find the event that a purchase reports.
 */
#include <nlohmann/json.hpp>

#include <limits>

#include "engine/services/LocalBackend.h"
#include "farm/WalletFixture.h"
#include "farm/wallet/PurchasingManager.h"

namespace MyGame::Wallet::test {
namespace {

class PurchasingManagerTest : public WalletFixture {};

TEST_F(PurchasingManagerTest, APriceIsAffordableUpToTheBalanceOfItsOwnCurrency) {
    Record().Coins = 100;
    Record().Gems = 3;
    struct Case {
        PriceUnit Price;
        bool Affordable;
    };
    // A price equal to the balance is affordable and one unit more is not: 100 coins pass, 101
    // fail. The coupon rows rely on a balance of 0, since no coupons are given here.
    const Case cases[] = {
        {{PriceType::Coin, 100}, true},    {{PriceType::Coin, 101}, false}, {{PriceType::Coin, 0}, true},
        {{PriceType::Gem, 3}, true},       {{PriceType::Gem, 4}, false},    {{PriceType::AdCoupon, 0}, true},
        {{PriceType::AdCoupon, 1}, false}, {{PriceType::Coin, -5}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PurchasingManager::CanAfford(c.Price), c.Affordable)
            << engine::EnumToName(c.Price.PriceType) << " " << c.Price.Price;
    // The known currencies must log nothing, so that errors[0] and errors[1] below belong to the
    // two bad types.
    EXPECT_TRUE(errors.empty());

    EXPECT_FALSE(PurchasingManager::CanAfford({PriceType::All, 0}));
    // The enum has no name for 9, so the error carries the number instead.
    EXPECT_FALSE(PurchasingManager::CanAfford({static_cast<PriceType>(9), 0}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Unknown price type: All"));
    EXPECT_THAT(errors[1], testing::HasSubstr("Unknown price type: 9"));
}

TEST_F(PurchasingManagerTest, APurchaseSpendsRecordsItsReasonAndThenRollsEveryDisplay) {
    StartBackend();
    engine::services::GameServices::Events().StartDataCollection();
    Record().Coins = 100;
    PurchasingManager::Purchase({PriceType::Coin, 30}, "buy seed");
    EXPECT_EQ(PurchasingManager::CoinsAmount(), 70);
    // The last value is 100 - 30 = 70; a notice sent before the spending would have carried 100.
    EXPECT_EQ(Changes(), (std::vector<CurrencyChange>{{false, PriceType::All, 70}})) << "sent after the change";

    Frames(3);
    const auto& events = engine::services::GameServices::Backend().Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "User_Currency_Consumption");
    EXPECT_EQ(nlohmann::json::parse(events[0].ParametersJson),
              nlohmann::json({{"price_type", "Coin"}, {"price_amount", 30}, {"consume_reason", "buy seed"}}));

    // Unchecked, as the callers check first: the balance may go below zero.
    PurchasingManager::Purchase({PriceType::Coin, 100}, "buy furniture");
    // 70 - 100 = -30.
    EXPECT_EQ(PurchasingManager::CoinsAmount(), -30);
}

TEST_F(PurchasingManagerTest, ACreditTellsTheDisplaysOnlyWhenAskedTo) {
    PurchasingManager::AddCurrency({PriceType::AdCoupon, 5}, false);
    EXPECT_EQ(Record().AdCoupons, 5);
    EXPECT_TRUE(Changes().empty());

    PurchasingManager::AddCurrency({PriceType::AdCoupon, 2}, true);
    PurchasingManager::AddCurrency({PriceType::Gem, 1}, true);
    EXPECT_EQ(Record().AdCoupons, 7);
    EXPECT_EQ(Record().Gems, 1);
    // The last value is 0 in both notices although the record holds 7 coupons and 1 gem, which
    // fits the coin balance, as the 70 after a purchase does.
    EXPECT_EQ(Changes(), (std::vector<CurrencyChange>{{false, PriceType::AdCoupon, 0}, {false, PriceType::Gem, 0}}));

    PurchasingManager::AddCurrency({PriceType::All, 50}, false);
    EXPECT_EQ(Record().Coins, 0);
    EXPECT_EQ(Record().Gems, 1);
    EXPECT_EQ(Record().AdCoupons, 7);
    // One error in all: the three credits before it logged nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("Unknown price type: All"));
}

TEST_F(PurchasingManagerTest, BalancesStopAtTheEndsOfTheirRange) {
    constexpr int highest = std::numeric_limits<int>::max();
    constexpr int lowest = std::numeric_limits<int>::min();
    Record().Coins = highest - 5;
    // The plain sum would be 95 past the largest int; the balance stops at the end instead of
    // wrapping round to a negative one.
    PurchasingManager::AddCurrency({PriceType::Coin, 100}, false);
    EXPECT_EQ(Record().Coins, highest);
    // A negative price adds to the balance, so a purchase can also reach the upper end.
    PurchasingManager::Purchase({PriceType::Coin, -10}, "refund");
    EXPECT_EQ(Record().Coins, highest);

    Record().Gems = lowest + 5;
    PurchasingManager::Purchase({PriceType::Gem, 100}, "overdraw");
    EXPECT_EQ(Record().Gems, lowest);
    PurchasingManager::AddCurrency({PriceType::Gem, -1}, false);
    EXPECT_EQ(Record().Gems, lowest);
}

TEST_F(PurchasingManagerTest, BeforeTheRecordIsLoadedTheWalletIsEmptyAndRefusesEveryChange) {
    JX::Data::GeneralDataManager::Data.reset();
    EXPECT_EQ(PurchasingManager::CoinsAmount(), 0);
    // A price of 0 is affordable with any loaded balance from 0 up, but not without a record.
    EXPECT_FALSE(PurchasingManager::CanAfford({PriceType::Coin, 0}));
    PurchasingManager::AddCurrency({PriceType::Coin, 10}, true);
    PurchasingManager::SetCoinsAmount(10);
    // Neither the credit nor the setter may create a record of its own.
    EXPECT_FALSE(JX::Data::GeneralDataManager::Data.has_value());
    EXPECT_FALSE(errors.empty());
}

} // namespace
} // namespace MyGame::Wallet::test
