/*
 * Declares the three parts of the daily seed tab: the button for one seed, the pop-out that asks
 * before a claim, and the controller that links them. Buttons report a pick by event, the pop-out
 * answers by callback, and only the controller carries out the claim. UI parts are held as Refs
 * that may be unset.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/records/PriceUnit.h"
#include "framework/helpers/TweenCache.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace engine {
class Entity;
}

namespace MyGame::Shop {

class DailySeedLeftTime;
class UIDealerController;

/// One of today's free seeds on the daily tab; greyed once claimed.
class UIDailySeedButton : public engine::Component {
public:
    static void Describe(engine::Type<UIDailySeedButton>& type);

    // Raised on a click with a reference to the button's own name, so a handler that keeps the
    // name must copy it.
    engine::Event<const std::string&> OnSelected;

    // Stores the name at once and hands the change of picture to the pop-in; call
    // UpdateButtonVisual directly to redraw without one.
    void DoUpdate(const std::string& seedName, bool snap, float delay);
    void UpdateButtonVisual(const std::string& seedName);
    void SetInteractable(bool on);

    // Empty until the first DoUpdate.
    const std::string& SeedName() const { return _seedName; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnClick() { OnSelected.Raise(_seedName); }

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    engine::Asset<engine::MaterialAsset> _greyMaterial;
    engine::Asset<engine::MaterialAsset> _colorfulMaterial;
    JX::Common::TweenCache _tweens;
    std::string _seedName;
};

/// Asks before a daily seed is claimed; a full seed bag cannot take it.
class UIDailySeedConfirmPopOutView
    : public JX::Shell::UISinglePage<
          UIDailySeedConfirmPopOutView,
          JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIDailySeedConfirmPopOutView>> {
public:
    static void Describe(engine::Type<UIDailySeedConfirmPopOutView>& type);

    // The callback is called with true on Confirm and not at all on Close. A new call replaces the
    // name and callback of the one before.
    void DoShow(const std::string& seedName, std::function<void(bool)> callback);
    void Confirm();
    void Close();
    void OnBackButtonClicked() override { Close(); }

    const std::string& SeedName() const { return _seedName; }

private:
    void OnMade() override;

    engine::Ref<engine::Image> _seedImage;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Entity> _bagFullNote;

    std::string _seedName;
    // Held from DoShow on; Confirm empties it before calling it, so one DoShow leads to at most
    // one confirmation.
    std::function<void(bool)> _callback;
};

/// The daily tab: today's three seeds, the get-one-more button, the countdown to tomorrow's, and the dealer.
class DailySeedController : public engine::Component {
public:
    static void Describe(engine::Type<DailySeedController>& type);

    void DoUpdateUI();
    // Chooses between the two states of the tab: ShowDailySeed while a seed can be claimed,
    // CloseDailyPick otherwise.
    void UpdateButtons(bool snap);
    void ShowDailySeed(const std::vector<std::string>& list, bool snap);
    void CloseDailyPick();
    void TryPlayVisitDialog();
    void PlayDialog();
    void OnGetOneMoreClicked();
    void OnSeedSelected(const std::string& seedName);

private:
    void OnMade() override;
    void OnRefeshTimeUp();
    void OnClaimConfirmed(const std::string& seedName);

    // Matched to the day's list by position; empty entries are skipped.
    std::vector<engine::Ref<UIDailySeedButton>> _seedButtons;
    engine::Ref<engine::Entity> _comeToSeeTomorrowText;
    engine::Ref<engine::Button> _getOneMoreButton;
    engine::Ref<DailySeedLeftTime> _leftTime;
    engine::Ref<UIDealerController> _uiDealer;
    // Passed to the purchase confirmation when the get-one-more button is clicked; starts as 5 of
    // AdCoupon.
    Wallet::PriceUnit _getOneMoreSeedPrice{Wallet::PriceType::AdCoupon, 5};
};

} // namespace MyGame::Shop
