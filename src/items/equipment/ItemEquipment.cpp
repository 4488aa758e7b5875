/*
 * Ties a wearable item's status and saved look name to its picture, and leaves the drawing to the
 * derived kind. Initialize hooks up saving and, in play, the drag events. Drag start, drag end and
 * hanging set the status first and then call UpdateVisual, so that the redraw can read the new
 * status.
 */
#include "items/equipment/ItemEquipment.h"

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "framework/commands/ICommand.h"

namespace QV::Brel::Core {

void ItemEquipment::Describe(engine::Type<ItemEquipment>& type) {
    type.Base<ItemDraggable>().Field("_hangingPivot", &ItemEquipment::_hangingPivot);
}

void ItemEquipment::Initialize() {
    // The base part runs at each call, unlike the steps below the guard.
    ItemDraggable::Initialize();
    // Initialisation runs again at each load: the handlers go on once.
    if (_initialized) return;
    _initialized = true;
    KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &ItemEquipment::WillSave, &ItemEquipment::OnLoaded);
    // Templates carry no pictures: a new item draws the look it names.
    UpdateVisual();
    if (!engine::Application::IsPlaying()) return;
    OnItemDragStart.Add(this, &ItemEquipment::HandleDragStart);
    OnItemDragEnd.Add(this, &ItemEquipment::HandleDragEnd);
}

void ItemEquipment::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

void ItemEquipment::SetHanging() {
    _status = ItemStatus::Hanging;
    UpdateVisual();
}

void ItemEquipment::HandleDragStart(ItemDraggable&) {
    _status = ItemStatus::Dragging;
    UpdateVisual();
}

void ItemEquipment::HandleDragEnd(ItemDraggable&) {
    // Each drag end sets Placed, so SetHanging has to come after this event for the hung look to
    // stay.
    _status = ItemStatus::Placed;
    UpdateVisual();
}

void ItemEquipment::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    container.AddOrUpdate(EquipmentNameKey, EquipmentName());
}

void ItemEquipment::SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) {
    // A save without the key gives an empty name, which still goes through the setter and replaces
    // the current one.
    SetEquipmentName(container.GetValue<std::string>(EquipmentNameKey, ""));
}

std::string ItemEquipment::SaveDataExt_GetEquipmentName(const std::shared_ptr<SaveDataExt>& saveDataExt) {
    std::string name;
    if (!KeyValueSaveDataExtContainer::TryGetValue(saveDataExt, EquipmentNameKey, name)) return "";
    return name;
}

engine::Bounds
ItemEquipment::GetRendererBounds(std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers) const {
    // Empty until the first present renderer: starting from a zero box would stretch the union to
    // the world origin.
    std::optional<engine::Bounds> bounds;
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        engine::Bounds rendererBounds = renderer->WorldBounds();
        if (bounds)
            bounds->Encapsulate(rendererBounds);
        else
            bounds = rendererBounds;
    }
    return bounds.value_or(engine::Bounds{GetTransform().Position(), engine::Vector3{0.0f, 0.0f, 0.0f}});
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemEquipment)
