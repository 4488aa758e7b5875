#pragma once

#include "items/draggable/ItemDraggable.h"
#include "items/hanging/IHangable.h"

namespace QV::Brel::Core {

/// A plain thing that hangs (a towel, a wreath); hanging changes nothing about it.
class ItemHangable : public ItemDraggable, public IHangable {
public:
    static void Describe(engine::Type<ItemHangable>& type);
    static constexpr std::string_view ClassName = "ItemHangable";

    engine::Vector3 GetHangAnchorPosition() const;
    void SetHanging() override {}

    engine::Ref<engine::Transform> hangPosition;
};

} // namespace QV::Brel::Core
