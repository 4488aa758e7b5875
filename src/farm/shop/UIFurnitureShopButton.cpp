/*
 * Draws one furniture offer as a shop tile and passes clicks on with the piece's id. The tile
 * keeps only that id; the offer itself stays with the caller and comes in by reference, because
 * drawing it can also clear its owed effect.
 */
#include "farm/shop/UIFurnitureShopButton.h"

#include "engine/core/Entity.h"
#include "farm/currency/GetItemEffect.h"
#include "farm/currency/UIPriceUnitView.h"
#include "farm/shop/ShopPopIn.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/data/GeneralDataManager.h"

namespace MyGame::Shop {

using QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase;

void UIFurnitureShopButton::Describe(engine::Type<UIFurnitureShopButton>& type) {
    type.Field("_button", &UIFurnitureShopButton::_button)
        .Field("_image", &UIFurnitureShopButton::_image)
        .Field("_priceUnitView", &UIFurnitureShopButton::_priceUnitView)
        .Field("_soldOutText", &UIFurnitureShopButton::_soldOutText)
        .Field("_colorfulMaterial", &UIFurnitureShopButton::_colorfulMaterial)
        .Field("_greyMaterial", &UIFurnitureShopButton::_greyMaterial)
        .Field("_getItemEffect", &UIFurnitureShopButton::_getItemEffect)
        .Field("_soldOutGreyTargets", &UIFurnitureShopButton::_soldOutGreyTargets);
}

void UIFurnitureShopButton::OnMade() {
    if (_button) _button->OnClick.Add(this, &UIFurnitureShopButton::OnClick);
}

void UIFurnitureShopButton::OnDestroy() {
    // Stops the tweens with the tile, so none goes on working on a destroyed component.
    _tweens.KillAll(false);
}

// The contents are already drawn before the pop-in starts, so no redraw is passed. With a delay of
// 0.2 the new picture and price are set now and the pop begins 0.2 seconds later.
void UIFurnitureShopButton::DoUpdateUI(Data::SellingFurniture& furniture, bool snap, float delay) {
    _furnitureName = furniture.Name;
    UpdateButtonVisual(furniture);
    ShopPopIn::Run(*this, _tweens, snap, delay, nullptr);
}

void UIFurnitureShopButton::UpdateButtonVisual(Data::SellingFurniture& furniture) {
    // An id the catalogue lacks shows no picture and cannot be bought.
    const auto* ref = HouseDesignerDatabase::Instance().GetRef(furniture.Name);
    if (_image) _image->SetSprite(ref ? ref->GetIcon().Path() : std::string());
    // Without a catalogue entry the price view is left as it was.
    if (_priceUnitView && ref) _priceUnitView->DoUpdateVisual(ref->GetSellingPriceUnit());
    // A missing catalogue entry gets the full sold-out look: grey, not clickable and with the text
    // shown.
    const bool soldOut = furniture.HasBeenSoldOut || !ref;
    const engine::Asset<engine::MaterialAsset>& material = soldOut ? _greyMaterial : _colorfulMaterial;
    for (const engine::Ref<engine::Image>& target : _soldOutGreyTargets)
        if (target) target->SetMaterial(material ? material->Get() : nullptr);
    if (_button) _button->SetInteractable(!soldOut);
    if (_soldOutText) _soldOutText->SetActive(soldOut);
    if (furniture.ShouldPlayGetItemFx) {
        // Cleared in the caller's offer, not in a copy, and before the save so that the cleared
        // flag is what gets stored. It is cleared even if there is no effect to play.
        furniture.ShouldPlayGetItemFx = false;
        // The purchase saved the flag set: saved cleared too, a kill now does not sparkle the piece again.
        JX::Data::GeneralDataManager::SaveDataInternal(false, QV::Brel::Core::SavePoint::ShopPurchase);
        if (_getItemEffect && ref) _getItemEffect->Play(ref->GetIcon());
    }
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIFurnitureShopButton)
