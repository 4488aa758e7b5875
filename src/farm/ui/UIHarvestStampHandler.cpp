/*
 * Tilts an icon and turns it back with 0.3-second rotation tweens held in one cache; each new
 * turn, and destruction, first kills what the cache still holds.
 */
#include "farm/ui/UIHarvestStampHandler.h"

#include "engine/tween/Tween.h"

namespace MyGame::Farm {

void UIHarvestStampHandler::Describe(engine::Type<UIHarvestStampHandler>& type) {
    type.Base<engine::Component>().Field("_icon", &UIHarvestStampHandler::_icon);
}

void UIHarvestStampHandler::Rotate() {
    _tweenCache.KillAll(false);
    if (!_icon) return;
    // Starting from upright lets a repeated call play the full 30-degree tilt instead of going on
    // from a half-turned icon.
    _icon->SetLocalEulerAngles(DefaultRotate);
    _tweenCache.Add(engine::Tween::RotateLocal(*_icon, RotateTo, 0.3f));
}

void UIHarvestStampHandler::SetToDefaultRotation() {
    _tweenCache.KillAll(false);
    if (!_icon) return;
    _tweenCache.Add(engine::Tween::RotateLocal(*_icon, DefaultRotate, 0.3f));
}

void UIHarvestStampHandler::OnDestroy() {
    _tweenCache.KillAll(false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIHarvestStampHandler)
