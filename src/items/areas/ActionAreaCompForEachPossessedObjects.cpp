/*
 * Forwards requests to the ActionAreaAttachExtensions helpers for the attach area on the same
 * object, passing _useTween along. The area is looked up on each call, and without one the calls
 * do nothing.
 */
#include "items/areas/ActionAreaCompForEachPossessedObjects.h"

#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core {

void ActionAreaCompForEachPossessedObjects::Describe(engine::Type<ActionAreaCompForEachPossessedObjects>& type) {
    type.Field("_useTween", &ActionAreaCompForEachPossessedObjects::_useTween);
}

ActionAreaAttach* ActionAreaCompForEachPossessedObjects::Area() const {
    return GetComponent<ActionAreaAttach>().Get();
}

int ActionAreaCompForEachPossessedObjects::InterruptActionAndAttachTo(ActionArea* other) {
    ActionAreaAttach* area = Area();
    // Zero covers a lacking source or destination; nothing is taken out then.
    if (!area || !other) return 0;
    return ActionAreaAttachExtensions::InterruptActionAndAttachTo(*area, *other, _useTween);
}

void ActionAreaCompForEachPossessedObjects::InterruptActionAndTryAttachTo(engine::Transform* otherPlace) {
    if (!otherPlace) return;
    // Only x and y go on to the overload below; the transform's depth is dropped.
    const engine::Vector3 at = otherPlace->Position();
    InterruptActionAndTryAttachTo(engine::Vector2{at.x, at.y});
}

void ActionAreaCompForEachPossessedObjects::InterruptActionAndTryAttachTo(engine::Vector2 position) {
    if (ActionAreaAttach* area = Area())
        ActionAreaAttachExtensions::InterruptActionAndTryAttachTo(*area, position, _useTween, nullptr);
}

void ActionAreaCompForEachPossessedObjects::InterruptActionAndTryAttachTo(
    engine::Vector2 position, const std::vector<engine::Ref<ActionArea>>& ignoredAreas) {
    // The list goes on by address, where the overload above sends null for no ignored areas.
    if (ActionAreaAttach* area = Area())
        ActionAreaAttachExtensions::InterruptActionAndTryAttachTo(*area, position, _useTween, &ignoredAreas);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ActionAreaCompForEachPossessedObjects)
