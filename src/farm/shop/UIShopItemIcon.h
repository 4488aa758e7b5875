/*
 * Declares the item icon used by pages such as the seed confirm pop-out.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/Image.h"
#include "engine/vector/VectorSprite.h"

namespace engine {
class Entity;
}

namespace MyGame::Shop {

/// A shop item's picture on its tile, greyed with a sold-out label once gone.
class UIShopItemIcon : public engine::Component {
public:
    static void Describe(engine::Type<UIShopItemIcon>& type);

    void Config(const engine::Asset<engine::VectorSprite>& iconSprite);
    // Works in both directions, so passing false brings back the normal material and colour and
    // hides the label.
    void SetToBeSoldOut(bool isSoldOut);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _iconBg;
    // Colour of the tile behind the picture while sold out; the picture itself changes by
    // material.
    engine::Color _soldOutColor = {0.75f, 0.72f, 0.68f, 1.0f};
    engine::Ref<engine::Entity> _soldOutText;
    engine::Asset<engine::MaterialAsset> _colorfulMaterial;
    engine::Asset<engine::MaterialAsset> _greyMaterial;
    engine::Color _normalColor = engine::Color::White();
};

} // namespace MyGame::Shop
