/*
 * Plays one of three effects sized to the placed piece. Play turns the bounds into a width,
 * SizeOfWidth sorts it into a class and EffectDictionary::Of picks the template. The effect
 * controller then gets the template, the sorting and the start call, in that order.
 */
#include "house_designer/furniture/PlacingFXPlayer.h"

#include <cmath>

#include "items/effects/EffectController.h"

namespace QV::Brel::Kivo::HouseDesigner {

void PlacingFXPlayer::EffectDictionary::Describe(engine::Type<EffectDictionary>& type) {
    type.Field("Small", &EffectDictionary::Small)
        .Field("Middle", &EffectDictionary::Middle)
        .Field("Big", &EffectDictionary::Big);
}

const engine::Asset<engine::Template>& PlacingFXPlayer::EffectDictionary::Of(Size size) const {
    switch (size) {
    case Size::Small: return Small;
    case Size::Big: return Big;
    // Middle leaves the switch to share the last return, so a value outside the enum also gets the
    // middle effect.
    case Size::Middle: break;
    }
    return Middle;
}

void PlacingFXPlayer::Describe(engine::Type<PlacingFXPlayer>& type) {
    type.Base<engine::Component>()
        .Field("_effects", &PlacingFXPlayer::_effects)
        .Field("_effectController", &PlacingFXPlayer::_effectController)
        .Field("_sortingOrderOffset", &PlacingFXPlayer::_sortingOrderOffset);
}

PlacingFXPlayer::Size PlacingFXPlayer::SizeOfWidth(float width) {
    // Comparisons with NaN are false, so without this test it would fall through to Big.
    if (std::isnan(width)) return Size::Middle;
    if (width <= 5.0f) return Size::Small;
    if (width <= 10.0f) return Size::Middle;
    return Size::Big;
}

void PlacingFXPlayer::Play(const engine::Bounds& bounds, int sortingLayerValue, int sortingOrder) {
    if (!_effectController) return;
    // Extents are half sizes: an extent of 3 gives a width of 6, hence Middle.
    _effectController->UpdateEffect(_effects.Of(SizeOfWidth(2.0f * bounds.extents.x)));
    _effectController->SetSortingLayerValueAndOrder(sortingLayerValue, sortingOrder + _sortingOrderOffset);
    _effectController->Play(0.0f);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::PlacingFXPlayer::EffectDictionary)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::PlacingFXPlayer)
