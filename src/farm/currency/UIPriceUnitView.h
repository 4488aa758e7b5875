#pragma once

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/records/PriceUnit.h"

namespace MyGame::Wallet {

/// One price with its currency's icon, painted red while the wallet cannot pay it. It does not follow the wallet:
/// its owner shows the price again after a change.
class UIPriceUnitView : public engine::Component {
public:
    static void Describe(engine::Type<UIPriceUnitView>& type);

    static constexpr std::string_view ClassName = "UIPriceUnitView";

    void DoUpdateVisual(const PriceUnit& price);
    // Draws the icon grey, as a sold-out offer does, or with its own material again.
    void SetToGrey(bool grey);

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Image> _icon;
    engine::Asset<engine::MaterialAsset> _greyMaterial;
    engine::Asset<engine::MaterialAsset> _defaultMaterial;
    bool _autoCheckAffordable = true;
    engine::Color _redColor = {1.0f, 0.0f, 0.0f, 1.0f};
    // The text's own colour, taken at the first showing.
    std::optional<engine::Color> _textColor;
};

} // namespace MyGame::Wallet
