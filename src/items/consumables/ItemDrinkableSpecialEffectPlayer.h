#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "items/consumables/DrinkSpecialEffectType.h"
#include "items/effects/EffectController.h"

namespace QV::Brel::Core {

/// One of the effects a character's mouth plays when it drinks.
struct DrinkableSpecialEffect {
    static void Describe(engine::Type<DrinkableSpecialEffect>& type);

    DrinkSpecialEffectType Type = DrinkSpecialEffectType::None;
    engine::Ref<EffectController> Effect;
    // Tinted with the liquid's colour.
    bool CanChangeColor = false;
};

/// Plays the special effect of a drink at a character's mouth: bubbles, fireworks, hearts or snow.
class ItemDrinkableSpecialEffectPlayer : public engine::Component {
public:
    static void Describe(engine::Type<ItemDrinkableSpecialEffectPlayer>& type);

    void PlayEffect(DrinkSpecialEffectType type);
    void PlayEffect(DrinkSpecialEffectType type, engine::Color color);
    void StopEffect(DrinkSpecialEffectType type);
    void StopEffects();
    // None may come out.
    static DrinkSpecialEffectType GetRandomType();
    // None when every type is ignored.
    static DrinkSpecialEffectType GetRandomType(std::span<const DrinkSpecialEffectType> ignoreTypes);
    // Neither this type nor None.
    static DrinkSpecialEffectType GetRandomType(DrinkSpecialEffectType ignoreType);

    std::vector<DrinkableSpecialEffect> effects;

private:
    const DrinkableSpecialEffect* Find(DrinkSpecialEffectType type) const;
};

} // namespace QV::Brel::Core
