/*
 * Shows the day's pack and grants it on confirmation. The pack is kept in the save record, not in
 * the page: DoShow may replace it there and Config only displays it, while OnConfirmClick reads it
 * from the record again. Closing the page without confirming therefore loses nothing, and a later
 * show without a new draw brings up the same units.
 */
#include "farm/dailypack/UIDailyRewardManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "farm/ads/RewardLog.h"
#include "farm/dailypack/DailyRewardLut.h"
#include "framework/helpers/DateTimeExtension.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::DailyPack {

using JX::Items::ItemCategory;
using JX::Items::ItemPackUnit;

void UIDailyRewardManager::Describe(engine::Type<UIDailyRewardManager>& type) {
    type.Base<engine::Component>();
    DescribePage(type);
    type.Field("_rewardItems", &UIDailyRewardManager::_rewardItems)
        .Field("_confirmButton", &UIDailyRewardManager::_confirmButton);
}

void UIDailyRewardManager::OnMade() {
    UISinglePage::OnMade();
    _confirmButton->OnClick.Add(this, &UIDailyRewardManager::OnConfirmClick);
}

void UIDailyRewardManager::DoShow(bool generateNew) {
    Show();
    JX::Data::UserDailyRewardData* data = DailyRewardLut::Data();
    if (!data) return;
    if (generateNew) {
        data->CurrentPack.Packs = DailyRewardLut::Instance().GetNewDailyRewardItemPack();
        data->LastGeneratedDateTime = QVCommon::DateTimeExtension::ToFormatString(JX::Shell::GameTimeManager::Now());
        // The fresh stamp ends the new day, so from here this flag alone decides whether the page
        // pops out again. Left true from yesterday, it would hide the new pack.
        data->HasClaimedToday = false;
    }
    Config(data->CurrentPack.Packs);
}

void UIDailyRewardManager::Config(const std::vector<ItemPackUnit>& pack) {
    for (size_t i = 0; i < _rewardItems.size(); ++i) {
        engine::Ref<JX::Items::UIItemUnitView>& view = _rewardItems[i];
        if (!view) continue;
        // Slots past the end of the pack are switched off: a pack of coins only, shown in two
        // slots, leaves the second hidden.
        view->GetEntity().SetActive(i < pack.size());
        if (i < pack.size()) view->Config(pack[i], "");
    }
}

void UIDailyRewardManager::OnConfirmClick() {
    Hide();
    JX::Data::UserDailyRewardData* data = DailyRewardLut::Data();
    if (!data) return;
    // Set before the grant, and it stands even if units are left out below.
    data->HasClaimedToday = true;
    // A piece that left the catalogue since the draw is not granted.
    std::vector<ItemPackUnit> grant;
    auto& catalogue = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance();
    for (const ItemPackUnit& unit : data->CurrentPack.Packs) {
        if (unit.ItemCategory == ItemCategory::Furniture && !catalogue.GetRef(unit.ItemId)) {
            engine::Log::Warning("{}: the catalogue has no furniture {}; it is left out", ClassName, unit.ItemId);
            continue;
        }
        grant.push_back(unit);
    }
    MyGame::Ads::ShowAndGrant(grant, "");
}

} // namespace MyGame::DailyPack

ENGINE_REGISTER(MyGame::DailyPack::UIDailyRewardManager)
