#include "items/consumables/ItemConsumable.h"

#include <vector>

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
    const bool returnImmediately = food && food->ReturnImmediatelyAfterConsumed;
    // What the player set out from the edit list and is eaten, with whatever it holds, leaves the scene and its
    // saved rows: it goes back to the list at once, as the next start would offer it, rather than stay owned yet
    // neither in the room nor on the list. Read before the orphaning cuts the items loose.
    std::vector<engine::Ref<ItemDraggable>> fromList;
    if (!returnImmediately) {
        item.GetAttachedObjects<ItemDraggable>(fromList, true);
        std::erase_if(fromList,
                      [](const engine::Ref<ItemDraggable>& eaten) { return !eaten || !eaten->NSSUserSpawned(); });
    }
    LocalSceneManager::StaticNotifyOrphanItem(item, returnImmediately);
    for (const engine::Ref<ItemDraggable>& eaten : fromList)
        if (eaten) LocalSceneManager::ReturnToInventory(*eaten);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemConsumable)
