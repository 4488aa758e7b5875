/*
 * Gives wallet tests a fresh player record and a fixed time, and listens to the message center so
 * that a test can check what was announced and when. Messages arrive at static receivers, which
 * have no fixture object to write to, so they record into static storage reached through Changes,
 * NewFurnitureSends and BadgeSends. That storage outlives a test, which is why SetUp empties it
 * before registering. A derived fixture has to call this SetUp before its own setup and this
 * TearDown after its own cleanup.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "farm/records/PriceUnit.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/services/ServicesFixture.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Wallet::test {

/// The game's content, a loaded player record and a game clock that stands still; the currency and inventory
/// messages the UI would hear are kept in order, each with the coin balance at the moment it was sent.
class WalletFixture : public JX::Shell::ServicesTest::ServicesFixture {
protected:
    // The defaulted comparison lets a test compare a recorded change, or a whole list of them, in
    // one step.
    struct CurrencyChange {
        bool Snap;
        PriceType Type;
        int CoinsThen;
        friend bool operator==(const CurrencyChange&, const CurrencyChange&) = default;
    };

    void SetUp() override {
        ServicesFixture::SetUp();
        // Real time stays at 0, so the game clock does not move on from the start time set on the
        // next line.
        JX::Shell::ServicesTest::SetRealTimeSource([] { return 0.0; });
        JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = Now;
        JX::Data::GeneralDataManager::Data.emplace();
        Changes().clear();
        NewFurnitureSends() = 0;
        BadgeSends() = 0;
        auto& center = JX::Shell::UIMessageCenter::Instance();
        center.AddReceiver(JX::Shell::UIMessageCenter::OnCurrencyChanged, &OnCurrencyChanged);
        center.AddReceiver(JX::Shell::UIMessageCenter::OnGetNewFurniture, &OnGetNewFurniture);
        center.AddReceiver(JX::Shell::UIMessageCenter::UpdateNotificationBadgeUI, &OnBadges);
    }
    void TearDown() override {
        auto& center = JX::Shell::UIMessageCenter::Instance();
        // Receivers are removed by the same function pointers that were added. They go before the
        // record is reset, so the reset cannot be recorded as a change.
        center.RemoveReceiver(JX::Shell::UIMessageCenter::OnCurrencyChanged, &OnCurrencyChanged);
        center.RemoveReceiver(JX::Shell::UIMessageCenter::OnGetNewFurniture, &OnGetNewFurniture);
        center.RemoveReceiver(JX::Shell::UIMessageCenter::UpdateNotificationBadgeUI, &OnBadges);
        JX::Data::GeneralDataManager::Data.reset();
        JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = {};
        ServicesFixture::TearDown();
    }

    // Valid only between SetUp and TearDown, while the record exists.
    JX::Data::GeneralSaveData& Record() { return *JX::Data::GeneralDataManager::Data; }

    static std::vector<CurrencyChange>& Changes() {
        static std::vector<CurrencyChange> changes;
        return changes;
    }
    static int& NewFurnitureSends() {
        static int sends = 0;
        return sends;
    }
    static int& BadgeSends() {
        static int sends = 0;
        return sends;
    }

    const engine::DateTime Now = engine::DateTime(2026, 3, 4, 5, 6, 7);

private:
    static void OnCurrencyChanged(bool snap, PriceType type) {
        const auto& data = JX::Data::GeneralDataManager::Data;
        // The balance is read while the message is being sent, which shows whether the coins were
        // changed before or after the announcement. -1 marks a message sent with no record loaded.
        Changes().push_back({snap, type, data ? data->Coins : -1});
    }
    static void OnGetNewFurniture() { ++NewFurnitureSends(); }
    static void OnBadges() { ++BadgeSends(); }
};

} // namespace MyGame::Wallet::test
