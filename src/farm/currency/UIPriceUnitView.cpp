/*
 * Writes a price's amount into a text and its currency's small icon into an image, then tints the
 * amount by whether the wallet can pay it. DoUpdateVisual does all of this in one pass, and
 * SetToGrey separately swaps the icon's material.
 */
#include "farm/currency/UIPriceUnitView.h"

#include <stdexcept>
#include <string>

#include "farm/wallet/PurchasingManager.h"
#include "scene/kernel/GameLogger.h"
#include "shell/items/CurrencyLut.h"

namespace MyGame::Wallet {

void UIPriceUnitView::Describe(engine::Type<UIPriceUnitView>& type) {
    type.Field("_text", &UIPriceUnitView::_text)
        .Field("_icon", &UIPriceUnitView::_icon)
        .Field("_greyMaterial", &UIPriceUnitView::_greyMaterial)
        .Field("_defaultMaterial", &UIPriceUnitView::_defaultMaterial)
        .Field("_autoCheckAffordable", &UIPriceUnitView::_autoCheckAffordable)
        .Field("_redColor", &UIPriceUnitView::_redColor);
}

void UIPriceUnitView::DoUpdateVisual(const PriceUnit& price) {
    if (_text) _text->SetText(std::to_string(price.Price));
    if (_icon) {
        // A failed icon lookup is only logged, so the amount below still gets its colour.
        try {
            _icon->SetSprite(JX::Items::CurrencyLut::Instance().GetSmallIcon(price.PriceType).Path());
        } catch (const std::exception& error) {
            QV::Brel::Core::GameLogger::LogException(error, this);
        }
    }
    if (!_autoCheckAffordable || !_text) return;
    // Taken before the first tint: read any later, it could pick up the red as the text's own
    // colour.
    if (!_textColor) _textColor = _text->GetColor();
    _text->SetColor(PurchasingManager::CanAfford(price) ? *_textColor : _redColor);
}

void UIPriceUnitView::SetToGrey(bool grey) {
    if (!_icon) return;
    const engine::Asset<engine::MaterialAsset>& material = grey ? _greyMaterial : _defaultMaterial;
    _icon->SetMaterial(material ? material->Get() : nullptr);
}

} // namespace MyGame::Wallet

ENGINE_REGISTER(MyGame::Wallet::UIPriceUnitView)
