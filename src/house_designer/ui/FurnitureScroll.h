#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "farm/records/InventoryData.h"
#include "house_designer/catalogue/FurnitureReference.h"
#include "house_designer/ui/FurnitureSpawnRequest.h"

namespace engine {
class RecyclingList;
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

/// Feeds the recycling list of owned furniture: lends it cells from a pool of its own and fills each with an entry.
class FurnitureScroll : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureScroll>& type);

    using TriggerHandler = std::function<void(const TriggerAction&)>;

    // The cell source and data source of the list.
    engine::Entity& GetObject(int index);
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
    std::vector<engine::Ref<engine::Transform>> _pool;
    std::vector<FurnitureListEntry> _data;
};

} // namespace QV::Brel::Kivo::HouseDesigner
