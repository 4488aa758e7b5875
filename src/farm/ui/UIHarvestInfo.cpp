/*
 * Runs the harvest panel from its opening to the emptied plot. On ConfirmHarvest, UpdateUI calls
 * DoShow, which works out the result, stores it in fields, starts the timed reveal, then confirms
 * and pays the harvest. Dropping the dragged stamp leads to ExecuteHarvest, whose sequence reads
 * the stored values to fly coins and stars and ends in FinishStampDown. The reveal, the panel
 * scaling and the stamp-down sit in _tweenCache under different targets, so one can be replaced
 * without ending the others. Init has to come first, since it connects the drag events and builds
 * the stamp curve.
 */
#include "farm/ui/UIHarvestInfo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "farm/clovers/LuckCloverManager.h"
#include "farm/currency/FlyItemEffectManager.h"
#include "farm/currency/UICurrencyManager.h"
#include "farm/land/PlantLand.h"
#include "farm/plants/HarvestFxRenderManager.h"
#include "farm/plants/HarvestResult.h"
#include "farm/plants/PlantConfig.h"
#include "farm/plants/PlantHarvestHelper.h"
#include "farm/scene/FarmManager.h"
#include "farm/ui/FarmUI.h"
#include "farm/wallet/PurchasingManager.h"
#include "framework/helpers/RoutineExtensions.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/focus/FocusOnObjectHelper.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Farm {

using JX::Shell::GameAudioLut;
using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;
using JX::Shell::UISound;

namespace {

// Back-out progress with an adjustable overshoot; the engine's own ease has a fixed one.
float OutBack(float t, float overshoot) {
    // Starts at 0 and ends at 1 for any overshoot, but passes 1 on the way. With overshoot 2 and t
    // = 0.5, u is -0.5 and the result is 1 - 0.375 + 0.5 = 1.125.
    const float u = t - 1.0f;
    return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
}

// Scales from the current scale to `to` along a back-out of the given overshoot.
engine::TweenHandle ScaleOutBack(engine::Transform& transform, engine::Vector3 to, float duration, float overshoot) {
    engine::Ref<engine::Transform> target(&transform);
    engine::Vector3 from = transform.LocalScale();
    // The tween itself runs linearly from 0 to 1 because OutBack already bends the progress;
    // another ease here would be applied on top of it.
    return engine::Tween::To<float>([] { return 0.0f; },
                                    [target, from, to, overshoot](float t) {
                                        // The transform may be destroyed while the tween is still
                                        // running.
                                        if (!target) return;
                                        float k = OutBack(t, overshoot);
                                        target->SetLocalScale(from + (to - from) * k);
                                    },
                                    1.0f, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(transform);
}

// Picks the height z evenly and then an angle around the axis, which spreads the directions evenly
// over the sphere. Choosing two angles evenly instead would crowd them at the poles.
engine::Vector3 RandomUnitVector() {
    float z = engine::Random::Range(-1.0f, 1.0f);
    float angle = engine::Random::Range(0.0f, 6.2831853f);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Where a UI point stands in the world the flying icons fly through: an overlay canvas lays its points out in
// screen pixels, which the world camera turns back into the plane z = 0.
engine::Vector3 ToWorld(const engine::Transform& point) {
    engine::Vector3 position = point.Position();
    engine::Ref<engine::Canvas> canvas = point.GetEntity().GetComponentInParent<engine::Canvas>(true);
    // Without a canvas, or with one that has its own camera, the position is taken as a world
    // position already and returned unchanged.
    if (!canvas || canvas->GetCamera()) return position;
    std::vector<engine::Camera*> cameras = engine::Camera::ByDepth();
    if (cameras.empty()) return position;
    engine::Vector3 world = cameras.front()->ScreenToWorldPoint({position.x, position.y, 0.0f}, engine::Screen::Width(),
                                                                engine::Screen::Height());
    // Puts start, middle and end points converted here on the same plane, whatever depth the
    // camera conversion gave.
    world.z = 0.0f;
    return world;
}

void SetAlpha(engine::Image& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
}

} // namespace

void UIHarvestInfo::Describe(engine::Type<UIHarvestInfo>& type) {
    type.Base<FarmUIModuleBase>()
        .Field("_uiPopOutAnim", &UIHarvestInfo::_uiPopOutAnim)
        .Field("_fxRawImage", &UIHarvestInfo::_fxRawImage)
        .Field("_panel", &UIHarvestInfo::_panel)
        .Field("_bgButton", &UIHarvestInfo::_bgButton)
        .Field("_stampDragListener", &UIHarvestInfo::_stampDragListener)
        .Field("_stampHandler", &UIHarvestInfo::_stampHandler)
        .Field("_stampButton", &UIHarvestInfo::_stampButton)
        .Field("_stampMark", &UIHarvestInfo::_stampMark)
        .Field("_normalStampMarkDown", &UIHarvestInfo::_normalStampMarkDown)
        .Field("_goldenStampMarkDown", &UIHarvestInfo::_goldenStampMarkDown)
        .Field("_normalStampMarkHovering", &UIHarvestInfo::_normalStampMarkHovering)
        .Field("_goldenStampMarkHovering", &UIHarvestInfo::_goldenStampMarkHovering)
        .Field("_normalStampButtonIcon", &UIHarvestInfo::_normalStampButtonIcon)
        .Field("_goldenStampButtonIcon", &UIHarvestInfo::_goldenStampButtonIcon)
        .Field("_stampDefaultPos", &UIHarvestInfo::_stampDefaultPos)
        .Field("_fixedStampMarkPos", &UIHarvestInfo::_fixedStampMarkPos)
        .Field("_effectController", &UIHarvestInfo::_effectController)
        .Field("_stampDownScalingAnimCurve", &UIHarvestInfo::_stampDownScalingAnimCurve)
        .Field("_stampHintAnimation", &UIHarvestInfo::_stampHintAnimation)
        .Field("_harvestPlantImage", &UIHarvestInfo::_harvestPlantImage)
        .Field("_plantName", &UIHarvestInfo::_plantName)
        .Field("_coinSprite", &UIHarvestInfo::_coinSprite)
        .Field("_starSprite", &UIHarvestInfo::_starSprite)
        .Field("_harvestLevelValue", &UIHarvestInfo::_harvestLevelValue)
        .Field("_plantBasePriceValue", &UIHarvestInfo::_plantBasePriceValue)
        .Field("_harvestCountValue", &UIHarvestInfo::_harvestCountValue)
        .Field("_sellingPriceValue", &UIHarvestInfo::_sellingPriceValue)
        .Field("_flyingCoinsFromAnchor", &UIHarvestInfo::_flyingCoinsFromAnchor)
        .Field("_flyingStarsFromAnchor", &UIHarvestInfo::_flyingStarsFromAnchor)
        .Field("_fixedStarPos", &UIHarvestInfo::_fixedStarPos);
}

// Maps payouts from 5 to 200 onto 5 to 50 coins and clamps outside that range. A payout of 100
// gives 95 / 195 = 0.487, then 5 + 21.9 = 26.9, cut down to 26.
int UIHarvestInfo::FlyingCoinCount(int coins) {
    float lerp = std::clamp((static_cast<float>(coins) - 5.0f) / 195.0f, 0.0f, 1.0f);
    return static_cast<int>(5.0f + 45.0f * lerp);
}

// Takes the number of flying coins, not the payout. Through FlyingCoinCount, payouts up to 52 give
// at most 15 coins and the small sound, 53 to 117 give 16 to 30 and the medium one, and larger
// payouts the large one.
int UIHarvestInfo::FlyingCoinSound(int flyingCoins) {
    if (flyingCoins <= 15) return static_cast<int>(UISound::UI_Plant_Harvest_FlyingCoin_S);
    if (flyingCoins <= 30) return static_cast<int>(UISound::UI_Plant_Harvest_FlyingCoin_M);
    return static_cast<int>(UISound::UI_Plant_Harvest_FlyingCoin_L);
}

void UIHarvestInfo::Init() {
    std::vector<engine::Keyframe> keys;
    for (engine::Vector2 key : _stampDownScalingAnimCurve)
        keys.push_back({key.x, key.y, 0.0f, 0.0f, engine::CurveInterpolation::Linear});
    // The keys may be entered in any order, but the curve is built from keys in rising time.
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    _stampDownCurve = engine::Curve(std::move(keys));
    // The listeners are added here and not in DoShow, which runs at every opening and would add
    // them again each time.
    if (_stampDragListener) {
        _stampDragListener->OnBeginDrag.Add(this, &UIHarvestInfo::OnBeginDragTriggerHandler);
        _stampDragListener->OnDrag.Add(this, &UIHarvestInfo::OnDragHandler);
        _stampDragListener->OnEndDrag.Add(this, &UIHarvestInfo::OnEndDragTriggerHandler);
    }
    if (_bgButton) _bgButton->OnClick.Add(this, &UIHarvestInfo::CloseButtonClick);
}

// Every state but ConfirmHarvest hides the panel. ConfirmHarvest may be reported more than once
// for the same harvest, and DoShow handles the repeat.
void UIHarvestInfo::UpdateUI(PlantState toState) {
    if (toState == PlantState::ConfirmHarvest)
        DoShow();
    else
        DoHide();
}

void UIHarvestInfo::DoShow() {
    Wallet::UICurrencyManager::SetVisible(true, true, false);
    if (_panel) _panel->GetEntity().SetActive(true);
    if (_fxRawImage) _fxRawImage->GetEntity().SetActive(true);
    if (_uiPopOutAnim) _uiPopOutAnim->DoShow(false);
    // The last drag left the stamp where it was dropped, so position and rotation go back to their
    // defaults before the panel is used again.
    if (_stampHandler && _stampDefaultPos) _stampHandler->GetTransform().SetPosition(_stampDefaultPos->Position());
    if (_stampHandler) _stampHandler->SetToDefaultRotation();
    if (_stampHintAnimation) _stampHintAnimation->PrepareToPlay(5.0f);
    _isPlayingHarvestStampDownAnimation = false;

    PlantLand* land = FarmManager::StaticSelectedPlantLand();
    const PlantConfig* config = land ? land->GetPlantConfig() : nullptr;
    // Paid once: a plot whose record is already gone (a refocus, a second report of the state) only shows the
    // panel again, with the harvest it paid; the stamp still comes, or the plot would stay in the panel for good.
    if (!land || !land->HasPlant() || !config) {
        // The stamp needs a plot to finish. The selected one is adopted only when none is pending,
        // so a harvest still waiting for its stamp keeps its own plot.
        if (land && !_harvestedLand) _harvestedLand = land;
        ResetShowAnimation();
        PlayShowAnimation(_harvestedPlant, _harvestResult);
        return;
    }
    const Data::LandData& data = *land->GetLandData();
    if (_harvestPlantImage) _harvestPlantImage->SetSprite(config->PlantIcon.Path());
    if (_plantName) _plantName->SetText(config->GetLocalizedPlantName());

    HarvestResult res = PlantHarvestHelper::GetHarvestResult(data);
    // Strictly above, so a Health of exactly 0.8 stays normal. The flag is kept because the
    // stamp-down picks its sprite from it later.
    _isGoldenQuality = data.Health > 0.8f;
    if (_stampMark) {
        // The mark stays invisible until OnBeginDragTriggerHandler colors it white.
        SetAlpha(*_stampMark, 0.0f);
        _stampMark->SetSprite((_isGoldenQuality ? _goldenStampMarkHovering : _normalStampMarkHovering).Path());
    }
    if (_stampButton)
        _stampButton->SetSprite((_isGoldenQuality ? _goldenStampButtonIcon : _normalStampButtonIcon).Path());

    if (_harvestLevelValue) _harvestLevelValue->SetValue(engine::EnumToName(res.HarvestLevel));
    if (_plantBasePriceValue) _plantBasePriceValue->SetValue(std::to_string(config->SellingUnitPrice));
    if (_harvestCountValue) _harvestCountValue->SetValue(std::to_string(res.HarvestCount));
    if (_sellingPriceValue) _sellingPriceValue->SetValue(std::to_string(res.SellingPrice));
    // Stars and coins are kept in fields because ExecuteHarvest needs them long after this call.
    // The repeat branch above leaves them alone, so a reopened panel still flies the amounts of
    // the paid harvest.
    _starsCount = PlantHarvestHelper::GetStarsFromHarvestLevel(res.HarvestLevel);
    _getCoinsCount = res.SellingPrice;

    // Remembered before ConfirmHarvest below. Once the plot has no plant, a further DoShow takes
    // the repeat branch and has only these fields to show.
    _harvestedLand = land;
    _harvestedPlant = config->PlantName;
    _harvestResult = res;
    // Has to come before PlayShowAnimation: it kills the sequence stored under this, which
    // afterwards would be the new one.
    ResetShowAnimation();
    PlayShowAnimation(config->PlantName, res);

    // Comes after the last use of data and config, which describe the plant that is being
    // harvested.
    land->ConfirmHarvest();
    Wallet::PurchasingManager::AddCurrency(Wallet::PriceUnit(Wallet::PriceType::Coin, res.SellingPrice), false);
}

// Switches objects off and stops the hint but leaves _tweenCache and _harvestedLand as they are,
// so a stamp-down already under way can still reach FinishStampDown with its plot.
void UIHarvestInfo::DoHide() {
    if (_panel) _panel->GetEntity().SetActive(false);
    if (_fxRawImage) _fxRawImage->GetEntity().SetActive(false);
    if (_uiPopOutAnim) _uiPopOutAnim->GetEntity().SetActive(false);
    if (_stampButton) _stampButton->GetEntity().SetActive(false);
    if (_stampHintAnimation) _stampHintAnimation->Stop();
}

// Brings the panel back to the state before the reveal: no running reveal, no harvest effect,
// value rows and stamp button hidden. It is safe to call on the first opening, when there is
// nothing to kill.
void UIHarvestInfo::ResetShowAnimation() {
    _tweenCache.KillAndRemoveByTarget(this, false);
    if (HarvestFxRenderManager::HasInstance()) HarvestFxRenderManager::Instance()->ClearCurrentFx();
    for (JX::Shell::LocalizeTextValueHelper* value :
         {_harvestLevelValue.Get(), _plantBasePriceValue.Get(), _harvestCountValue.Get(), _sellingPriceValue.Get()})
        if (value) value->GetEntity().SetActive(false);
    if (_stampButton) {
        _stampButton->GetEntity().SetActive(false);
        SetAlpha(*_stampButton, 0.0f);
    }
    // Undoes the zero scale that ExecuteHarvest gives the mark before it grows.
    if (_stampMark) _stampMark->GetTransform().SetLocalScale(engine::Vector3::One());
}

// Builds one sequence: the plant effect at once, then level at 0.5 seconds, base price at 0.7,
// count at 0.9, selling price at 1.4 and the stamp button at 1.9. The intervals add up, so
// changing one moves all later steps.
void UIHarvestInfo::PlayShowAnimation(const std::string& plantName, const HarvestResult& res) {
    // Makes a callback that plays a sound and switches on one row hidden by ResetShowAnimation.
    // The row is held as a Ref and checked when the callback fires, as it may be gone by then.
    auto reveal = [self = engine::Ref<UIHarvestInfo>(this)](JX::Shell::LocalizeTextValueHelper* value, UISound sound) {
        return [self, value = engine::Ref<JX::Shell::LocalizeTextValueHelper>(value), sound] {
            GameAudioLut::Play(sound);
            if (value) value->GetEntity().SetActive(true);
        };
    };
    engine::Sequence sequence = engine::Tween::NewSequence();
    // Name and count are captured by value: the parameters are references, and the callback runs
    // after this method may have returned.
    sequence.AppendCallback([plantName, count = res.HarvestCount] {
        if (engine::Ref<HarvestFxRenderManager> fx = HarvestFxRenderManager::Instance())
            fx->PlayHarvestFx(plantName, count);
    });
    sequence.AppendInterval(0.5f).AppendCallback(reveal(_harvestLevelValue.Get(), UISound::HarvestInfoTextPopOut));
    sequence.AppendInterval(0.2f).AppendCallback(reveal(_plantBasePriceValue.Get(), UISound::HarvestInfoTextPopOut));
    sequence.AppendInterval(0.2f).AppendCallback(reveal(_harvestCountValue.Get(), UISound::HarvestInfoTextPopOut));
    sequence.AppendInterval(0.5f).AppendCallback(
        reveal(_sellingPriceValue.Get(), UISound::UI_Plant_Harvest_PriceTagPopOut));
    sequence.AppendInterval(0.5f).AppendCallback([button = _stampButton] {
        GameAudioLut::Play(UISound::UI_Plant_Harvest_StampPopOut);
        if (!button) return;
        button->SetColor(engine::Color::White());
        button->GetTransform().SetLocalScale({0.7f, 0.7f, 1.0f});
        button->GetEntity().SetActive(true);
    });
    if (_stampButton) sequence.Append(ScaleOutBack(_stampButton->GetTransform(), engine::Vector3::One(), 0.3f, 2.0f));
    // Stored under this, the target that ResetShowAnimation kills, so a reopened panel does not
    // run two reveals at once.
    _tweenCache.AddWithTarget(this, sequence);
}

void UIHarvestInfo::OnBeginDragTriggerHandler(engine::PointerEventData&) {
    if (_panel) {
        // Ends a scaling still running on the panel, such as the settling from ExecuteHarvest, so
        // that two tweens do not pull on the same scale.
        _tweenCache.KillAndRemoveByTarget(_panel.Get(), false);
        _tweenCache.AddWithTarget(_panel.Get(),
                                  engine::Tween::Scale(*_panel, 1.1f, 0.2f).SetEase(engine::Ease::OutQuad));
    }
    GameAudioLut::Play(UISound::StampPickUp);
    // White brings back the alpha that DoShow set to 0, so the mark appears under the pointer.
    if (_stampMark) _stampMark->SetColor(engine::Color::White());
    if (_stampHandler) _stampHandler->Rotate();
    if (_stampHintAnimation) _stampHintAnimation->Stop();
}

// Moves the mark and the stamp handler to the pointer. The conversion uses the FarmUI camera if
// there is one, else the parent canvas, else the raw screen position. Without a mark, nothing
// moves.
void UIHarvestInfo::OnDragHandler(engine::PointerEventData& data) {
    if (!_stampMark) return;
    engine::Transform& mark = _stampMark->GetTransform();
    float depth = mark.Position().z;
    engine::Vector3 world;
    if (FarmUI::HasInstance() && FarmUI::Instance()->Camera()) {
        world = FarmUI::Instance()->Camera()->ScreenToWorldPoint({data.position.x, data.position.y, 0.0f},
                                                                 engine::Screen::Width(), engine::Screen::Height());
    } else if (engine::Ref<engine::Canvas> canvas = GetEntity().GetComponentInParent<engine::Canvas>(true)) {
        world = canvas->ScreenToWorld(data.position);
    } else {
        world = {data.position.x, data.position.y, 0.0f};
    }
    // Keeps the depth the mark had before the drag, since the pointer gives only two coordinates.
    world.z = depth;
    if (_stampHandler) _stampHandler->GetTransform().SetPosition(world);
    mark.SetPosition(world);
}

void UIHarvestInfo::OnEndDragTriggerHandler(engine::PointerEventData&) {
    // Guards against a second drop while the stamp-down plays, which would start the payout
    // effects again. FinishStampDown and DoShow clear the flag.
    if (_isPlayingHarvestStampDownAnimation) return;
    _isPlayingHarvestStampDownAnimation = true;
    ExecuteHarvest();
}

// Plays the stamp-down. After the mark's 0.1 second growth come the shake and the flying coins and
// stars, at 1.1 seconds the currency message, at 1.6 the like effect and at 2.9 FinishStampDown.
// Without a mark everything comes 0.1 seconds earlier.
void UIHarvestInfo::ExecuteHarvest() {
    if (_stampMark && _panel && _fixedStampMarkPos) {
        engine::Rect rect = _panel->GetRect();
        std::optional<engine::Vector2> local = _panel->WorldToLocalPoint(_stampMark->GetTransform().Position());
        // Tested in the panel's own space, with the left and lower edges inside and the opposite
        // ones outside: for x = -100 and width 200, -100 counts and 100 does not. A position that
        // cannot be converted counts as outside.
        bool inside = local && local->x >= rect.x && local->x < rect.x + rect.width && local->y >= rect.y &&
                      local->y < rect.y + rect.height;
        // A stamp dropped beside the panel still harvests; its mark just lands on the fixed spot.
        if (!inside) _stampMark->GetTransform().SetPosition(_fixedStampMarkPos->Position());
    }
    if (_panel) {
        _tweenCache.KillAndRemoveByTarget(_panel.Get(), false);
        // Settles the panel after the drag enlarged it. From 1.1 to 1 with overshoot 5, progress
        // is 1.5 at half time, so the scale dips to 0.95 before it ends at 1.
        _tweenCache.AddWithTarget(_panel.Get(), ScaleOutBack(*_panel, engine::Vector3::One(), 0.2f, 5.0f));
    }
    if (_stampButton) _stampButton->GetEntity().SetActive(false);
    // Set before the growing tween is made, so the mark comes down from nothing to full size.
    if (_stampMark) _stampMark->GetTransform().SetLocalScale(engine::Vector3::Zero());

    engine::Ref<UIHarvestInfo> self(this);
    engine::Sequence sequence = engine::Tween::NewSequence();
    if (_stampMark) {
        engine::TweenHandle grow = engine::Tween::Scale(_stampMark->GetTransform(), engine::Vector3::One(), 0.1f);
        if (!_stampDownCurve.Empty()) grow.SetEase(_stampDownCurve);
        sequence.Append(grow);
    }
    sequence.AppendCallback([self] {
        if (!self) return;
        if (HarvestFxRenderManager::HasInstance()) HarvestFxRenderManager::Instance()->DoShake();
        GameAudioLut::Play(UISound::StampDown);
        // The hovering sprite is exchanged for the stamped one at the moment of impact, once the
        // growth has ended.
        if (self->_stampMark)
            self->_stampMark->SetSprite(
                (self->_isGoldenQuality ? self->_goldenStampMarkDown : self->_normalStampMarkDown).Path());
    });
    sequence.AppendCallback([self] {
        if (!self) return;
        self->PlayStarsFlyingFx(self->_starsCount);
        GameAudioLut::Play(UISound::UI_Currency_AddCoin);
        self->PlayHarvestCoinsFlyingFx(self->_getCoinsCount);
    });
    // The coins were added to the wallet in DoShow; this message follows one second after the
    // flight was started.
    sequence.AppendInterval(1.0f).AppendCallback(
        [] { JX::Shell::UIMessageCenter::Instance().Send("OnCurrencyChanged", false, Wallet::PriceType::All); });
    sequence.AppendInterval(0.5f).AppendCallback([self] {
        if (!self) return;
        if (self->_effectController) self->_effectController->Play(0.0f);
        GameAudioLut::Play(UISound::UI_Plant_Harvest_LikeFX);
    });
    sequence.AppendInterval(1.3f);
    sequence.OnComplete([self] {
        if (self) self->FinishStampDown();
    });
    if (_stampButton) _tweenCache.KillAndRemoveByTarget(_stampButton.Get(), false);
    // Stored apart from the reveal, which is kept under this, so ResetShowAnimation does not cut
    // off a stamp-down and leave its plot unfinished.
    _tweenCache.AddWithTarget(_stampButton.Get(), sequence);
}

void UIHarvestInfo::FinishStampDown() {
    if (_stampMark) SetAlpha(*_stampMark, 0.0f);
    _isPlayingHarvestStampDownAnimation = false;
    // The plot this panel harvested, even if another was selected meanwhile.
    if (PlantLand* land = _harvestedLand.Get()) land->FinishHarvestAndChangeToEmptyState();
    // Cleared so that the repeat branch of DoShow can adopt another plot next time.
    _harvestedLand.Reset();
    if (engine::Ref<JX::Shell::FocusOnObjectHelper> focus = JX::Shell::FocusOnObjectHelper::Instance())
        focus->CancelFocus();
    // Shows the after-harvest guide only when the watering step is complete and this one is not.
    // Marking it complete right after showing it keeps later harvests from showing it again.
    if (GuideManager::HasCompleteGuide(GuideMessage::S32_WaterDoneAndLetsStartNextStep) &&
        !GuideManager::HasCompleteGuide(GuideMessage::S41_AfterHarvests)) {
        GuideManager::ShowGuideDialog(GuideMessage::S41_AfterHarvests, nullptr);
        GuideManager::TryMarkGuideComplete(GuideMessage::S41_AfterHarvests);
        LuckCloverManager::SetLastGenerateCloverTime(JX::Shell::GameTimeManager::UtcNow());
    }
}

void UIHarvestInfo::PlayHarvestCoinsFlyingFx(int coins) {
    // The same 5 to 200 range as in FlyingCoinCount, so a change there belongs here too. Here the
    // share also widens the spread of the paths.
    float lerp = std::clamp((static_cast<float>(coins) - 5.0f) / 195.0f, 0.0f, 1.0f);
    int n = FlyingCoinCount(coins);
    auto sound = static_cast<UISound>(FlyingCoinSound(n));
    // Scheduled ahead of the checks below, so the sound plays even when there is no manager or
    // anchor for the flight.
    JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, 1.0f, [sound] { GameAudioLut::Play(sound); });
    engine::Ref<Wallet::FlyItemEffectManager> fly = Wallet::FlyItemEffectManager::Instance();
    engine::Ref<Wallet::UICurrencyManager> bar = Wallet::UICurrencyManager::Instance();
    if (!fly || !bar || !bar->CoinsAnchor() || !_flyingCoinsFromAnchor) return;
    engine::Vector3 start = ToWorld(*_flyingCoinsFromAnchor);
    engine::Vector3 end = ToWorld(*bar->CoinsAnchor());
    for (int i = 1; i <= n; ++i) {
        // Each coin bends through its own random point. The offset is 0.1 to 0.5 long for the
        // smallest payout and up to 1.0 for the largest, and its height is then cut to 0.3 of
        // that.
        engine::Vector3 v = RandomUnitVector() * engine::Random::Range(0.1f, (lerp + 1.0f) * 0.5f);
        engine::Vector3 middle = start + engine::Vector3{v.x, v.y * 0.3f, v.z};
        // Each arrival moves the counter a step further: with 5 coins 0.2, 0.4 and so on, and the
        // last one gives exactly 1. FlyingCoinCount returns at least 5, so n is not zero.
        float percent = static_cast<float>(i) / static_cast<float>(n);
        fly->PlayFlyingFx(_coinSprite, &fly->GetTransform(), start, middle, end, 0.0f, lerp,
                          UISound::UI_Plant_Harvest_FlyingCoin, [bar, percent] {
                              // The currency bar may be destroyed while coins are still in the
                              // air.
                              if (!bar) return;
                              bar->PlayNumberScrollingByPercent(percent);
                              bar->PlayCoinBounceAnim();
                          });
    }
}

void UIHarvestInfo::PlayStarsFlyingFx(int count) {
    engine::Ref<Wallet::FlyItemEffectManager> fly = Wallet::FlyItemEffectManager::Instance();
    engine::Ref<Wallet::UICurrencyManager> bar = Wallet::UICurrencyManager::Instance();
    if (!fly || !bar || !bar->CoinsAnchor() || !_flyingStarsFromAnchor) return;
    engine::Vector3 start = ToWorld(*_flyingStarsFromAnchor);
    engine::Vector3 end = ToWorld(*bar->CoinsAnchor());
    // One middle point a star; a layout with fewer points flies fewer stars.
    int stars = std::min(count, static_cast<int>(_fixedStarPos.size()));
    for (int k = 0; k < stars; ++k) {
        // An unset point drops its star, and the others still fly.
        if (!_fixedStarPos[k]) continue;
        engine::Vector3 middle = ToWorld(*_fixedStarPos[k]);
        // A single star passes exactly through its point; several are shifted a little, by at most
        // 0.1 sideways and in depth and 0.02 in height.
        if (count != 1) {
            engine::Vector3 u = RandomUnitVector();
            middle = middle + engine::Vector3{0.1f * u.x, 0.02f * u.y, 0.1f * u.z};
        }
        // No arrival callback is given, because stars do not move the coin counter even though
        // they end at the coins anchor.
        fly->PlayFlyingFx(_starSprite, &fly->GetTransform(), start, middle, end, 0.0f, 0.1f,
                          UISound::UI_Plant_Harvest_FlyingCoin, nullptr);
    }
}

void UIHarvestInfo::OnDestroy() {
    // Ends the reveal, the panel scaling and the stamp-down together, whatever target each is
    // stored under.
    _tweenCache.KillAll(false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIHarvestInfo)
