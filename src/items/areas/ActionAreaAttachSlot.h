#pragma once

#include <string_view>

#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core {

/// An attach area that holds exactly one item, with its origin on a fixed attach point and, when asked, the attach
/// point's rotation. Swap slots, character slots and hang slots build on it.
class ActionAreaAttachSlot : public ActionAreaAttach {
public:
    static void Describe(engine::Type<ActionAreaAttachSlot>& type);

    static constexpr std::string_view ClassName = "ActionAreaAttachSlot";

    using ActionArea::Initialize;
    void Initialize() override;
    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    engine::Vector3 GetItemTargetLocalRotation(ItemDraggable& item) override;
    void StartPositionItemSequence(ItemDraggable& item, engine::Vector3 targetPosition) override;
    void OnItemPositioned(ItemDraggable& item) override;
    bool IsAreaFull() override;

    virtual int MaxItems() const { return 1; }
    // The slot holds at least one object.
    virtual bool IsSlotTaken();

    engine::Transform& AttachPoint();

    // Editor-set; the slot's own transform when empty.
    engine::Ref<engine::Transform> SlotAttachPoint;
    bool AllowWrappedItem = true;
    bool _overrideItemRotation = false;
};

} // namespace QV::Brel::Core
