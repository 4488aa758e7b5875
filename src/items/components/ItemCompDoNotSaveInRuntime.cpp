/*
 * Clears the saving mark of the ItemDraggable on the same entity once the component is made, but
 * only in a running player; in the editor, play mode included, nothing changes.
 */
#include "items/components/ItemCompDoNotSaveInRuntime.h"

#include "engine/core/Runtime.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

void ItemCompDoNotSaveInRuntime::Describe(engine::Type<ItemCompDoNotSaveInRuntime>&) {}

void ItemCompDoNotSaveInRuntime::OnMade() {
    if (!engine::Application::IsPlaying() || engine::Application::IsEditor()) return;
    if (auto item = GetComponent<ItemDraggable>()) item->SetMarkedForSaving(false);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemCompDoNotSaveInRuntime)
