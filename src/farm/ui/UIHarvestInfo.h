#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorSprite.h"
#include "farm/plants/HarvestResult.h"
#include "farm/ui/FarmUIModuleBase.h"
#include "farm/ui/UIHarvestStampHandler.h"
#include "framework/effects/EffectController.h"
#include "framework/helpers/TweenCache.h"
#include "framework/input/ui/UIDragEventListener.h"
#include "shell/locale/LocalizeTextValueHelper.h"
#include "shell/widgets/HintAnimationController.h"
#include "shell/widgets/UIPopOutAnimComp.h"

namespace MyGame::Farm {

class PlantLand;

/// The harvest panel: the harvest is paid as it opens, its grade, price, count and coins are revealed one by one,
/// and the player stamps it to see the coins fly home and clear the plot.
class UIHarvestInfo : public FarmUIModuleBase {
public:
    static void Describe(engine::Type<UIHarvestInfo>& type);

    static constexpr std::string_view ShowInfoAnim = "ShowInfoAnim";

    void Init() override;
    void UpdateUI(PlantState toState) override;

    void DoShow();
    void DoHide();
    void CloseButtonClick() {}

    void OnBeginDragTriggerHandler(engine::PointerEventData& data);
    void OnDragHandler(engine::PointerEventData& data);
    void OnEndDragTriggerHandler(engine::PointerEventData& data);

    // How many coins fly for a payout, and the sound they make.
    static int FlyingCoinCount(int coins);
    static int FlyingCoinSound(int flyingCoins);

    bool IsGoldenQuality() const { return _isGoldenQuality; }
    int StarsCount() const { return _starsCount; }
    int CoinsCount() const { return _getCoinsCount; }
    bool IsPlayingStampDown() const { return _isPlayingHarvestStampDownAnimation; }

private:
    void OnDestroy() override;
    void ResetShowAnimation();
    void PlayShowAnimation(const std::string& plantName, const HarvestResult& res);
    void ExecuteHarvest();
    void FinishStampDown();
    void PlayHarvestCoinsFlyingFx(int coins);
    void PlayStarsFlyingFx(int count);

    engine::Ref<JX::Shell::UIPopOutAnimComp> _uiPopOutAnim;
    engine::Ref<engine::Image> _fxRawImage;
    engine::Ref<engine::RectTransform> _panel;
    engine::Ref<engine::Button> _bgButton;
    engine::Ref<QVFramework::Common::UI::UIDragEventListener> _stampDragListener;
    engine::Ref<UIHarvestStampHandler> _stampHandler;
    engine::Ref<engine::Image> _stampButton;
    engine::Ref<engine::Image> _stampMark;
    engine::Asset<engine::VectorSprite> _normalStampMarkDown;
    engine::Asset<engine::VectorSprite> _goldenStampMarkDown;
    engine::Asset<engine::VectorSprite> _normalStampMarkHovering;
    engine::Asset<engine::VectorSprite> _goldenStampMarkHovering;
    engine::Asset<engine::VectorSprite> _normalStampButtonIcon;
    engine::Asset<engine::VectorSprite> _goldenStampButtonIcon;
    engine::Ref<engine::Transform> _stampDefaultPos;
    engine::Ref<engine::Transform> _fixedStampMarkPos;
    engine::Ref<JX::FromBrel::Core::EffectController> _effectController;
    // Keys (time, value) of the stamp's scale as it comes down, joined straight; none is the default ease.
    std::vector<engine::Vector2> _stampDownScalingAnimCurve;
    engine::Curve _stampDownCurve;
    engine::Ref<JX::Shell::HintAnimationController> _stampHintAnimation;
    engine::Ref<engine::Image> _harvestPlantImage;
    engine::Ref<engine::Text> _plantName;
    engine::Asset<engine::VectorSprite> _coinSprite;
    engine::Asset<engine::VectorSprite> _starSprite;
    engine::Ref<JX::Shell::LocalizeTextValueHelper> _harvestLevelValue;
    engine::Ref<JX::Shell::LocalizeTextValueHelper> _plantBasePriceValue;
    engine::Ref<JX::Shell::LocalizeTextValueHelper> _harvestCountValue;
    engine::Ref<JX::Shell::LocalizeTextValueHelper> _sellingPriceValue;
    engine::Ref<engine::Transform> _flyingCoinsFromAnchor;
    engine::Ref<engine::Transform> _flyingStarsFromAnchor;
    JX::Common::TweenCache _tweenCache;
    bool _isGoldenQuality = false;
    bool _isPlayingHarvestStampDownAnimation = false;
    int _starsCount = 0;
    int _getCoinsCount = 0;
    std::vector<engine::Ref<engine::Transform>> _fixedStarPos;
    // The plot this opening harvested and what it paid: the stamp finishes that plot even if the selection changed
    // meanwhile, and a repeat of the state shows the same harvest again.
    engine::Ref<PlantLand> _harvestedLand;
    std::string _harvestedPlant;
    HarvestResult _harvestResult;
};

} // namespace MyGame::Farm
