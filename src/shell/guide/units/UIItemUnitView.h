#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/items/ItemPack.h"

namespace engine {
class VectorSprite;
}

namespace JX::Shell {

/// What the unit view asks of the plant table, which the farm fills in when it starts; unset, a seed keeps the
/// view's icon.
struct UIItemUnitViewLinks {
    std::function<engine::Asset<engine::VectorSprite>(const std::string& plantName)> SeedIcon;

    static UIItemUnitViewLinks& Current();
};

/// Draws one reward unit: its icon, and its count where the kind has one.
class UIItemUnitView : public engine::Component {
public:
    static void Describe(engine::Type<UIItemUnitView>& type);

    enum class FurnitureIconSize { NativeSize = 0, BigSize = 1, SmallSize = 2 };
    static constexpr float BigIconSide = 180.0f;
    static constexpr float SmallIconSide = 128.0f;

    void Config(const Items::ItemPackUnit& unit, const std::string& suffixText);

private:
    engine::RectTransform& IconRectTransform();
    void SetIcon(const engine::Asset<engine::VectorSprite>& sprite);
    void SetNativeSize();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _countText;
    FurnitureIconSize _showFurnitureIconSize = FurnitureIconSize::BigSize;
    engine::Ref<engine::RectTransform> _iconRectTransform;
};

constexpr auto Describe(UIItemUnitView::FurnitureIconSize) {
    using S = UIItemUnitView::FurnitureIconSize;
    using E = engine::EnumName<S>;
    return std::array{E{S::NativeSize, "NativeSize"}, E{S::BigSize, "BigSize"}, E{S::SmallSize, "SmallSize"}};
}

} // namespace JX::Shell
