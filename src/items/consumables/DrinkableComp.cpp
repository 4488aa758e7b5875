/*
 * Keeps a filled flag and a liquid colour, shows them on two renderers and stores them in the
 * entity's key/value container. Initialize hooks WillSave and OnLoaded into that container, which
 * must happen before a save or load for the state to take part in it. Filling, drinking and
 * loading change the fields first and then call ShowColor, which reads the flag to show or hide
 * the liquid.
 */
#include "items/consumables/DrinkableComp.h"

#include <algorithm>

#include "items/draggable/ItemDraggable.h"
#include "items/effects/ItemEffectSounds.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Core {

void DrinkableComp::Describe(engine::Type<DrinkableComp>& type) {
    type.Requires<ItemDraggable>()
        .Requires<KeyValueSaveDataExtContainer>()
        .Field("_liquidRender", &DrinkableComp::_liquidRender)
        .Field("_liquidTopRender", &DrinkableComp::_liquidTopRender)
        .Field("_defaultLiquidColor", &DrinkableComp::_defaultLiquidColor)
        .Field("_topColorLerp", &DrinkableComp::_topColorLerp);
}

void DrinkableComp::Initialize() {
    // A second initialisation must not save or load twice.
    KeyValueSaveDataExtContainer& container = KeyValueSaveDataExtContainer::GetOrAdd(GetEntity());
    // Inject adds both handlers again, so the earlier pair has to go first.
    container.WillSave.Remove(this, &DrinkableComp::WillSave);
    container.OnLoaded.Remove(this, &DrinkableComp::OnLoaded);
    KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &DrinkableComp::WillSave, &DrinkableComp::OnLoaded);
    ShowColor(_liquidColor);
}

// Only paints: the colour passed in is not stored, while visibility comes from _isFilled, which
// callers must therefore set beforehand.
void DrinkableComp::ShowColor(engine::Color color) {
    if (_liquidRender) {
        _liquidRender->SetColor(color);
        _liquidRender->SetEnabled(_isFilled);
    }
    if (_liquidTopRender) {
        // Moves each channel towards 1 by the fraction t. With the default colour and t = 0.8, red
        // goes from 0.43 to 0.43 + 0.57 * 0.8 = 0.886. Alpha moves as well, so 0.5 becomes 0.9.
        // Clamping keeps a field value outside 0 to 1 from overshooting white or darkening the
        // top.
        float t = std::clamp(_topColorLerp, 0.0f, 1.0f);
        _liquidTopRender->SetColor({color.r + (1.0f - color.r) * t, color.g + (1.0f - color.g) * t,
                                    color.b + (1.0f - color.b) * t, color.a + (1.0f - color.a) * t});
        _liquidTopRender->SetEnabled(_isFilled);
    }
}

bool DrinkableComp::TryToFill(bool playSound) {
    return TryToFill(_defaultLiquidColor, playSound);
}

bool DrinkableComp::TryToFill(engine::Color color, bool playSound) {
    // A full container keeps its liquid: a second fill with another colour changes nothing.
    if (_isFilled) return false;
    _isFilled = true;
    _liquidColor = color;
    ShowColor(_liquidColor);
    if (playSound) ItemEffectSounds::PlayFillDrinkable(GetTransform());
    return true;
}

bool DrinkableComp::TryConsume() {
    if (!_isFilled) return false;
    _isFilled = false;
    // The colour stays: it is what the next save writes.
    ShowColor(_defaultLiquidColor);
    return true;
}

void DrinkableComp::WillSave(KeyValueSaveDataExtContainer& container) {
    container.AddOrUpdate(IsFilledKey, _isFilled);
    container.AddOrUpdate(LiquidColorKey, _liquidColor);
}

void DrinkableComp::OnLoaded(KeyValueSaveDataExtContainer& container) {
    // A record without these keys loads as empty with the default colour. The fields are assigned
    // directly rather than through TryToFill, which would refuse on a container that is already
    // full and could not empty one.
    _isFilled = container.GetValue(IsFilledKey, false);
    _liquidColor = container.GetValue(LiquidColorKey, _defaultLiquidColor);
    ShowColor(_liquidColor);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::DrinkableComp)
