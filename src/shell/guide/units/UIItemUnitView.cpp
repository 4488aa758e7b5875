/*
 * Fills a reward view according to the unit's category, which decides where the icon comes from,
 * whether a count appears and how large the icon is. Currency and furniture icons come from their
 * own tables, while seed icons come through a link set from outside. A view can be configured
 * again, so each branch that draws sets the count label on or off rather than relying on its
 * earlier state.
 */
#include "shell/guide/units/UIItemUnitView.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/reflect/Registry.h"
#include "engine/vector/VectorSprite.h"
#include "farm/wallet/PriceUnit.h"
#include "framework/helpers/StringExtension.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "shell/items/CurrencyLut.h"

namespace JX::Shell {

UIItemUnitViewLinks& UIItemUnitViewLinks::Current() {
    static UIItemUnitViewLinks links;
    return links;
}

void UIItemUnitView::Describe(engine::Type<UIItemUnitView>& type) {
    type.Field("_icon", &UIItemUnitView::_icon)
        .Field("_countText", &UIItemUnitView::_countText)
        .Field("_showFurnitureIconSize", &UIItemUnitView::_showFurnitureIconSize);
}

// Looked up on first use and then kept. The cast is to a reference, so an icon whose transform is
// not a RectTransform throws std::bad_cast instead of yielding null.
engine::RectTransform& UIItemUnitView::IconRectTransform() {
    if (!_iconRectTransform)
        _iconRectTransform =
            engine::Ref<engine::RectTransform>(&dynamic_cast<engine::RectTransform&>(_icon->GetTransform()));
    return *_iconRectTransform;
}

void UIItemUnitView::SetIcon(const engine::Asset<engine::VectorSprite>& sprite) {
    _icon->SetSprite(sprite.Path());
}

// Takes the preferred size along both axes from the image, so it must run after SetIcon to fit the
// new sprite.
void UIItemUnitView::SetNativeSize() {
    IconRectTransform().SetSizeDelta({_icon->PreferredSize(0), _icon->PreferredSize(1)});
}

void UIItemUnitView::Config(const Items::ItemPackUnit& unit, const std::string& suffixText) {
    switch (unit.ItemCategory) {
    case Items::ItemCategory::Currency: {
        MyGame::Wallet::PriceType priceType{};
        // A name that is no currency is logged by the parse and leaves the view as it was.
        if (!Zu::Common::StringExtension::TryConvertToEnum(unit.ItemId, priceType)) return;
        SetIcon(Items::CurrencyLut::Instance().GetMiddleSizeIcon(priceType));
        _countText->GetEntity().SetActive(true);
        // A count of 50 with the suffix "left" reads "x50 left".
        _countText->SetText(fmt::format("x{0} {1}", unit.Count, suffixText));
        SetNativeSize();
        return;
    }
    case Items::ItemCategory::Seed: {
        const auto& seedIcon = UIItemUnitViewLinks::Current().SeedIcon;
        if (seedIcon) SetIcon(seedIcon(unit.ItemId));
        // A seed's count is hidden whatever its value, so a label left on by an earlier currency
        // unit does not linger.
        _countText->GetEntity().SetActive(false);
        SetNativeSize();
        return;
    }
    case Items::ItemCategory::Furniture: {
        auto* furniture = QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().GetRef(unit.ItemId);
        // When the lookup gives null the icon stays as it was, but the count and size below are
        // still updated.
        if (furniture) SetIcon(furniture->GetIcon());
        // Three pieces read "+3", while a single piece shows no number.
        if (unit.Count > 1) {
            _countText->SetText(fmt::format("+{0}", unit.Count));
            _countText->GetEntity().SetActive(true);
        } else {
            _countText->GetEntity().SetActive(false);
        }
        // The big and small settings force a square of 180 or 128 whatever the sprite's
        // proportions; the native one follows the sprite.
        switch (_showFurnitureIconSize) {
        case FurnitureIconSize::NativeSize: SetNativeSize(); break;
        case FurnitureIconSize::BigSize: IconRectTransform().SetSizeDelta({BigIconSide, BigIconSide}); break;
        case FurnitureIconSize::SmallSize: IconRectTransform().SetSizeDelta({SmallIconSide, SmallIconSide}); break;
        }
        return;
    }
    case Items::ItemCategory::Unknown: return;
    }
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UIItemUnitView)
