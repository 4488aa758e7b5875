#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "farm/records/InventoryData.h"
#include "house_designer/catalogue/FurnitureReference.h"
#include "house_designer/ui/TriggerAction.h"

namespace engine {
class RecyclingList;
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine

namespace QV::Brel::Kivo::HouseDesigner {

using InventoryRow = MyGame::Farm::Data::InventoryData;

/// A listed piece: its catalogue row and the player's row of the same id.
struct FurnitureListEntry {
    FurnitureReference Reference;
    InventoryRow Inventory;
};

/// Feeds the recycling list of owned furniture: makes its cells and fills each with an entry. The list keeps the
/// cells that scroll out and reuses them, so at most the visible cells and a few spare ones exist.
class FurnitureScroll : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureScroll>& type);

    using TriggerHandler = std::function<void(const TriggerAction&)>;

    static constexpr std::string_view ScrollCellReturn = "ScrollCellReturn";

    // The cell source and data source of the list.
    engine::Entity& GetObject(engine::RectTransform& content);
    // Tells the cell's graphs it was put away.
    void ReturnObject(engine::Entity& cell);
    void ProvideData(engine::Entity& cell, int index);

    // Builds the entries and shows them from the first; the handler replaces any earlier one.
    void Init(TriggerHandler handler);
    // Rebuilds the entries and jumps back to the first.
    void ChangeCategory();
    // Rebuilds the entries and refreshes the cells where they are.
    void UpdateData();

    const std::vector<FurnitureListEntry>& Data() const { return _data; }
    engine::RecyclingList* List() const;
    engine::ScrollRect* Scroll() const;

    TriggerHandler OnTriggered;

private:
    void Bind();
    void Trigger(const TriggerAction& action);

    engine::Ref<engine::RecyclingList> _loopScrollRect;
    // Inactive cell entity that new cells copy.
    engine::Ref<engine::Entity> _item;
    std::vector<FurnitureListEntry> _data;
};

} // namespace QV::Brel::Kivo::HouseDesigner
