/*
 * Runs the can from the sticker's drag events: each move tests the spout against the land layers,
 * and the result drives the outline, a farm message and the pouring. The flag _isWatering turns
 * this stream of moves into single starts and stops of tilt, effect and sound. Init must run
 * first, since it subscribes to the sticker; Show and Hide then frame each drag, and Hide also
 * ends pouring and outline.
 */
#include "farm/watering/UIWaterStickerHandler.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/QueryFilter2D.h"
#include "engine/reflect/Type.h"
#include "farm/land/PlantConstants.h"
#include "farm/land/PlantLand.h"
#include "farm/scene/FarmManager.h"
#include "farm/scene/FarmMsgCenter.h"
#include "farm/seeds/DraggableSticker.h"
#include "graph_bridge/events/GraphCustomEventSender.h"
#include "items/effects/EffectController.h"
#include "shell/audio/GameAudioLut.h"

namespace MyGame::Farm {

namespace {
// The can tilts in 0.3 and swings back faster, in 0.1.
constexpr float TiltDuration = 0.3f;
constexpr float TiltBackDuration = 0.1f;
constexpr float SoundFadeOut = 0.5f;

// The outline goes to the farm's selected plot, whichever land the spout touches; with no plot
// selected nothing happens.
void OutlineSelectedPlot(bool on) {
    if (PlantLand* land = FarmManager::StaticSelectedPlantLand()) land->ToggleLandOverlapWithOutlineState(on);
}
} // namespace

void UIWaterStickerHandler::Describe(engine::Type<UIWaterStickerHandler>& type) {
    type.Base<engine::Component>()
        .Field("_icon", &UIWaterStickerHandler::_icon)
        .Field("_sticker", &UIWaterStickerHandler::_sticker)
        .Field("_sender", &UIWaterStickerHandler::_sender)
        .Field("_waterCollider", &UIWaterStickerHandler::_waterCollider)
        .Field("_effectController", &UIWaterStickerHandler::_effectController)
        .Field("_defaultStickerPos", &UIWaterStickerHandler::_defaultStickerPos)
        .Field("_landLayerMask", &UIWaterStickerHandler::_landLayerMask);
}

DraggableSticker* UIWaterStickerHandler::Sticker() const {
    return _sticker.Get();
}

void UIWaterStickerHandler::Init() {
    if (DraggableSticker* sticker = _sticker.Get()) {
        sticker->Init();
        sticker->OnDragging.Add(this, &UIWaterStickerHandler::HandleStickerOnDragging);
    }
}

void UIWaterStickerHandler::HandleStickerOnDragging() {
    const bool on = IsOverlappingLand();
    OutlineSelectedPlot(on);
    FarmMsgCenter::Instance().Send(FarmMsg::OnDraggingWaterCan, on);
    TryToWater(on);
    // Every move, over a plot or not: the plot's graph decides what a watering step does.
    if (auto* sender = _sender.Get()) sender->Send(PlantConstants::WaterEvent, engine::Value());
}

// Called on every move, yet only a crossing of the land's edge has an effect. For the results
// false, true, true, false the second starts pouring, the third returns early and the fourth stops
// it.
void UIWaterStickerHandler::TryToWater(bool isOverlappingLand) {
    if (isOverlappingLand)
        RotateAndWater();
    else
        StopWatering();
}

void UIWaterStickerHandler::RotateAndWater() {
    if (_isWatering) return;
    // A swing back may still be running when the spout returns to land; it is ended first, or two
    // tweens would turn the same icon.
    _tween.Kill();
    if (engine::Transform* icon = _icon.Get())
        _tween = engine::Tween::RotateLocal(*icon, RotateTo, TiltDuration).SetTarget(*this);
    _isWatering = true;
    if (QV::Brel::Core::EffectController* effect = _effectController.Get()) effect->Play(0.0f);
    // The id is kept because StopWatering needs it to fade out this very sound.
    _wateringSoundId = JX::Shell::GameAudioLut::Play(JX::Shell::UISound::WaterCanWatering);
}

// Does nothing unless the can is pouring, so the end of a drag and Hide may both call it.
void UIWaterStickerHandler::StopWatering() {
    if (!_isWatering) return;
    _tween.Kill();
    if (engine::Transform* icon = _icon.Get())
        _tween = engine::Tween::RotateLocal(*icon, DefaultRotate, TiltBackDuration).SetTarget(*this);
    JX::Shell::GameAudioLut::StopSound(_wateringSoundId, SoundFadeOut);
    // Back to the idle value, so that no finished sound's id is held.
    _wateringSoundId = -1;
    _isWatering = false;
    if (QV::Brel::Core::EffectController* effect = _effectController.Get()) effect->Stop();
}

// One collider on the masked layers is enough. Without a spout collider the answer is false and
// the can never starts pouring through TryToWater.
bool UIWaterStickerHandler::IsOverlappingLand() const {
    const engine::Collider2D* spout = _waterCollider.Get();
    if (!spout) return false;
    return !spout->Overlapping(engine::QueryFilter2D::Layers(_landLayerMask)).empty();
}

void UIWaterStickerHandler::UpdateDraggingPos(const engine::PointerEventData& pointer) {
    if (DraggableSticker* sticker = _sticker.Get()) sticker->UpdateDragging(pointer);
}

// The sticker is put at its resting place before it is activated, so it does not appear where the
// last drag left it.
void UIWaterStickerHandler::Show() {
    if (DraggableSticker* sticker = _sticker.Get()) {
        if (const engine::Transform* home = _defaultStickerPos.Get())
            sticker->GetTransform().SetPosition(home->Position());
        sticker->GetEntity().SetActive(true);
    }
    GetEntity().SetActive(true);
}

void UIWaterStickerHandler::Hide() {
    if (DraggableSticker* sticker = _sticker.Get()) {
        // The drag is ended while the sticker is still active.
        sticker->StopDragging();
        sticker->GetEntity().SetActive(false);
    }
    GetEntity().SetActive(false);
    StopWatering();
    OutlineSelectedPlot(false);
}

void UIWaterStickerHandler::OnDestroy() {
    // A tilt still running would otherwise go on turning the icon for a handler that is gone.
    _tween.Kill();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIWaterStickerHandler)
