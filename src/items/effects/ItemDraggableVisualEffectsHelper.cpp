/*
 * Passes start and stop calls, exposed to the engine by method name, on to the effects manager of
 * the given item. An item without a manager is passed over, so callers need not check first.
 */
#include "items/effects/ItemDraggableVisualEffectsHelper.h"

#include "items/draggable/ItemDraggable.h"
#include "items/effects/ItemDraggableVisualEffects.h"

namespace QV::Brel::Core {

void ItemDraggableVisualEffectsHelper::Describe(engine::Type<ItemDraggableVisualEffectsHelper>& type) {
    type.Field("time0", &ItemDraggableVisualEffectsHelper::time0)
        .Method("PlayDrippingEffect", &ItemDraggableVisualEffectsHelper::PlayDrippingEffect)
        .Method("StopDrippingEffect", &ItemDraggableVisualEffectsHelper::StopDrippingEffect);
}

void ItemDraggableVisualEffectsHelper::PlayDrippingEffect(ItemDraggable& item) {
    // The field is read at each call, so a changed time0 counts from the next start on.
    if (ItemDraggableVisualEffects* effects = item.EffectManager()) effects->StartDrippingEffect(time0);
}

void ItemDraggableVisualEffectsHelper::StopDrippingEffect(ItemDraggable& item) {
    if (ItemDraggableVisualEffects* effects = item.EffectManager()) effects->StopDrippingEffect();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemDraggableVisualEffectsHelper)
