/*
 * Sizes and places equal cells one axis at a time. CalculateLayout records the grid's extent along
 * an axis in _totals, and SetLayout then gives each child its position and size along that axis.
 * For a flexible grid the height depends on how many columns fit in the current width, so the
 * horizontal pass must be finished before the vertical one is calculated.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::AddSettings(std::vector<float>& numbers) const {
    numbers.insert(numbers.end(), {_cellSize.x, _cellSize.y, _spacing.x, _spacing.y, static_cast<float>(_constraint),
                                   static_cast<float>(_constraintCount), static_cast<float>(_startAxis)});
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("constraint", &GridLayout::_constraint)
        .Field("constraintCount", &GridLayout::_constraintCount)
        .Field("startAxis", &GridLayout::_startAxis);
}

namespace {
// Rounds up, so a part-filled line counts as a whole one: 7 cells at 3 per line give 3 lines.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}
// Cells of `cell` with `spacing` that fit in `space`; at least one.
int Fitting(float space, float cell, float spacing) {
    // One spacing is added to the space because the last cell has none after it: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing
    // a cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}
} // namespace

void GridLayout::CalculateLayout(int axis) {
    int count = static_cast<int>(Children().size());
    int fixed = std::max(1, _constraintCount);
    if (axis == 0) {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 7 cells ask
        // for ceil(2.65) = 3 columns.
        int minColumns = 1, preferredColumns = 1;
        if (_constraint == GridConstraint::FixedColumnCount)
            minColumns = preferredColumns = fixed;
        else if (_constraint == GridConstraint::FixedRowCount)
            minColumns = preferredColumns = CeilDiv(count, fixed);
        else
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        auto width = [&](int columns) {
            return PaddingAlong(0) + (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
        };
        _totals[0] = {width(minColumns), std::max(width(minColumns), width(preferredColumns)), 0.0f};
        return;
    }
    int rows;
    if (_constraint == GridConstraint::FixedColumnCount)
        rows = CeilDiv(count, fixed);
    else if (_constraint == GridConstraint::FixedRowCount)
        rows = fixed;
    else
        rows = CeilDiv(count, Fitting(Rect().GetRect().width - PaddingAlong(0), _cellSize.x, _spacing.x));
    float height = PaddingAlong(1) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    _totals[1] = {height, height, 0.0f};
}

void GridLayout::SetLayout(int axis) {
    std::vector<RectTransform*> children = Children();
    int count = static_cast<int>(children.size());
    // Besides saving work, this keeps the upper bounds of the clamps below at 1 or more, as
    // std::clamp requires.
    if (count == 0) return;
    Vector2 size = Rect().GetRect().Size();
    int columns, rows;
    int fixed = std::max(1, _constraintCount);
    if (_constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDiv(count, columns);
    } else if (_constraint == GridConstraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDiv(count, rows);
    } else {
        columns = Fitting(size.x - PaddingAlong(0), _cellSize.x, _spacing.x);
        rows = Fitting(size.y - PaddingAlong(1), _cellSize.y, _spacing.y);
    }
    bool horizontal = _startAxis == GridAxis::Horizontal;
    int perLine = horizontal ? columns : rows;
    // Only lines that hold cells count towards the block being aligned: 2 cells in a row with room
    // for 5 are aligned as 2 columns, not 5.
    int usedColumns = horizontal ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDiv(count, perLine));
    int usedRows = horizontal ? std::clamp(rows, 1, CeilDiv(count, perLine)) : std::clamp(rows, 1, count);
    float required[2] = {static_cast<float>(usedColumns) * _cellSize.x +
                             static_cast<float>(usedColumns - 1) * _spacing.x,
                         static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y};
    float start = StartOffset(axis, required[axis]);
    for (int i = 0; i < count; ++i) {
        // With 3 cells per line, child 5 lands in column 2, row 1 on the horizontal start axis,
        // and in column 1, row 2 on the vertical one.
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        int place = axis == 0 ? column : row;
        PlaceChild(*children[i], axis, start + (_cellSize[axis] + _spacing[axis]) * static_cast<float>(place),
                   _cellSize[axis]);
    }
}

} // namespace engine

ENGINE_REGISTER(engine::GridLayout)
