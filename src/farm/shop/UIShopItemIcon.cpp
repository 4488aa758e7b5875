/*
 * Shows an item's picture and switches it between the normal and the sold-out look. Config changes
 * only the picture and SetToBeSoldOut only the look, so a caller that reuses the icon sets both,
 * as the seed pop-out does on a redraw.
 */
#include "farm/shop/UIShopItemIcon.h"

#include "engine/core/Entity.h"

namespace MyGame::Shop {

void UIShopItemIcon::Describe(engine::Type<UIShopItemIcon>& type) {
    type.Field("_icon", &UIShopItemIcon::_icon)
        .Field("_iconBg", &UIShopItemIcon::_iconBg)
        .Field("_soldOutColor", &UIShopItemIcon::_soldOutColor)
        .Field("_soldOutText", &UIShopItemIcon::_soldOutText)
        .Field("_colorfulMaterial", &UIShopItemIcon::_colorfulMaterial)
        .Field("_greyMaterial", &UIShopItemIcon::_greyMaterial)
        .Field("_normalColor", &UIShopItemIcon::_normalColor);
}

void UIShopItemIcon::Config(const engine::Asset<engine::VectorSprite>& iconSprite) {
    if (_icon) _icon->SetSprite(iconSprite.Path());
}

void UIShopItemIcon::SetToBeSoldOut(bool isSoldOut) {
    const engine::Asset<engine::MaterialAsset>& material = isSoldOut ? _greyMaterial : _colorfulMaterial;
    // A material that is not set is passed on as null.
    if (_icon) _icon->SetMaterial(material ? material->Get() : nullptr);
    if (_soldOutText) _soldOutText->SetActive(isSoldOut);
    if (_iconBg) _iconBg->SetColor(isSoldOut ? _soldOutColor : _normalColor);
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::UIShopItemIcon)
