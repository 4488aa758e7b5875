/*
 * Sends messages through the shared UIMessageCenter and checks who hears them. A small component
 * records what reaches it, one list per kind of message, so a missing, doubled or misdirected
 * delivery shows up in the lists. The test follows a receiver through its whole life: no receiver,
 * registered, removed, and destroyed while still registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "farm/records/PriceUnit.h"
#include "shell/widgets/UIMessageCenter.h"

namespace JX::Shell {
namespace {

using MyGame::Wallet::PriceType;

/// Hears the currency and seed keys.
class CurrencyView : public engine::Component {
public:
    // Has nothing to describe, but takes the type handle that belongs to the registration further
    // down.
    static void Describe(engine::Type<CurrencyView>&) {}
    void OnCurrencyChanged(bool snap, PriceType type) { heard.push_back({snap, type}); }
    void OnSeed(std::string id) { seeds.push_back(std::move(id)); }
    // Registered on the currency key with the wrong argument types.
    void OnWrong(std::string id) { seeds.push_back("wrong:" + id); }
    std::vector<std::pair<bool, PriceType>> heard;
    std::vector<std::string> seeds;
};

} // namespace
} // namespace JX::Shell

// The macro is used at global scope, so both namespaces are closed before it and opened again
// after it. Names in the unnamed namespace can still be reached through JX::Shell within this
// source.
ENGINE_REGISTER(JX::Shell::CurrencyView)

namespace JX::Shell {
namespace {

class UIMessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
    }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_F(UIMessageCenterTest, ReceiversHearTheirKeyWithItsArgumentsAndAreHeldWeakly) {
    auto& center = UIMessageCenter::Instance();
    EXPECT_EQ(&center, &UIMessageCenter::Instance());
    // Nobody listens: nothing happens.
    center.Send(UIMessageCenter::UICollectionBookUpdated);
    center.Send(UIMessageCenter::OnCurrencyChanged, true, PriceType::All);

    engine::Entity& entity = engine::Entity::Create("Coins");
    CurrencyView& view = entity.AddComponent<CurrencyView>();
    center.AddReceiver(UIMessageCenter::OnCurrencyChanged, &view, &CurrencyView::OnCurrencyChanged);
    center.AddReceiver(UIMessageCenter::UpdateSeedInventory, &view, &CurrencyView::OnSeed);
    // Shares its key with OnCurrencyChanged but takes a string, while the key is sent with a bool
    // and a PriceType. It must be passed over without stopping the correctly typed receiver.
    center.AddReceiver(UIMessageCenter::OnCurrencyChanged, &view, &CurrencyView::OnWrong);

    center.Send(UIMessageCenter::OnCurrencyChanged, false, PriceType::Gem);
    center.Send(UIMessageCenter::UpdateSeedInventory, std::string("S01"));
    ASSERT_EQ(view.heard.size(), 1u);
    EXPECT_EQ(view.heard[0], std::make_pair(false, PriceType::Gem));
    EXPECT_EQ(view.seeds, std::vector<std::string>{"S01"}) << "the wrongly typed receiver hears nothing";

    center.RemoveReceiver(UIMessageCenter::UpdateSeedInventory, &view, &CurrencyView::OnSeed);
    center.Send(UIMessageCenter::UpdateSeedInventory, std::string("S02"));
    // Still one entry: S02 was sent after the removal and must not arrive.
    EXPECT_EQ(view.seeds.size(), 1u);

    // The view's currency receivers were never removed, so the send below meets a key whose target
    // is gone. It passes by not touching the destroyed view, and the test may not read view from
    // here on either.
    engine::Runtime::DestroyImmediate(entity);
    center.Send(UIMessageCenter::OnCurrencyChanged, true, PriceType::All);
}

} // namespace
} // namespace JX::Shell
