/*
 * Declares the button for a single seed offer, which the seed tab fills through DoUpdateUI and
 * listens to through OnClicked.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/records/ShopRecords.h"
#include "framework/helpers/TweenCache.h"

namespace engine {
class Entity;
}

namespace MyGame::Wallet {
class UIPriceUnitView;
}

namespace MyGame::Shop {

namespace Data = MyGame::Farm::Data;

/// One seed offer on the seed tab: the bag, its price, and the sold-out look.
class UISellingSeedButton : public engine::Component {
public:
    static void Describe(engine::Type<UISellingSeedButton>& type);
    // Names the source of this class's log lines.
    static constexpr std::string_view ClassName = "UISellingSeedButton";

    // The plant name.
    engine::Event<const std::string&> OnClicked;

    // The offer need only live for the call, as it is copied. The delay is handed to the pop-in
    // with snap.
    void DoUpdateUI(const Data::SellingSeedData& seedData, bool snap, float delay);
    // Sets the look at once, without the pop-in, and leaves the stored plant name alone.
    void UpdateButtonVisual(const Data::SellingSeedData& seedData);
    static bool ShouldShowNewBadge(const std::string& plantName);

    const std::string& PlantName() const { return _content; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _bg;
    engine::Ref<Wallet::UIPriceUnitView> _priceUnitView;
    engine::Ref<engine::Entity> _newBadge;
    // Images that change material together when the offer sells out; null entries are skipped.
    std::vector<engine::Ref<engine::Image>> _soldOutGreyTargets;
    engine::Ref<engine::Entity> _soldOutText;
    engine::Color _soldOutColorTint = {0.8f, 0.78f, 0.74f, 1.0f};
    engine::Asset<engine::MaterialAsset> _colorfulMaterial;
    engine::Asset<engine::MaterialAsset> _greyMaterial;
    // Holds the pop-in's tweens, so OnDestroy can stop them.
    JX::Common::TweenCache _tweens;
    // The plant name of the last offer given, and the value a click raises.
    std::string _content;
};

} // namespace MyGame::Shop
