#pragma once

#include "engine/core/Component.h"

namespace QV::Brel::Core {

class ItemDraggable;

/// Lets graphs and UI events start and stop an item's dripping.
class ItemDraggableVisualEffectsHelper : public engine::Component {
public:
    static void Describe(engine::Type<ItemDraggableVisualEffectsHelper>& type);

    // Drips for `time0` seconds; nothing when the item has no effects manager.
    void PlayDrippingEffect(ItemDraggable& item);
    void StopDrippingEffect(ItemDraggable& item);

    float Time0() const { return time0; }
    void SetTime0(float seconds) { time0 = seconds; }

private:
    // Seconds; -1 drips until stopped.
    float time0 = -1.0f;
};

} // namespace QV::Brel::Core
