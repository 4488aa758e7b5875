/*
 * Keeps cells bound only for the items that overlap the viewport. Measure builds a table of item
 * starts, and Refresh searches it with the scroll offset to find the visible index range, returns
 * cells outside it to a free list and fills the gaps from there or from the cell source. Cells
 * that stay in range are placed again but not bound again, so changed data needs RefreshCells,
 * SetCount or RefillFrom.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingList::Describe(Type<RecyclingList>& type) {
    type.Base<Component>()
        .Requires<ScrollRect>()
        .Order(100)
        .Field("vertical", &RecyclingList::_vertical)
        .Field("itemSize", &RecyclingList::_itemSize)
        .Field("spacing", &RecyclingList::_spacing)
        .Field("paddingStart", &RecyclingList::_paddingStart)
        .Field("paddingEnd", &RecyclingList::_paddingEnd)
        .Field("cellTemplate", &RecyclingList::_cellTemplate)
        .Method("SetCount", &RecyclingList::SetCount)
        .Method("RefillFrom", &RecyclingList::RefillFrom);
}

ScrollRect& RecyclingList::Scroll() const {
    return *GetComponent<ScrollRect>();
}

RectTransform& RecyclingList::Content() const {
    return *Scroll().Content();
}

void RecyclingList::SetCount(int count) {
    _count = std::max(0, count);
    // The count may be unchanged while the sizes differ, so the table is rebuilt in any case.
    _measured = false;
    for (auto it = _visible.begin(); it != _visible.end();) {
        int index = it->first;
        // Return erases the entry, so the iterator has to move on first.
        ++it;
        if (index >= _count) Return(index);
    }
    Refresh();
    // Refresh binds only cells that newly came into range; this also rebinds those that kept their
    // index.
    RefreshCells();
}

void RecyclingList::RefreshCells() {
    if (!BindCell) return;
    // Iterates over a copy, so a BindCell that changes the visible set does not invalidate the
    // loop.
    for (const auto& [index, cell] : std::map<int, Ref<Entity>>(_visible))
        if (cell) BindCell(*cell, index);
}

void RecyclingList::RefillFrom(int index) {
    Measure();
    index = std::clamp(index, 0, std::max(0, _count - 1));
    // The start padding stays in view above the item: with padding 10 and items of 100, index 3
    // starts at 310 and the offset is 300.
    float offset = _count > 0 ? Start(index) - _paddingStart : 0.0f;
    RectTransform& content = Content();
    Vector2 position = content.AnchoredPosition();
    if (_vertical)
        position.y = offset;
    else
        position.x = -offset;
    content.SetAnchoredPosition(position);
    Scroll().StopMovement();
    // Emptying the visible set makes Refresh bind every cell it shows.
    while (!_visible.empty())
        Return(_visible.begin()->first);
    Refresh();
}

void RecyclingList::Measure() {
    if (_measured && static_cast<int>(_starts.size()) == _count + 1) return;
    _starts.assign(1, _paddingStart);
    for (int i = 0; i < _count; ++i) {
        float size = ItemSize ? std::max(0.0f, ItemSize(i)) : _itemSize;
        // The table has one entry more than there are items, and no spacing follows the last.
        // Three items of 100 with spacing 10 and padding 5 give 5, 115, 225, 325; SizeOf takes the
        // spacing off again.
        _starts.push_back(_starts.back() + size + (i + 1 < _count ? _spacing : 0.0f));
    }
    _measured = true;
}

void RecyclingList::Place(Entity& cell, int index) {
    auto& rect = dynamic_cast<RectTransform&>(cell.GetTransform());
    float start = Start(index), size = SizeOf(index);
    if (_vertical) {
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({0.0f, size});
        // Cells hang from the top edge and y points up, so a start of 220 becomes -220.
        rect.SetAnchoredPosition({0.0f, -start});
    } else {
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.0f, 0.5f});
        rect.SetSizeDelta({size, 0.0f});
        rect.SetAnchoredPosition({start, 0.0f});
    }
}

void RecyclingList::Return(int index) {
    auto found = _visible.find(index);
    if (found == _visible.end()) return;
    Ref<Entity> cell = found->second;
    _visible.erase(found);
    // A cell destroyed elsewhere is just forgotten; it never reaches the free list.
    if (!cell) return;
    cell->SetActive(false);
    _free.push_back(cell);
    if (OnCellReturned) OnCellReturned(*cell);
}

void RecyclingList::Refresh() {
    if (!Scroll().Content()) return;
    Measure();
    RectTransform& content = Content();
    float total = _starts.back() + _paddingEnd;
    // The content hangs from the start edge and is as long as the list.
    if (_vertical) {
        content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        content.SetSizeDelta({0.0f, total});
    } else {
        content.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        content.SetPivot({0.0f, 0.5f});
        content.SetSizeDelta({total, 0.0f});
    }
    Vector2 viewSize = Scroll().Viewport().GetRect().Size();
    // Horizontal content moves left as the list scrolls on, so its x is negated to give a growing
    // offset.
    float scroll = _vertical ? content.AnchoredPosition().y : -content.AnchoredPosition().x;
    float view = _vertical ? viewSize.y : viewSize.x;

    // This empty range stands when there are no items: every visible cell is returned and none is
    // made.
    int first = 0, last = -1;
    if (_count > 0) {
        // First item whose end lies past the top of the view, last whose start lies before its bottom.
        auto ends = std::upper_bound(_starts.begin() + 1, _starts.end(), scroll);
        // With ten items of 100, no spacing or padding, a view of 250 and a scroll of 150, the
        // first start past 150 after item 0 is 200, which gives index 1. The first start at or
        // beyond 400 belongs to item 4, so the last index is 3.
        first = std::clamp(static_cast<int>(ends - _starts.begin()) - 1, 0, _count - 1);
        auto starts = std::lower_bound(_starts.begin(), _starts.end() - 1, scroll + view);
        last = std::clamp(static_cast<int>(starts - _starts.begin()) - 1, first, _count - 1);
    }
    for (auto it = _visible.begin(); it != _visible.end();) {
        int index = it->first;
        ++it;
        if (index < first || index > last) Return(index);
    }
    for (int index = first; index <= last; ++index) {
        // An entry whose cell was destroyed falls through and gets a new cell under the same
        // index.
        if (auto found = _visible.find(index); found != _visible.end() && found->second) {
            Place(*found->second, index);
            continue;
        }
        Entity* cell = nullptr;
        // Free cells may have been destroyed while put away, so dead references are dropped until
        // a live one turns up.
        while (!_free.empty() && !cell) {
            cell = _free.back().Get();
            _free.pop_back();
        }
        if (!cell) {
            if (MakeCell)
                cell = &MakeCell(content);
            else if (Entity* original = _cellTemplate.Get())
                cell = &Instantiate(*original, &content.GetEntity());
            else
                throw std::logic_error(fmt::format("{} has no cell source", GetEntity().Path()));
        }
        _visible[index] = Ref<Entity>(cell);
        // The cell gets its place before it is activated, so it does not become active at the
        // position of its former index.
        Place(*cell, index);
        cell->SetActive(true);
        if (BindCell) BindCell(*cell, index);
    }
}

void RecyclingList::OnLateUpdate() {
    Refresh();
}

} // namespace engine

ENGINE_REGISTER(engine::RecyclingList)
