/*
 * Decides which owned pieces are listed and in what order, and turns a gesture on an icon into a
 * spawn request. GetFurnitureListData joins the catalogue with the inventory for one category.
 * Init gives the scroll a callback that leads to OnTriggered, which finds the catalogue row and
 * raises OnFurnitureSpawnRequested. While the component is enabled, count messages refresh the
 * scroll.
 */
#include "house_designer/ui/FurnitureList.h"

#include <algorithm>

#include "engine/reflect/Type.h"
#include "farm/inventory/InventoryManager.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/ui/HouseDesignerUI.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace QV::Brel::Kivo::HouseDesigner {

using JX::Shell::UIMessageCenter;
using QV::Brel::Core::GameLogger;

void FurnitureList::Describe(engine::Type<FurnitureList>& type) {
    type.Base<engine::Component>().Field("_furnitureScroll", &FurnitureList::_furnitureScroll);
}

std::vector<FurnitureListEntry> FurnitureList::GetFurnitureListData() {
    // Rows are copied and null ones dropped, so the overload below works on plain values and needs
    // no manager.
    std::vector<InventoryRow> rows;
    for (const InventoryRow* row : MyGame::Inventory::InventoryManager::GetFurnitureInventories())
        if (row) rows.push_back(*row);
    return GetFurnitureListData(HouseDesignerDatabase::Instance().AllFurniture(), rows,
                                HouseDesignerUI::CurrentCategory);
}

std::vector<FurnitureListEntry> FurnitureList::GetFurnitureListData(const std::vector<FurnitureReference>& catalogue,
                                                                    const std::vector<InventoryRow>& inventory,
                                                                    const std::string& category) {
    const bool selectAll = category == HouseDesignerDatabase::SelectAll;
    std::vector<FurnitureListEntry> entries;
    for (const FurnitureReference& reference : catalogue) {
        if (!selectAll && reference.Category != category) continue;
        // Inventory and catalogue meet where the row's ID equals the ResourcePath. A piece with no
        // free copies left is not listed at all.
        auto available = std::find_if(inventory.begin(), inventory.end(), [&](const InventoryRow& row) {
            return row.AvailableCount > 0 && row.ID == reference.ResourcePath;
        });
        if (available != inventory.end()) entries.push_back({reference, *available});
    }
    // New pieces lead, the latest acquired first. The others follow by latest removal from the
    // home under select-all, or by ascending Order within a category. For example, new pieces
    // acquired at 50 and 80 and old ones with Order 2 and 1 come out as 80, 50, Order 1, Order 2.
    // Being stable, the sort leaves ties in catalogue order.
    std::stable_sort(entries.begin(), entries.end(), [selectAll](const auto& a, const auto& b) {
        if (a.Inventory.IsNew != b.Inventory.IsNew) return a.Inventory.IsNew;
        if (a.Inventory.IsNew) return a.Inventory.LastGetTime > b.Inventory.LastGetTime;
        if (selectAll) return a.Inventory.LastRemoveFromHomeTime > b.Inventory.LastRemoveFromHomeTime;
        return a.Reference.Order < b.Reference.Order;
    });
    return entries;
}

void FurnitureList::Init() {
    if (FurnitureScroll* scroll = _furnitureScroll.Get())
        scroll->Init([self = engine::Ref<FurnitureList>(this)](const TriggerAction& action) {
            if (self) self->OnTriggered(action);
        });
}

void FurnitureList::ChangeCategory() {
    if (FurnitureScroll* scroll = _furnitureScroll.Get()) scroll->ChangeCategory();
}

void FurnitureList::OnEnable() {
    UIMessageCenter::Instance().AddReceiver(UIMessageCenter::UpdateUIFurnitureCount, this,
                                            &FurnitureList::OnFurnitureCountChanged);
}

void FurnitureList::OnDisable() {
    // Names the same message, receiver and method as OnEnable, so that the two calls pair up.
    UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::UpdateUIFurnitureCount, this,
                                               &FurnitureList::OnFurnitureCountChanged);
}

void FurnitureList::OnFurnitureCountChanged(std::string) {
    // A message that arrives during loading is dropped, not kept for later.
    if (QV::Brel::Core::LocalSceneManager::NSSIsLoading()) return;
    if (FurnitureScroll* scroll = _furnitureScroll.Get()) scroll->UpdateData();
}

void FurnitureList::OnTriggered(const TriggerAction& action) {
    // The action carries just an ID, so the row is looked up here; without one the gesture is
    // logged and no request goes out.
    const FurnitureReference* reference = HouseDesignerDatabase::Instance().GetRef(action.FurnitureID);
    if (!reference) {
        GameLogger::LogError(ClassName, "no catalogue row " + action.FurnitureID, this);
        return;
    }
    // Starts as a screen-centre request, which is what a tap keeps.
    FurnitureSpawnRequest request{*reference, SpawnRequestType::ScreenCenter, action.Touch};
    // A pull-out whose finger has no record left has nothing to follow: it lands as a tap would.
    if (action.TriggerType == ActionTrigger::Dragging && action.Touch) request.RequestType = SpawnRequestType::Dragging;
    OnFurnitureSpawnRequested.Raise(request);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureList)
