/*
 * Draws one seed offer as a button and reports clicks by plant name. DoUpdateUI stores the name at
 * once and leaves the redraw to ShopPopIn, which is given a callback to UpdateButtonVisual. That
 * method looks up the plant and chooses between the coloured and the sold-out look. Since the
 * callback points at this button, destroying it kills its tweens.
 */
#include "farm/shop/UISellingSeedButton.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/vector/VectorSprite.h"
#include "farm/collection/CollectionManager.h"
#include "farm/currency/UIPriceUnitView.h"
#include "farm/plants/PlantLut.h"
#include "farm/shop/SeedShopHelper.h"
#include "farm/shop/ShopPopIn.h"
#include "scene/kernel/GameLogger.h"

namespace MyGame::Shop {

using QV::Brel::Core::GameLogger;

void UISellingSeedButton::Describe(engine::Type<UISellingSeedButton>& type) {
    type.Field("_button", &UISellingSeedButton::_button)
        .Field("_icon", &UISellingSeedButton::_icon)
        .Field("_bg", &UISellingSeedButton::_bg)
        .Field("_priceUnitView", &UISellingSeedButton::_priceUnitView)
        .Field("_newBadge", &UISellingSeedButton::_newBadge)
        .Field("_soldOutGreyTargets", &UISellingSeedButton::_soldOutGreyTargets)
        .Field("_soldOutText", &UISellingSeedButton::_soldOutText)
        .Field("_soldOutColorTint", &UISellingSeedButton::_soldOutColorTint)
        .Field("_colorfulMaterial", &UISellingSeedButton::_colorfulMaterial)
        .Field("_greyMaterial", &UISellingSeedButton::_greyMaterial);
}

void UISellingSeedButton::OnMade() {
    if (_button) _button->OnClick.Add(this, &UISellingSeedButton::OnClick);
}

void UISellingSeedButton::OnDestroy() {
    // The pop-in callback captures a plain this, so a tween left running could call into a
    // destroyed button.
    _tweens.KillAll(false);
}

void UISellingSeedButton::OnClick() {
    // Raises the name from the last DoUpdateUI, which can be ahead of the picture while a pop-in
    // is under way.
    OnClicked.Raise(_content);
}

void UISellingSeedButton::DoUpdateUI(const Data::SellingSeedData& seedData, bool snap, float delay) {
    _content = seedData.Name;
    // The callback holds its own copy, because the caller's reference may no longer be valid by
    // the time a delayed pop-in runs it.
    Data::SellingSeedData copy = seedData;
    ShopPopIn::Run(*this, _tweens, snap, delay, [this, copy] { UpdateButtonVisual(copy); });
}

void UISellingSeedButton::UpdateButtonVisual(const Data::SellingSeedData& seedData) {
    const Farm::PlantConfig* config = Farm::PlantLut::Instance().GetConfig(seedData.Name);
    if (_icon) _icon->SetSprite(config ? config->SeedBagIcon.Path() : std::string());
    if (_priceUnitView && config) _priceUnitView->DoUpdateVisual(config->ShopSeedSellingPrice);
    // Sold out is a count of 0 or less; a plant the table lacks cannot be bought either.
    const bool available = seedData.AvailableCount > 0 && config;
    // One flag drives the whole look. A known plant with 2 left gets the colourful material, a
    // white background and a clickable button; with 0 left it gets the grey material, the tint,
    // the sold-out text and no clicks.
    const engine::Asset<engine::MaterialAsset>& material = available ? _colorfulMaterial : _greyMaterial;
    for (const engine::Ref<engine::Image>& target : _soldOutGreyTargets)
        if (target) target->SetMaterial(material ? material->Get() : nullptr);
    if (_bg) _bg->SetColor(available ? engine::Color::White() : _soldOutColorTint);
    if (_button) _button->SetInteractable(available);
    if (_soldOutText) _soldOutText->SetActive(!available);
    // The new badge stays hidden, as the shop clears a plant's new flag when its pop-out opens.
    if (_newBadge) _newBadge->SetActive(false);
}

bool UISellingSeedButton::ShouldShowNewBadge(const std::string& plantName) {
    const Data::CollectionData* record = Farm::CollectionManager::Instance().GetCollection(plantName);
    const bool starter = std::ranges::find(SeedShopHelper::DefaultSellingSeedNames, plantName) !=
                         SeedShopHelper::DefaultSellingSeedNames.end();
    // A record answers with its own IsNew flag, and a starter plant without a record counts as not
    // new. Only a plant that is neither recorded nor a starter goes on to the error.
    if (record || starter) return record && record->IsNew;
    GameLogger::LogError(ClassName, plantName + " has not collected, should not be shown here!");
    return true;
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UISellingSeedButton)
