#pragma once

#include "items/areas/ActionAreaSwap.h"

namespace QV::Brel::Core {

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

/// The slot of a pair of glasses, on a face or inside another pair for stacking. Glasses in it cannot be wrapped.
class ActionAreaGlasses : public ActionAreaDecoration {
public:
    static void Describe(engine::Type<ActionAreaGlasses>& type);
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    void OnItemPositioned(ItemDraggable& item) override;
    void OnActionInterrupted(ItemDraggable& item) override;
    void InitializeIgnoredAreaList() override;
};

} // namespace QV::Brel::Core
