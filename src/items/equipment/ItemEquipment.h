#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "characters/look/AvatarEnums.h"
#include "engine/math/Rect.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/draggable/ItemDraggable.h"
#include "items/hanging/IHangable.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Core {

/// A thing a character can wear (a top, shoes, a scarf, a bag). It keeps only the name of its look and draws itself
/// from the look database, so one template shows any piece of its kind; clothes unfold while dragged or hung.
class ItemEquipment : public ItemDraggable, public JX::FromBrel::Utils::ICommandExecutor, public IHangable {
public:
    static void Describe(engine::Type<ItemEquipment>& type);

    static constexpr std::string_view ClassName = "ItemEquipment";
    static constexpr const char* EquipmentNameKey = "EquipmentName";

    enum class ItemStatus { Placed = 0, Dragging = 1, Hanging = 2 };

    ItemStatus Status() const { return _status; }
    void SetStatus(ItemStatus status) { _status = status; }

    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;
    void SetHanging() override;
    virtual Avatar::AvatarVisualDefinitionType VisualDefinitionType() const = 0;
    virtual const std::string& EquipmentName() const = 0;
    // Stores the name and redraws.
    virtual void SetEquipmentName(const std::string& name) = 0;
    // World box of the renderers of the current look.
    virtual engine::Bounds Bounds() const = 0;
    virtual void UpdateVisual() = 0;

    void Initialize() override;
    // The name under the equipment key of a saved extension; "" when absent.
    static std::string SaveDataExt_GetEquipmentName(const std::shared_ptr<SaveDataExt>& saveDataExt);
    // The union of the present renderers' boxes; a zero box at the item when none is present.
    engine::Bounds GetRendererBounds(std::span<const engine::Ref<engine::VectorSpriteRenderer>> renderers) const;

    engine::Ref<engine::Transform> HangingPivot() const { return _hangingPivot; }

protected:
    virtual void SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container);
    virtual void SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container);

    engine::Ref<engine::Transform> _hangingPivot;

private:
    void HandleDragStart(ItemDraggable& item);
    void HandleDragEnd(ItemDraggable& item);
    // Reaches the kind's handler through the virtual table.
    void WillSave(KeyValueSaveDataExtContainer& container) { SaveDataExt_WillSave(container); }
    void OnLoaded(KeyValueSaveDataExtContainer& container) { SaveDataExt_OnLoaded(container); }

    ItemStatus _status = ItemStatus::Placed;
    bool _initialized = false;
};

} // namespace QV::Brel::Core
