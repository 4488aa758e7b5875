#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/items/ItemPack.h"

namespace JX::Items {

/// Draws one item pack unit as an icon and a count.
class UIItemUnitView : public engine::Component {
public:
    static void Describe(engine::Type<UIItemUnitView>& type);

    enum class FurnitureIconSize : int { NativeSize = 0, BigSize = 1, SmallSize = 2 };

    void Config(const ItemPackUnit& unit, const std::string& suffixText);

    engine::Image* Icon() const { return _icon.Get(); }
    engine::Text* CountText() const { return _countText.Get(); }

private:
    engine::RectTransform* IconRectTransform();
    void SetIcon(const engine::Asset<engine::VectorSprite>& sprite);
    void SetIconNativeSize(const engine::Asset<engine::VectorSprite>& sprite);
    void ShowCount(bool visible);

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _countText;
    FurnitureIconSize _showFurnitureIconSize = FurnitureIconSize::BigSize;
    // A seed's picture is drawn at this size; none keeps its own small size, which suits a line of a list.
    engine::Vector2 _seedIconSize{};
    engine::Ref<engine::RectTransform> _iconRectTransform;
};

constexpr auto Describe(UIItemUnitView::FurnitureIconSize) {
    using S = UIItemUnitView::FurnitureIconSize;
    using E = engine::EnumName<S>;
    return std::array{E{S::NativeSize, "NativeSize"}, E{S::BigSize, "BigSize"}, E{S::SmallSize, "SmallSize"}};
}

} // namespace JX::Items
