#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Event.h"
#include "engine/ui/PersistentCall.h"
#include "framework/helpers/TweenCache.h"
#include "items/areas/ActionArea.h"
#include "items/avatar/MouthActionType.h"

namespace QV::Brel::Core {

class ActionAreaAttachSlot;
class AnimalDropItemFromMouthHolder;
class EffectController;
class ItemDrinkableSpecialEffectPlayer;

/// A character's mouth. It eats food and drinks full drinks, those dropped on it and those carried on what is dropped
/// (a cake on a plate on a tray); it lets everything else go, so an emptied cup or a plate falls out again; and it
/// tells the character what it did.
class ActionAreaAnimalMouth : public ActionArea {
public:
    static void Describe(engine::Type<ActionAreaAnimalMouth>& type);
    static constexpr std::string_view ClassName = "ActionAreaAnimalMouth";
    static constexpr float EatDuration = 1.0f;
    static constexpr float ToothBrushStopDelay = 1.0f;

    // (what the mouth did, the item or none).
    engine::Event<Avatar::MouthActionType, ItemDraggable*> OnAction;

    using ActionArea::Initialize;
    void Initialize() override;
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    engine::TweenHandle DoPlaceSequence(ItemDraggable& item) override;
    void OnItemPositioned(ItemDraggable& item) override;

    // Food or a full drink, on the item or held by one of its active areas, at any depth.
    bool ContainsConsumables(ItemDraggable& item);
    static bool IsHoverable(ItemDraggable& item);
    void ConsumeConsumables(ItemDraggable& item, ActionArea& parentArea);
    void ConsumeChildItems(ItemDraggable& item);
    void TryReleaseMouthDecoration();
    void TriggerMouthAction(Avatar::MouthActionType type, ItemDraggable* item);
    void PlayEatEffect(ItemDraggable& item);
    void PlayDrinkEffect(ItemDraggable& item);
    // For graphs and content-wired events.
    void Drink(engine::Color color);
    void ToggleToothBrushEffect(bool enable);
    void StopToothBrushEffect() { ToggleToothBrushEffect(false); }

    // Every bite still shrinking ends at once: the food is eaten before the scene is written.
    void OnScenePreparingSave();
    int EatingCount() const { return static_cast<int>(_tweenCache.Entries().size()); }

    engine::Ref<EffectController> eatEffect;
    engine::Ref<EffectController> drinkEffect;
    engine::Ref<EffectController> toothBrushEffect;
    engine::Ref<ItemDrinkableSpecialEffectPlayer> drinkableEffect;
    engine::Ref<ActionAreaAttachSlot> decorationSlot;
    engine::Ref<AnimalDropItemFromMouthHolder> _animalDropItemFromMouthHolder;
    engine::PersistentCallList _playEatingEffect;
    engine::PersistentCallList _playDrinkingEffect;

protected:
    void OnDestroy() override;

private:
    void DropFromMouth(ItemDraggable& item);

    engine::RoutineHandle _toothpasteRoutine;
    JX::Common::TweenCache _tweenCache;
    bool _subscribed = false;
};

/// Marks an item that a mouth lets hover over it without eating it.
class IMouthHoverable {
public:
    virtual ~IMouthHoverable() = default;
};

} // namespace QV::Brel::Core
