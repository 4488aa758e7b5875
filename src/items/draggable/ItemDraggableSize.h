#pragma once

#include <array>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// How big an item is; an item has exactly one of these, an area accepts any set of them.
enum class ItemDraggableSize : int { None = 0, Animal = 1, ItemSmall = 2, ItemBig = 4, ItemHuge = 8 };

constexpr auto Describe(ItemDraggableSize) {
    using engine::EnumName;
    using S = ItemDraggableSize;
    return std::array{EnumName<S>{S::None, "None"}, EnumName<S>{S::Animal, "Animal"},
                      EnumName<S>{S::ItemSmall, "ItemSmall"}, EnumName<S>{S::ItemBig, "ItemBig"},
                      EnumName<S>{S::ItemHuge, "ItemHuge"}};
}

constexpr ItemDraggableSize operator|(ItemDraggableSize a, ItemDraggableSize b) {
    return static_cast<ItemDraggableSize>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ItemDraggableSize operator&(ItemDraggableSize a, ItemDraggableSize b) {
    return static_cast<ItemDraggableSize>(static_cast<int>(a) & static_cast<int>(b));
}
// Whether any flag of `wanted` is in `set`.
constexpr bool HasAnyFlag(ItemDraggableSize set, ItemDraggableSize wanted) {
    return (set & wanted) != ItemDraggableSize::None;
}

} // namespace QV::Brel::Core
