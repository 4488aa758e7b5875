#pragma once

#include "items/areas/ActionAreaSwap.h"

namespace QV::Brel::Core {

class ItemGlasses;

/// A swap slot for something worn on the head.
class ActionAreaDecoration : public ActionAreaSwap {
public:
    static void Describe(engine::Type<ActionAreaDecoration>& type);
};

/// The slot of a hat: anything not blocked from being held, one at a time.
class ActionAreaHat : public ActionAreaDecoration {
public:
    static void Describe(engine::Type<ActionAreaHat>& type);
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    void InitializeIgnoredAreaList() override;
};

/// The slot of a pair of glasses, on a face or inside another pair for stacking. Glasses in it cannot be wrapped. A
/// pair offered to a face that wears one is put on: the newest pair is worn and the older ones sit on top of it.
class ActionAreaGlasses : public ActionAreaDecoration {
public:
    static void Describe(engine::Type<ActionAreaGlasses>& type);
    bool TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) override;
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    void OnItemPositioned(ItemDraggable& item) override;
    void OnActionInterrupted(ItemDraggable& item) override;
    void InitializeIgnoredAreaList() override;

    // The face slot under this one: itself when no pair holds it, else the slot that holds the bottom pair of the
    // stack this slot sits in.
    ActionAreaGlasses& FaceSlot();

private:
    // True on a face that wears a pair other than `pair`.
    bool WearsAnotherPair(ItemGlasses& pair);
    // Puts `pair` on the face this slot is, taking the worn pair off onto it.
    bool PutOn(ItemGlasses& pair);
};

} // namespace QV::Brel::Core
