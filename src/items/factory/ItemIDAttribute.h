#pragma once

namespace QV::Brel::Core {

/// Which parts of an item id an editor offers for a field.
enum class ItemIDFlags { None = 0, GameID = 1, SceneID = 2, ItemID = 4, All = 7 };

constexpr ItemIDFlags operator|(ItemIDFlags a, ItemIDFlags b) {
    return static_cast<ItemIDFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// Marks an id field for tools: game, scene and item parts by default. It does nothing while the game runs.
class ItemIDAttribute {
public:
    constexpr ItemIDAttribute() = default;
    constexpr explicit ItemIDAttribute(ItemIDFlags flags) : _flags(flags) {}

    // True when any bit of `flag` is set.
    constexpr bool Has(ItemIDFlags flag) const { return (static_cast<int>(_flags) & static_cast<int>(flag)) != 0; }
    constexpr ItemIDFlags Flags() const { return _flags; }

private:
    ItemIDFlags _flags = ItemIDFlags::All;
};

} // namespace QV::Brel::Core
