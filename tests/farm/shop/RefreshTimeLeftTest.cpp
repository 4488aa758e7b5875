/*
 * Drives the seed shop's countdown component through two whole intervals, with a hand-moved clock
 * instead of waiting. The record's restock stamp and the game clock are its inputs. Each Tick
 * compares them and shows the result in the Timer and NewArrived children, in IsCounting and
 * through the time-up event.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/ui/Text.h"
#include "farm/shop/RefreshTimeLeftBase.h"
#include "farm/shop/ShopFixture.h"
#include "framework/helpers/DateTimeExtension.h"
#include "support/SourceFolder.h"

namespace MyGame::Shop::test {
namespace {

using engine::TimeSpan;

class RefreshTimeLeftTest : public ShopFixture {};

TEST_F(RefreshTimeLeftTest, TheCountdownShowsTheTimeLeftThenTheNewArrivalAndRaisesItsEventOnce) {
    engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/shop/countdown");
    // The last restock 2 h 57 min 57 s ago leaves 1 h 2 min 3 s of the four hours.
    Shop().LastSeedShopRefreshDateTime = QVCommon::DateTimeExtension::ToFormatString(
        Now - TimeSpan::FromHours(2) - TimeSpan::FromMinutes(57) - TimeSpan::FromSeconds(57));
    engine::Entity& root = engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/Countdown"));
    engine::Ref<SeedShopRefreshTime> countdown = root.GetComponent<SeedShopRefreshTime>();
    ASSERT_TRUE(countdown);
    int timeUps = 0;
    countdown->OnRefeshTimeUp.Add(countdown.Get(), [&] { ++timeUps; });

    countdown->Tick();
    EXPECT_EQ(root.Find("Timer/Time")->GetComponent<engine::Text>()->Value(), "01:02:03");
    EXPECT_TRUE(root.Find("Timer")->ActiveSelf());
    EXPECT_FALSE(root.Find("NewArrived")->ActiveSelf());
    EXPECT_TRUE(countdown->IsCounting());

    // Now stays the base moment while the clock moves. This lands exactly four hours after the
    // stamp (2:57:57 + 1:02:03), with zero left. The second Tick at the same moment must not raise
    // the event again.
    SetUtcNow(Now + TimeSpan::FromHours(1) + TimeSpan::FromMinutes(2) + TimeSpan::FromSeconds(3));
    countdown->Tick();
    countdown->Tick();
    EXPECT_EQ(timeUps, 1);
    EXPECT_FALSE(countdown->IsCounting());
    EXPECT_FALSE(root.Find("Timer")->ActiveSelf());
    EXPECT_TRUE(root.Find("NewArrived")->ActiveSelf());

    // A restock starts it again, and the next run-out is told again.
    Shop().LastSeedShopRefreshDateTime = QVCommon::DateTimeExtension::ToFormatString(Now + TimeSpan::FromHours(2));
    countdown->Tick();
    EXPECT_TRUE(countdown->IsCounting());
    // The stamp of Now + 2 h runs out at Now + 6 h, so this is an hour past it.
    SetUtcNow(Now + TimeSpan::FromHours(7));
    countdown->Tick();
    EXPECT_EQ(timeUps, 2);
}

} // namespace
} // namespace MyGame::Shop::test
