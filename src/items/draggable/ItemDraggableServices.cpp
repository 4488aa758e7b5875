/*
 * Holds the one shared set of service callbacks, created on first use.
 */
#include "items/draggable/ItemDraggableServices.h"

namespace QV::Brel::Core {

ItemDraggableServices& ItemDraggableServices::Current() {
    static ItemDraggableServices services;
    return services;
}

} // namespace QV::Brel::Core
