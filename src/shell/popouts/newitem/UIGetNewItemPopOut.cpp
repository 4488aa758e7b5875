/*
 * Grants a pack and reveals it unit by unit. DoShow adds every unit to the inventory at once and
 * queues one reveal for each, so closing early loses no items. A reveal fills the views and, for
 * known currencies, leaves an effect in _onConfirmAction; the confirm press runs that effect, then
 * starts the next reveal or hides the page. The back button drops both the effect and the queue
 * and refreshes the currency views instead.
 */
#include "shell/popouts/newitem/UIGetNewItemPopOut.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/locale/Languages.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "farm/records/PriceUnit.h"
#include "scene/kernel/GameLogger.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/items/UIItemUnitView.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/popouts/PopOutLinks.h"

namespace JX::Shell::PopOuts {

using Items::ItemCategory;
using MyGame::Wallet::PriceType;
using QV::Brel::Core::GameLogger;

void UIGetNewItemPopOut::Describe(engine::Type<UIGetNewItemPopOut>& type) {
    DescribePage(type);
    type.Field("_itemName", &UIGetNewItemPopOut::_itemName)
        .Field("_itemUnitView", &UIGetNewItemPopOut::_itemUnitView)
        .Field("_confirmButton", &UIGetNewItemPopOut::_confirmButton)
        .Field("_newSeedBadge", &UIGetNewItemPopOut::_newSeedBadge)
        .Field("_animator", &UIGetNewItemPopOut::_animator)
        .Field("_claimLocalizedString", &UIGetNewItemPopOut::_claimLocalizedString);
}

// The confirm button must be assigned, as it is used without a check; the name, item view, badge
// and animator may be left out.
void UIGetNewItemPopOut::OnMade() {
    UISinglePage::OnMade();
    _confirmButton->OnClick.Add(this, &UIGetNewItemPopOut::OnConfirmClick);
}

// A pack of three units queues three reveals and runs the first at once, so PendingReveals then
// gives 2.
void UIGetNewItemPopOut::DoShow(const Items::ItemPack& itemPack) {
    if (itemPack.Packs.empty()) {
        GameLogger::LogError(ClassName, "An empty pack has nothing to show", this);
        // A page just made from its template is visible; leave nothing blank on screen.
        if (!_hasShownUnit) _animComp->DoHide(true, nullptr);
        // Returning before the queue is cleared lets a page that is already showing a pack carry
        // on with its own reveals.
        return;
    }
    // Reveals left from an earlier pack are dropped here; their units were granted when that pack
    // was shown.
    _getAction.clear();
    for (const Items::ItemPackUnit& unit : itemPack.Packs) {
        PopOutLinks::AddToInventory(unit, false);
        // The unit is captured by value because the reveal may run long after the caller's pack is
        // gone.
        _getAction.emplace_back([this, unit] { ShowItemUnit(unit); });
    }
    RunNextStep();
    OnShowInternal();
}

// The queue must not be empty: DoShow has just filled it and OnConfirmClick checks it first. The
// step is taken off before it runs, so the count of pending reveals leaves out the unit on show.
void UIGetNewItemPopOut::RunNextStep() {
    std::function<void()> step = std::move(_getAction.front());
    _getAction.pop_front();
    step();
}

void UIGetNewItemPopOut::ShowItemUnit(const Items::ItemPackUnit& unit) {
    GameLogger::Log(ClassName, fmt::format("Get {0}, ID: {1}, Count:{2}", engine::EnumToName(unit.ItemCategory),
                                           unit.ItemId, unit.Count));
    _hasShownUnit = true;
    // The same badge serves every reveal, so it is switched off first and comes back just for a
    // seed not collected before.
    if (_newSeedBadge) _newSeedBadge->SetActive(false);
    if (_animator) _animator->Play("PopOut");
    switch (unit.ItemCategory) {
    case ItemCategory::Currency: {
        if (unit.ItemId == "Coin") {
            const int count = unit.Count;
            // The coins are already in the inventory; this sound, effect and refresh wait for the
            // confirm press. The count is copied because the unit's reveal is gone by then.
            _onConfirmAction = [count] {
                GameAudioLut::Play(UISound::UI_Currency_AddCoin);
                PopOutLinks::AddingEffect(count);
                PopOutLinks::CurrencyChanged(false, PriceType::Coin);
            };
        } else if (unit.ItemId == "AdCoupon") {
            _onConfirmAction = [] { PopOutLinks::CurrencyChanged(false, PriceType::AdCoupon); };
        }
        // Currency shares the sound, claim line and item view of furniture.
        [[fallthrough]];
    }
    case ItemCategory::Furniture:
        GameAudioLut::Play(UISound::GetNewItemPopOut);
        SetItemName(std::nullopt);
        if (_itemUnitView) _itemUnitView->Config(unit, "");
        break;
    case ItemCategory::Seed: {
        GameAudioLut::Play(UISound::GetNewItemPopOut);
        if (_itemUnitView) _itemUnitView->Config(unit, "");
        // Asked at the reveal, after AddToInventory has run for the whole pack.
        const bool collected = PopOutLinks::PlantCollectedBefore(unit.ItemId);
        if (_newSeedBadge) _newSeedBadge->SetActive(!collected);
        if (collected) {
            SetItemName(PopOutLinks::PlantName(unit.ItemId));
        } else {
            SetItemName(std::string(UnknownPlantName));
            // Plays in addition to the sound started at the top of this case.
            GameAudioLut::Play(UISound::UISeedShopGetNewSeed);
        }
        break;
    }
    case ItemCategory::Unknown: break;
    }
}

void UIGetNewItemPopOut::SetItemName(std::optional<std::string> text) {
    if (!_itemName) return;
    engine::Ref<engine::LocalizedText> label = _itemName->GetComponent<engine::LocalizedText>();
    if (text) {
        if (label) label->SetKey("");
        _itemName->SetText(std::move(*text));
        return;
    }
    // Bound to the label, so that the claim line follows a change of language while it shows.
    if (label) {
        label->SetKey(_claimLocalizedString);
        // With no languages installed, or no entry for the key in the active one, the text is
        // taken from LocalizationManager instead.
        if (!engine::Languages::Installed() || !engine::Languages::Active().Text(_claimLocalizedString))
            _itemName->SetText(LocalizationManager::GetLocalizedStr(_claimLocalizedString));
    } else {
        _itemName->SetText(LocalizationManager::GetLocalizedStr(_claimLocalizedString));
    }
}

void UIGetNewItemPopOut::OnConfirmClick() {
    GameAudioLut::Play(UISound::ConfirmButton);
    // Moved out first: the effect may reach code that shows this page again.
    if (std::function<void()> effect = std::exchange(_onConfirmAction, nullptr)) effect();
    // Checked after the effect has run, since an effect that shows another pack refills the queue.
    if (!_getAction.empty()) {
        RunNextStep();
        return;
    }
    _getAction.clear();
    OnHideInternal();
}

void UIGetNewItemPopOut::OnBackButtonClicked() {
    // Everything was granted when the page opened; without this the currency bar would keep the old balance and
    // the dropped unit's coin effect would play on the next pack.
    _onConfirmAction = nullptr;
    _getAction.clear();
    // All currencies are refreshed because the skipped units may have been of different kinds.
    PopOutLinks::CurrencyChanged(false, PriceType::All);
    OnHideInternal();
}

} // namespace JX::Shell::PopOuts

ENGINE_REGISTER(JX::Shell::PopOuts::UIGetNewItemPopOut)
