/*
 * Shows one unit by taking its sprite from the currency table, the seed link or the furniture
 * catalogue, then setting picture, count and icon size. Config does the choosing, and the small
 * helpers work on the image and text, skipping references that are unset. A view can be configured
 * again, so a category that draws something sets the visibility of both icon and count afresh.
 */
#include "shell/items/UIItemUnitView.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorSprite.h"
#include "farm/records/PriceUnit.h"
#include "framework/helpers/StringExtension.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/items/CurrencyLut.h"
#include "shell/items/ItemPackLinks.h"

namespace JX::Items {

void UIItemUnitView::Describe(engine::Type<UIItemUnitView>& type) {
    type.Field("_icon", &UIItemUnitView::_icon)
        .Field("_countText", &UIItemUnitView::_countText)
        .Field("_showFurnitureIconSize", &UIItemUnitView::_showFurnitureIconSize)
        .Field("_seedIconSize", &UIItemUnitView::_seedIconSize);
}

engine::RectTransform* UIItemUnitView::IconRectTransform() {
    // Looked up on first use and kept; while the reference is empty, the next call looks again.
    if (!_iconRectTransform && _icon) _iconRectTransform = _icon->GetComponent<engine::RectTransform>();
    return _iconRectTransform.Get();
}

void UIItemUnitView::SetIcon(const engine::Asset<engine::VectorSprite>& sprite) {
    if (!_icon) return;
    _icon->SetSprite(sprite.Path());
    // An image without a picture draws a plain box; a unit without one shows none.
    _icon->GetEntity().SetActive(static_cast<bool>(sprite));
}

void UIItemUnitView::SetIconNativeSize(const engine::Asset<engine::VectorSprite>& sprite) {
    // Without a sprite there is no size to read. The rect keeps its last one, unseen because
    // Config has called SetIcon first, which switches the entity off.
    if (!sprite) return;
    if (engine::RectTransform* rect = IconRectTransform()) rect->SetSizeDelta(sprite->Size());
}

void UIItemUnitView::ShowCount(bool visible) {
    if (_countText) _countText->GetEntity().SetActive(visible);
}

void UIItemUnitView::Config(const ItemPackUnit& unit, const std::string& suffixText) {
    switch (unit.ItemCategory) {
    case ItemCategory::Currency: {
        MyGame::Wallet::PriceType priceType{};
        // An id that is no currency has been logged by the parse; the view keeps what it showed.
        if (!Zu::Common::StringExtension::TryConvertToEnum(unit.ItemId, priceType)) return;
        // A known currency without a middle-size icon throws here, before the view has changed.
        const auto& sprite = CurrencyLut::Instance().GetMiddleSizeIcon(priceType);
        SetIcon(sprite);
        // Count 5 with the suffix "each" reads "x5 each".
        if (_countText) _countText->SetText(fmt::format("x{0} {1}", unit.Count, suffixText));
        ShowCount(true);
        SetIconNativeSize(sprite);
        break;
    }
    case ItemCategory::Seed: {
        const auto& seedIcon = ItemPackLinks::Current().SeedIcon;
        const engine::Asset<engine::VectorSprite> sprite =
            seedIcon ? seedIcon(unit.ItemId) : engine::Asset<engine::VectorSprite>();
        SetIcon(sprite);
        ShowCount(false);
        // Both sides must be above zero to count as a size: {96, 96} is used, while {96, 0} falls
        // back to the sprite's own size.
        if (_seedIconSize.x > 0.0f && _seedIconSize.y > 0.0f) {
            if (engine::RectTransform* rect = IconRectTransform()) rect->SetSizeDelta(_seedIconSize);
        } else {
            SetIconNativeSize(sprite);
        }
        break;
    }
    case ItemCategory::Furniture: {
        const auto* furniture = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().GetRef(unit.ItemId);
        const engine::Asset<engine::VectorSprite> sprite =
            furniture ? furniture->GetIcon() : engine::Asset<engine::VectorSprite>();
        SetIcon(sprite);
        // A single piece needs no number: count 3 shows "+3", count 1 or less hides the text.
        if (unit.Count > 1) {
            if (_countText) _countText->SetText(fmt::format("+{0}", unit.Count));
            ShowCount(true);
        } else {
            ShowCount(false);
        }
        // The two fixed sizes are set whatever the sprite's own size, and also when the sprite is
        // empty.
        switch (_showFurnitureIconSize) {
        case FurnitureIconSize::NativeSize: SetIconNativeSize(sprite); break;
        case FurnitureIconSize::BigSize:
            if (engine::RectTransform* rect = IconRectTransform()) rect->SetSizeDelta({180.0f, 180.0f});
            break;
        case FurnitureIconSize::SmallSize:
            if (engine::RectTransform* rect = IconRectTransform()) rect->SetSizeDelta({128.0f, 128.0f});
            break;
        }
        break;
    }
    // Nothing is touched, so the view keeps the last unit's picture and count.
    case ItemCategory::Unknown: break;
    }
}

} // namespace JX::Items

ENGINE_REGISTER(JX::Items::UIItemUnitView)
