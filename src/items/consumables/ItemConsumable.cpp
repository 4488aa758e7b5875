#include "items/consumables/ItemConsumable.h"

#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

void ItemConsumable::Describe(engine::Type<ItemConsumable>& type) {
    type.Base<ItemDraggable>()
        .Field("FoodColor", &ItemConsumable::FoodColor)
        .Field("ReturnImmediatelyAfterConsumed", &ItemConsumable::ReturnImmediatelyAfterConsumed)
        .Method("Consume", &ItemConsumable::Consume);
}

bool ItemConsumable::CanConsume(ActionArea&) const {
    return true;
}

void ItemConsumable::ConsumeItem(ItemDraggable& item) {
    auto* food = dynamic_cast<ItemConsumable*>(&item);
    if (food && food->ReturnImmediatelyAfterConsumed) {
        LocalSceneManager::StaticNotifyOrphanItem(item, true);
        return;
    }
    // What the player set out from the edit list and is eaten leaves the scene and its saved rows.
    LocalSceneManager::OrphanAndReturnListPieces(item);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemConsumable)
