#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
constexpr auto Describe(GridConstraint) {
    using E = EnumName<GridConstraint>;
    return std::array{E{GridConstraint::Flexible, "Flexible"}, E{GridConstraint::FixedColumnCount, "FixedColumnCount"},
                      E{GridConstraint::FixedRowCount, "FixedRowCount"}};
}
enum class GridAxis { Horizontal, Vertical };
constexpr auto Describe(GridAxis) {
    using E = EnumName<GridAxis>;
    return std::array{E{GridAxis::Horizontal, "Horizontal"}, E{GridAxis::Vertical, "Vertical"}};
}

/// Cells of one size in rows and columns, filled from the top left along the start axis; as many columns as fit,
/// or a fixed count of columns or rows.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    void SetCellSize(Vector2 size) { _cellSize = size; }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { _spacing = spacing; }

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

private:
    void AddSettings(std::vector<float>& numbers) const override;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    GridAxis _startAxis = GridAxis::Horizontal;
};

} // namespace engine
