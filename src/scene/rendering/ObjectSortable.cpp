/*
 * Passes sorting calls on to a `SortedRendererController`, and brings that controller and a list
 * of further initialisers to life. `Initialize` logs an error and carries on when no controller is
 * assigned, but the sorting methods need one to be set before they are called.
 */
#include "scene/rendering/ObjectSortable.h"

#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

void ObjectSortable::Describe(engine::Type<ObjectSortable>& type) {
    type.Field("sortedRendererController", &ObjectSortable::sortedRendererController);
    type.Field("objectInitializers", &ObjectSortable::objectInitializers);
}

void ObjectSortable::Initialize() {
    if (sortedRendererController)
        sortedRendererController->Initialize();
    else
        GameLogger::LogError("ObjectSortable", "No sortedRendererController assigned on " + GetEntity().Name(), this);
    // Runs even when the controller is missing, and empty entries in the list are skipped.
    for (const engine::Ref<ObjectInitializer>& initializer : objectInitializers)
        if (initializer) initializer->Initialize();
}

void ObjectSortable::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    sortedRendererController->SetSortingLayerAndRelativeSortingOrder(sortingLayerValue, sortingOrder);
}

int ObjectSortable::GetSortingLayerValue() {
    return sortedRendererController->GetBottomSortingLayerValue();
}

int ObjectSortable::GetOrderInLayer() {
    return sortedRendererController->GetBottomOrderInLayer();
}

// This is the distance between the lowest and highest orders, not a count: a bottom of 140 and a
// top of 210 give 70, and a lone order gives 0.
int ObjectSortable::GetSortingOrderHeightInLayer() {
    return sortedRendererController->GetTopOrderInLayer() - sortedRendererController->GetBottomOrderInLayer();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ObjectSortable)
