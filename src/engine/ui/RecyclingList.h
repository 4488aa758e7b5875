#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;
class ScrollRect;

/// A long list in a scroll view that keeps only the cells in sight: cells that scroll out are put away and reused
/// for the indices that scroll in, each bound again to its index. Items have one size or a size each.
class RecyclingList : public Component {
public:
    static void Describe(Type<RecyclingList>& type);

    // The cell source: makes a new cell under the content when none is free; unset, the cell template is copied.
    // Returned cells are deactivated and kept; `OnCellReturned` hears of each.
    std::function<Entity&(RectTransform& content)> MakeCell;
    std::function<void(Entity& cell)> OnCellReturned;
    // The data source: fills a cell for an index.
    std::function<void(Entity& cell, int index)> BindCell;
    // Sizes along the list for lists whose items differ; unset, every item has the fixed size.
    std::function<float(int index)> ItemSize;

    int Count() const { return _count; }
    // Changes the number of items; the visible cells are refreshed in place and the scroll position stays.
    void SetCount(int count);
    // Binds every visible cell again, e.g. after their data changed.
    void RefreshCells();
    // Scrolls so that the item comes first, and binds the cells anew.
    void RefillFrom(int index);
    // Brings the cells in line with the scroll position now; the list does this every late update.
    void Refresh();

    // Cells bound to an index now, by index.
    const std::map<int, Ref<Entity>>& VisibleCells() const { return _visible; }
    // Every cell ever made: visible and put away.
    int CellCount() const { return static_cast<int>(_visible.size() + _free.size()); }
    void SetFixedItemSize(float size) { _itemSize = size; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // An entity, usually inactive, that new cells copy.
    void SetCellTemplate(Ref<Entity> cell) { _cellTemplate = cell; }

private:
    void OnLateUpdate() override;
    ScrollRect& Scroll() const;
    RectTransform& Content() const;
    void Measure();
    float Start(int index) const { return _starts[index]; }
    float SizeOf(int index) const {
        return _starts[index + 1] - _starts[index] - (index + 1 < _count ? _spacing : 0.0f);
    }
    void Place(Entity& cell, int index);
    void Return(int index);

    bool _vertical = true;
    float _itemSize = 100.0f;
    float _spacing = 0.0f;
    float _paddingStart = 0.0f;
    float _paddingEnd = 0.0f;
    Ref<Entity> _cellTemplate;

    int _count = 0;
    // Where each item starts along the list, and after the last the end of the list.
    std::vector<float> _starts{0.0f};
    bool _measured = false;
    std::map<int, Ref<Entity>> _visible;
    std::vector<Ref<Entity>> _free;
};

} // namespace engine
