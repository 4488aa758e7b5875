#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"
#include "items/frontplan/IDraggableSortingProxy.h"

namespace QV::Brel::Core {

class ItemDraggable;

/// The scene's front plane: lifts every dragged item onto the front layer under its own transform, in the order the
/// drags started, and renumbers the rest when one is let go.
class ItemDraggableFrontPlan
    : public JX::FromBrel::Utils::SingleBehaviour<ItemDraggableFrontPlan,
                                                  JX::FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<ItemDraggableFrontPlan>& type);

    static constexpr const char* ClassName = "ItemDraggableFrontPlan";

    engine::Event<IDraggableSortingProxy&> OnItemDragging;
    // After the item got its front sorting and its new parent.
    engine::Event<IDraggableSortingProxy&> OnItemDragStart;
    // After the item left the list and the others were renumbered.
    engine::Event<IDraggableSortingProxy&> OnItemDragEnd;

    engine::Transform* FrontPlanTransform() const { return frontPlanTransform.Get(); }
    void SetFrontPlanTransform(engine::Ref<engine::Transform> transform) { frontPlanTransform = std::move(transform); }

    void RegisterItemDraggable(ItemDraggable& item);
    void UnregisterItemDraggable(ItemDraggable& item);
    // Ends every drag in progress; each one leaves the list through its own drag end.
    void ReleaseAllDraggedItemDraggables();

    // The things being dragged, in the order their drags started; an entry may have died since.
    const std::vector<engine::Ref<IDraggableSortingProxy>>& ItemDraggablesInUse() const { return _itemDraggablesInUse; }

    // The handlers of the items' drag events.
    void HandleDragStart(IDraggableSortingProxy& item);
    void HandleDragging(IDraggableSortingProxy& item);
    void HandleDragEnd(IDraggableSortingProxy& item);

    engine::Ref<engine::Transform> frontPlanTransform;

private:
    void OnItemDragStartHandler(ItemDraggable& item);
    void OnItemDraggingHandler(ItemDraggable& item);
    void OnItemDragEndHandler(ItemDraggable& item);

    std::vector<engine::Ref<IDraggableSortingProxy>> _itemDraggablesInUse;
};

} // namespace QV::Brel::Core
