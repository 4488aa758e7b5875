/*
 * Keeps a snapshot of the owned pieces and hands it to the recycling list through three callbacks:
 * make a cell, put one away, fill one for an index. Each rebuild fetches the entries anew, binds
 * the callbacks, then sets the count before asking for cells, because filling reads the snapshot
 * by index. Gestures on the icons come back through one handler that the owner passes in.
 */
#include "house_designer/ui/FurnitureScroll.h"

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/graph/GraphEvents.h"
#include "engine/reflect/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "house_designer/ui/FurnitureIcon.h"
#include "house_designer/ui/FurnitureList.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureScroll::Describe(engine::Type<FurnitureScroll>& type) {
    type.Base<engine::Component>()
        .Field("_loopScrollRect", &FurnitureScroll::_loopScrollRect)
        .Field("item", &FurnitureScroll::_item);
}

engine::RecyclingList* FurnitureScroll::List() const {
    return _loopScrollRect.Get();
}

engine::ScrollRect* FurnitureScroll::Scroll() const {
    engine::RecyclingList* list = _loopScrollRect.Get();
    return list ? list->GetComponent<engine::ScrollRect>().Get() : nullptr;
}

engine::Entity& FurnitureScroll::GetObject(engine::RectTransform& content) {
    return engine::Instantiate(*_item, &content.GetEntity());
}

void FurnitureScroll::ReturnObject(engine::Entity& cell) {
    engine::GraphEvents::Raise(engine::Ref<engine::Entity>(&cell), ScrollCellReturn);
}

void FurnitureScroll::ProvideData(engine::Entity& cell, int index) {
    if (index < 0 || index >= static_cast<int>(_data.size())) return;
    const FurnitureListEntry& entry = _data[index];
    FurnitureIcon* icon = cell.GetComponentInChildren<FurnitureIcon>(true).Get();
    if (!icon) return;
    // A recycled cell may still carry the icon of the piece it showed before, so a used-up piece
    // hides the icon instead of leaving it; the activation further down undoes this when the cell
    // is filled again.
    if (entry.Inventory.AvailableCount <= 0) {
        icon->GetEntity().SetActive(false);
        return;
    }
    // Named for the piece, so that a script or a tester can point at its card.
    cell.SetName(entry.Reference.GetFurnitureName() + "Card");
    icon->GetEntity().SetActive(true);
    // The callback holds a checked reference instead of a bare pointer, so a gesture that arrives
    // after this component is gone is dropped. The handler is looked up at that moment, which is
    // why Init may set it after the cells are filled.
    icon->Config(entry.Reference.ResourcePath, engine::Ref<engine::ScrollRect>(Scroll()),
                 [self = engine::Ref<FurnitureScroll>(this)](const TriggerAction& action) {
                     if (self) self->Trigger(action);
                 });
}

void FurnitureScroll::Bind() {
    engine::RecyclingList& list = *_loopScrollRect;
    list.MakeCell = [this](engine::RectTransform& content) -> engine::Entity& { return GetObject(content); };
    list.OnCellReturned = [this](engine::Entity& cell) { ReturnObject(cell); };
    list.BindCell = [this](engine::Entity& cell, int index) { ProvideData(cell, index); };
}

void FurnitureScroll::Init(TriggerHandler handler) {
    _data = FurnitureList::GetFurnitureListData();
    Bind();
    engine::RecyclingList& list = *_loopScrollRect;
    list.SetCount(static_cast<int>(_data.size()));
    list.RefillFrom(0);
    OnTriggered = std::move(handler);
}

void FurnitureScroll::ChangeCategory() {
    _data = FurnitureList::GetFurnitureListData();
    Bind();
    engine::RecyclingList& list = *_loopScrollRect;
    list.SetCount(static_cast<int>(_data.size()));
    list.RefillFrom(0);
}

void FurnitureScroll::UpdateData() {
    _data = FurnitureList::GetFurnitureListData();
    // A count may change before edit mode first opens, and the list must not make cells it cannot fill.
    Bind();
    engine::RecyclingList& list = *_loopScrollRect;
    list.SetCount(static_cast<int>(_data.size()));
    list.RefreshCells();
}

void FurnitureScroll::Trigger(const TriggerAction& action) {
    // Calling a copy keeps the running function alive even if it replaces OnTriggered itself; with
    // no handler set, nothing happens.
    if (TriggerHandler handler = OnTriggered) handler(action);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureScroll)
