#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "items/areas/ActionArea.h"
#include "items/draggable/ItemDraggableSize.h"

namespace QV::Brel::Core {

/// Takes over the accept test of the area on its object: from the moment it is made, the filter alone decides which
/// items the area takes (by size and by the area's active state).
class ActionAreaItemDraggableFilter : public engine::Component {
public:
    static void Describe(engine::Type<ActionAreaItemDraggableFilter>& type);

    static constexpr std::string_view ClassName = "ActionAreaItemDraggableFilter";

    virtual bool IsAccept(ItemDraggable& itemDraggable, bool ignoreActiveStatus);

    bool IsFilteringBySize() const;
    bool IsItemSizeAccepted(ItemDraggableSize itemSize) const;
    // True when the area's state lets the item through.
    bool IsFilteredByActiveStatus(bool ignoreActiveStatus) const;

    // Editor-set.
    AcceptedItemFilterType _acceptedItemFilterType = AcceptedItemFilterType::None;
    ItemDraggableSize _acceptedItemSizes{};
    // The area on the same object, found when the component is made.
    engine::Ref<Core::ActionArea> ActionArea;

protected:
    void OnMade() override;
};

} // namespace QV::Brel::Core
