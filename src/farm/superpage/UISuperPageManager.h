#pragma once

#include <string>
#include <string_view>

#include "engine/ui/ScrollRect.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"
#include "shell/services/ads/AdsType.h"

namespace MyGame::SuperPage {

class UISuperPageManager;

/// The hub page of extras: a scrolling column of tiles for the account, the settings, a coins-for-ad offer, the
/// achievements and the daily free gift.
class UISuperPageManager
    : public JX::Shell::UISinglePage<
          UISuperPageManager, JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UISuperPageManager>> {
public:
    static void Describe(engine::Type<UISuperPageManager>& type);

    static constexpr std::string_view ClassName = "UISuperPageManager";
    static constexpr std::string_view AccountCenterTile = "AccountCenter";
    static constexpr std::string_view SettingsTile = "SettingsButton";
    static constexpr std::string_view WatchAdTile = "Tile_1";
    static constexpr std::string_view AccessPoint = "super page watch coin ad";

    // `toEnd` scrolls to the last tile, else to the first.
    void DoShow(bool toEnd);
    // A tile's tap, by the tile's id.
    void OnClick(const std::string& msg);

protected:
    void OnShowInternal() override;
    void OnHideInternal() override;

private:
    static void OnAdResult(JX::Shell::AdShowResult result);

    engine::Ref<engine::ScrollRect> _scrollRect;
};

} // namespace MyGame::SuperPage
