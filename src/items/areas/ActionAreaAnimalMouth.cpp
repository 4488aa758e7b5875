/*
 * Turns what reaches a character's mouth into bites and sips. An item passes CanItemTriggerArea,
 * is moved in by DoPlaceSequence and ends in OnItemPositioned, which walks it and whatever it
 * carries through ConsumeConsumables. Food leaves its area at once but lives on until its shrink
 * tween completes, and _tweenCache holds those tweens so that a scene save can finish them early.
 * Whatever is left over is detached and handed to the drop holder. Drink and the toothbrush toggle
 * drive the effects directly, with no item involved.
 */
#include "items/areas/ActionAreaAnimalMouth.h"

#include "characters/drop/AnimalDropItemFromMouthHolder.h"
#include "engine/core/Runtime.h"
#include "framework/helpers/RoutineExtensions.h"
#include "items/areas/ActionAreaAttachSlot.h"
#include "items/areas/ActionAreaSounds.h"
#include "items/consumables/DrinkableComp.h"
#include "items/consumables/ItemConsumable.h"
#include "items/consumables/ItemDrinkable.h"
#include "items/consumables/ItemDrinkableSpecialEffectPlayer.h"
#include "items/draggable/ItemDraggable.h"
#include "items/effects/EffectController.h"
#include "items/effects/ItemDraggableVisualEffects.h"
#include "items/tween/ItemTweener.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

using Avatar::MouthActionType;

void ActionAreaAnimalMouth::Describe(engine::Type<ActionAreaAnimalMouth>& type) {
    type.Base<ActionArea>()
        .Field("eatEffect", &ActionAreaAnimalMouth::eatEffect)
        .Field("drinkEffect", &ActionAreaAnimalMouth::drinkEffect)
        .Field("toothBrushEffect", &ActionAreaAnimalMouth::toothBrushEffect)
        .Field("drinkableEffect", &ActionAreaAnimalMouth::drinkableEffect)
        .Field("decorationSlot", &ActionAreaAnimalMouth::decorationSlot)
        .Field("_animalDropItemFromMouthHolder", &ActionAreaAnimalMouth::_animalDropItemFromMouthHolder)
        .Field("_playEatingEffect", &ActionAreaAnimalMouth::_playEatingEffect)
        .Field("_playDrinkingEffect", &ActionAreaAnimalMouth::_playDrinkingEffect)
        .Method("Drink", &ActionAreaAnimalMouth::Drink)
        .Method("ToggleToothBrushEffect", &ActionAreaAnimalMouth::ToggleToothBrushEffect)
        .Method("StopToothBrushEffect", &ActionAreaAnimalMouth::StopToothBrushEffect);
}

void ActionAreaAnimalMouth::Initialize() {
    ActionArea::Initialize();
    // Set-up runs again at every load: one subscription only.
    LocalSceneManager::StaticOnScenePreparingSaveRemove(this, &ActionAreaAnimalMouth::OnScenePreparingSave);
    LocalSceneManager::StaticOnScenePreparingSaveAdd(this, &ActionAreaAnimalMouth::OnScenePreparingSave);
    _subscribed = true;
    // The drop holder is set up only while the application is playing; outside play the save
    // subscription is still made.
    if (engine::Application::IsPlaying() && _animalDropItemFromMouthHolder)
        _animalDropItemFromMouthHolder->Initialize();
}

void ActionAreaAnimalMouth::OnDestroy() {
    // An area destroyed before Initialize ever ran has no subscription to remove.
    if (_subscribed)
        LocalSceneManager::StaticOnScenePreparingSaveRemove(this, &ActionAreaAnimalMouth::OnScenePreparingSave);
    _subscribed = false;
    ActionArea::OnDestroy();
}

void ActionAreaAnimalMouth::OnScenePreparingSave() {
    // Completing a bite consumes the food, which edits the cache: complete a copy.
    std::vector<JX::Common::TweenCache::TweenObject> eating = _tweenCache.Entries();
    // Kill(true) runs each tween's completion callback, which removes its entry from _tweenCache
    // and consumes the food. KillAll(false) afterwards clears whatever remains without completing
    // it.
    for (const auto& entry : eating)
        entry.Tween.Kill(true);
    _tweenCache.KillAll(false);
}

// An item needs something to consume or the hoverable mark, and must pass the base acceptance test
// in either case. An empty plate without the mark is refused here.
bool ActionAreaAnimalMouth::CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) {
    return (ContainsConsumables(item) || IsHoverable(item)) && IsItemAccepted(item, ignoreActiveStatus);
}

bool ActionAreaAnimalMouth::IsHoverable(ItemDraggable& item) {
    return static_cast<bool>(item.GetComponent<IMouthHoverable>());
}

// Checks the item itself first and then recurses through its areas, stopping at the first hit. For
// a cake on a plate on a tray, the tray and plate fail the first three tests and the cake answers
// true two levels down. Areas that are not Active are skipped with everything they hold.
bool ActionAreaAnimalMouth::ContainsConsumables(ItemDraggable& item) {
    if (auto drinkable = item.GetComponent<DrinkableComp>(); drinkable && drinkable->IsFilled()) return true;
    if (auto* food = dynamic_cast<ItemConsumable*>(&item); food && food->CanConsume(*this)) return true;
    if (auto* drink = dynamic_cast<ItemDrinkable*>(&item); drink && drink->IsConsumable() && !drink->IsEmpty())
        return true;
    for (const auto& owned : item.AllOwnedSaveableAreas()) {
        ActionAreaAttach* area = owned.Get();
        if (!area || area->CurrentState() != ObjectState::Active) continue;
        if (area->AnyPossessedObject<ItemDraggable>(
                [this](ItemDraggable& child) { return ContainsConsumables(child); }))
            return true;
    }
    return false;
}

// The callback runs when the move ends, by which time the mouth or the item may have been
// destroyed. Both are therefore captured as Refs and tested before use.
engine::TweenHandle ActionAreaAnimalMouth::DoPlaceSequence(ItemDraggable& item) {
    engine::Ref<ActionAreaAnimalMouth> mouth(this);
    engine::Ref<ItemDraggable> held(item);
    return ItemTweener::MoveItemDraggable(
        item, {0.0f, 0.0f}, true,
        [mouth, held](ItemDraggable&) {
            if (mouth && held) mouth->OnItemPositioned(*held);
        },
        std::nullopt, true);
}

void ActionAreaAnimalMouth::OnItemPositioned(ItemDraggable& item) {
    // The worn decoration goes first, so the mouth is free before anything is eaten.
    TryReleaseMouthDecoration();
    TweenCache.KillAndRemoveByTarget(&item, false);
    engine::Ref<ItemDraggable> alive(item);
    ConsumeConsumables(item, *this);
    // Consuming may destroy the item, hence the Ref check before it is touched again. Food also
    // stops here: ConsumeConsumables has already interrupted it and it is still shrinking, so it
    // must not be dropped. A plate whose cake was eaten carries on, is detached and falls.
    if (!alive || dynamic_cast<ItemConsumable*>(&item)) return;
    OnActionInterrupted(item);
    DropFromMouth(item);
}

void ActionAreaAnimalMouth::DropFromMouth(ItemDraggable& item) {
    if (_animalDropItemFromMouthHolder) _animalDropItemFromMouthHolder->FallDownConsumableHolder(&item);
}

// Does nothing without a slot, with an empty slot, or when the slot holds no ItemDraggable.
// Otherwise the slot lets go first, then the mouth runs its own interrupt handling, and only then
// does the item fall.
void ActionAreaAnimalMouth::TryReleaseMouthDecoration() {
    ActionAreaAttachSlot* slot = decorationSlot.Get();
    if (!slot || !slot->IsSlotTaken()) return;
    ItemDraggable* worn = slot->FirstOrDefaultPossessedObject<ItemDraggable>().Get();
    if (!worn) return;
    slot->InterruptAction(*worn);
    OnActionInterrupted(*worn);
    DropFromMouth(*worn);
}

// parentArea is the area holding this item right now: the mouth for the dropped item, the
// carrier's area for anything nested. Food has to be interrupted on that area, so passing the
// mouth for a nested cake would leave the cake held by its plate.
void ActionAreaAnimalMouth::ConsumeConsumables(ItemDraggable& item, ActionArea& parentArea) {
    if (auto* food = dynamic_cast<ItemConsumable*>(&item)) {
        food->ToggleObject(ObjectState::InActive, true);
        parentArea.InterruptAction(*food);
        TriggerMouthAction(MouthActionType::Food, food);
        PlayEatEffect(*food);
        return;
    }
    auto* drink = dynamic_cast<ItemDrinkable*>(&item);
    if (!drink) {
        if (auto container = item.GetComponent<DrinkableComp>()) {
            // A container with a DrinkableComp ends the walk whether or not it was filled, so
            // items it carries are not visited. The action is raised before TryConsume, while the
            // container still counts as filled.
            if (container->IsFilled()) {
                TriggerMouthAction(MouthActionType::Drink, &item);
                ActionAreaSounds::PlayDrinking(GetTransform());
                container->TryConsume();
            }
            return;
        }
        ConsumeChildItems(item);
        return;
    }
    if (drink->IsConsumable() && !drink->IsEmpty()) {
        TriggerMouthAction(MouthActionType::Drink, drink);
        // The effect reads the liquid's colour and type, so it plays before Consume changes the
        // drink.
        PlayDrinkEffect(*drink);
        ActionAreaSounds::PlayDrinking(GetTransform());
        drink->Consume();
    }
    // Items carried on a drink are consumed too, even when the drink itself was empty.
    ConsumeChildItems(*drink);
}

void ActionAreaAnimalMouth::ConsumeChildItems(ItemDraggable& item) {
    // Consuming can change the item's areas, so the loop runs over a copy; ForEachPossessedObject
    // likewise copies each area's list. Unlike ContainsConsumables, this visits areas in any
    // state.
    for (const auto& owned : std::vector(item.AllOwnedSaveableAreas())) {
        ActionAreaAttach* area = owned.Get();
        if (!area) continue;
        area->ForEachPossessedObject<ItemDraggable>(
            [this, area](ItemDraggable& child) { ConsumeConsumables(child, *area); }, false);
    }
}

// Code listeners on OnAction hear first, then the content-wired calls. Only Food and Drink have
// such calls, and item may be null, as when Drink raises it.
void ActionAreaAnimalMouth::TriggerMouthAction(MouthActionType type, ItemDraggable* item) {
    OnAction.Raise(type, item);
    if (type == MouthActionType::Food)
        _playEatingEffect.Invoke();
    else if (type == MouthActionType::Drink)
        _playDrinkingEffect.Invoke();
}

void ActionAreaAnimalMouth::PlayEatEffect(ItemDraggable& item) {
    if (ItemDraggableVisualEffects* effects = item.EffectManager()) {
        effects->StopDrippingEffect();
        effects->StopSteamingEffect();
        effects->StopCookingEffect();
    }
    ActionAreaSounds::PlayEating(GetTransform());
    auto* food = dynamic_cast<ItemConsumable*>(&item);
    // A running effect is not restarted, so bites that overlap share the colour of the one that
    // started it.
    if (eatEffect && !eatEffect->IsPlaying()) eatEffect->Play(food ? food->FoodColor : engine::Color::White(), 0.0f);

    engine::Ref<ItemDraggable> eaten(item);
    // The completion callback needs the tween's own handle to remove it from the cache, but the
    // handle exists only once the tween is created. The shared box is captured empty and filled
    // right after.
    auto handle = std::make_shared<engine::TweenHandle>();
    engine::Ref<ActionAreaAnimalMouth> mouth(this);
    engine::TweenHandle shrink =
        engine::Tween::Scale(item.GetTransform(), engine::Vector3{0.0f, 0.0f, 0.0f}, EatDuration);
    shrink.OnComplete([mouth, eaten, handle] {
        if (mouth) mouth->_tweenCache.Remove(*handle);
        // The food is consumed when the shrink ends, after EatDuration or sooner if a save
        // completes it, and even if the mouth is gone by then.
        if (auto* food = dynamic_cast<ItemConsumable*>(eaten.Get())) food->Consume();
    });
    *handle = shrink;
    _tweenCache.AddWithTarget(&item, shrink);
}

void ActionAreaAnimalMouth::PlayDrinkEffect(ItemDraggable& item) {
    auto* drink = dynamic_cast<ItemDrinkable*>(&item);
    engine::Color liquid = drink ? drink->LiquidColor() : engine::Color::White();
    if (drinkEffect) drinkEffect->Play(liquid, 0.0f);
    if (drinkableEffect && drink) drinkableEffect->PlayEffect(drink->EffectType(), liquid);
}

// The decoration is released even when the rest is skipped. While the drink effect is playing, or
// when none is set, the call raises no action and plays no sound.
void ActionAreaAnimalMouth::Drink(engine::Color color) {
    TryReleaseMouthDecoration();
    if (!drinkEffect || drinkEffect->IsPlaying()) return;
    drinkEffect->Play(color, 0.0f);
    TriggerMouthAction(MouthActionType::Drink, nullptr);
    ActionAreaSounds::PlayDrinking(GetTransform());
}

void ActionAreaAnimalMouth::ToggleToothBrushEffect(bool enable) {
    if (!enable) {
        _toothpasteRoutine.Stop();
        OnAction.Raise(MouthActionType::None, nullptr);
        if (toothBrushEffect) toothBrushEffect->Stop();
        return;
    }
    // Each enabling call restarts the one-second countdown. Calls at 0, 0.6 and 1.2 seconds keep
    // the effect running until 2.2, when the routine disables it and raises None. Enabling itself
    // raises no action.
    _toothpasteRoutine.Stop();
    engine::Ref<ActionAreaAnimalMouth> self(this);
    _toothpasteRoutine = JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, ToothBrushStopDelay, [self] {
        if (self) self->ToggleToothBrushEffect(false);
    });
    if (toothBrushEffect && !toothBrushEffect->IsPlaying()) toothBrushEffect->Play(0.0f);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaAnimalMouth)
