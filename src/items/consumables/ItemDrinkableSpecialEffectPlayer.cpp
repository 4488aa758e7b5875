/*
 * Maps drink effect types to effect controllers and plays or stops them, and draws random types
 * for drinks. Playing and stopping by type go through Find, and a type with no entry or no
 * controller is passed over in silence. The random draws are static and work on a fixed list of
 * types, not on the effects this component holds.
 */
#include "items/consumables/ItemDrinkableSpecialEffectPlayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"

namespace QV::Brel::Core {

void DrinkableSpecialEffect::Describe(engine::Type<DrinkableSpecialEffect>& type) {
    type.Field("Type", &DrinkableSpecialEffect::Type)
        .Field("Effect", &DrinkableSpecialEffect::Effect)
        .Field("CanChangeColor", &DrinkableSpecialEffect::CanChangeColor);
}

void ItemDrinkableSpecialEffectPlayer::Describe(engine::Type<ItemDrinkableSpecialEffectPlayer>& type) {
    type.Field("effects", &ItemDrinkableSpecialEffectPlayer::effects)
        .Method("StopEffects", &ItemDrinkableSpecialEffectPlayer::StopEffects);
}

// The first entry of a type wins. The pointer leads into the effects vector, so it must not be
// kept across a change to that vector.
const DrinkableSpecialEffect* ItemDrinkableSpecialEffectPlayer::Find(DrinkSpecialEffectType type) const {
    auto found = std::find_if(effects.begin(), effects.end(), [&](const auto& entry) { return entry.Type == type; });
    return found == effects.end() ? nullptr : &*found;
}

void ItemDrinkableSpecialEffectPlayer::PlayEffect(DrinkSpecialEffectType type) {
    if (const auto* entry = Find(type); entry && entry->Effect) entry->Effect->Play(0.0f);
}

void ItemDrinkableSpecialEffectPlayer::PlayEffect(DrinkSpecialEffectType type, engine::Color color) {
    const auto* entry = Find(type);
    if (!entry || !entry->Effect) return;
    // An entry that can't be tinted plays in its own colours and the given one is dropped.
    if (entry->CanChangeColor)
        entry->Effect->Play(color, 0.0f);
    else
        entry->Effect->Play(0.0f);
}

void ItemDrinkableSpecialEffectPlayer::StopEffect(DrinkSpecialEffectType type) {
    if (const auto* entry = Find(type); entry && entry->Effect) entry->Effect->Stop();
}

void ItemDrinkableSpecialEffectPlayer::StopEffects() {
    for (const auto& entry : effects)
        if (entry.Effect && entry.Effect->IsPlaying()) entry.Effect->Stop();
}

DrinkSpecialEffectType ItemDrinkableSpecialEffectPlayer::GetRandomType() {
    return GetRandomType(std::span<const DrinkSpecialEffectType>{});
}

DrinkSpecialEffectType
ItemDrinkableSpecialEffectPlayer::GetRandomType(std::span<const DrinkSpecialEffectType> ignoreTypes) {
    using T = DrinkSpecialEffectType;
    std::vector<T> left{T::Bubble, T::Fireworks, T::Heart, T::Snow, T::None};
    // A type named twice, or one not in the list, is simply not found and changes nothing.
    for (T ignored : ignoreTypes)
        if (auto at = std::find(left.begin(), left.end(), ignored); at != left.end()) left.erase(at);
    // Must come before the draw, which needs at least one entry to index.
    if (left.empty()) return T::None;
    // Ignoring Heart and None leaves Bubble, Fireworks and Snow, so the draw is Range(0, 3) and
    // the valid indexes are 0 to 2.
    return left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
}

DrinkSpecialEffectType ItemDrinkableSpecialEffectPlayer::GetRandomType(DrinkSpecialEffectType ignoreType) {
    // If ignoreType is None itself, the list holds None twice, which does no harm.
    std::array ignored{ignoreType, DrinkSpecialEffectType::None};
    return GetRandomType(ignored);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::DrinkableSpecialEffect)
ENGINE_REGISTER(QV::Brel::Core::ItemDrinkableSpecialEffectPlayer)
