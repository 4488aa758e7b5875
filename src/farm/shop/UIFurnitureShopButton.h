#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/records/ShopRecords.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class Entity;
}

namespace MyGame::Wallet {
class GetItemEffect;
class UIPriceUnitView;
} // namespace MyGame::Wallet

namespace MyGame::Shop {

namespace Data = MyGame::Farm::Data;

/// One furniture offer: the piece's picture, its selling price and the sold-out look.
class UIFurnitureShopButton : public engine::Component {
public:
    static void Describe(engine::Type<UIFurnitureShopButton>& type);

    // The catalogue id.
    engine::Event<const std::string&> OnClicked;

    void DoUpdateUI(Data::SellingFurniture& furniture, bool snap, float delay);
    // Plays the owed get-item effect once and clears the flag.
    void UpdateButtonVisual(Data::SellingFurniture& furniture);

    const std::string& FurnitureName() const { return _furnitureName; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnClick() { OnClicked.Raise(_furnitureName); }

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    engine::Ref<Wallet::UIPriceUnitView> _priceUnitView;
    engine::Ref<engine::Entity> _soldOutText;
    engine::Asset<engine::MaterialAsset> _colorfulMaterial;
    engine::Asset<engine::MaterialAsset> _greyMaterial;
    engine::Ref<Wallet::GetItemEffect> _getItemEffect;
    std::vector<engine::Ref<engine::Image>> _soldOutGreyTargets;
    JX::Common::TweenCache _tweens;
    std::string _furnitureName;
};

} // namespace MyGame::Shop
