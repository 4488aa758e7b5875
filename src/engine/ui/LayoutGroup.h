#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class RectTransform;

/// Space kept free inside a layout group's edges, in canvas units.
struct Padding {
    static void Describe(Type<Padding>& type);
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr auto Describe(ChildAlignment) {
    using A = ChildAlignment;
    return std::array{EnumName<A>{A::UpperLeft, "UpperLeft"},       EnumName<A>{A::UpperCenter, "UpperCenter"},
                      EnumName<A>{A::UpperRight, "UpperRight"},     EnumName<A>{A::MiddleLeft, "MiddleLeft"},
                      EnumName<A>{A::MiddleCenter, "MiddleCenter"}, EnumName<A>{A::MiddleRight, "MiddleRight"},
                      EnumName<A>{A::LowerLeft, "LowerLeft"},       EnumName<A>{A::LowerCenter, "LowerCenter"},
                      EnumName<A>{A::LowerRight, "LowerRight"}};
}

/// Base of the groups that place their active children: padding, alignment of the children as a block, and the
/// sizes the group itself offers to its parent.
class LayoutGroup : public Component, public ILayoutSource, public ILayoutController, public ILayoutInput {
public:
    static void Describe(Type<LayoutGroup>& type);

    Padding& GetPadding() { return _padding; }
    void SetPadding(Padding padding) { _padding = padding; }
    void SetChildAlignment(ChildAlignment alignment) { _childAlignment = alignment; }

    float MinSize(int axis) const override { return _totals[axis].min; }
    float PreferredSize(int axis) const override { return _totals[axis].preferred; }
    float FlexibleSize(int axis) const override { return _totals[axis].flexible; }

protected:
    bool LayoutInputChanged() override;
    // The settings of a kind of group, after the padding and alignment that all share.
    virtual void AddSettings(std::vector<float>& /*numbers*/) const {}
    RectTransform& Rect() const;
    std::vector<RectTransform*> Children() const;
    float PaddingAlong(int axis) const {
        return axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    }
    // 0, 0.5 or 1 along the axis, counted from the left and from the top.
    float AlignmentAlong(int axis) const;
    // Where a block of `required` units (without padding) starts along the axis, from the left or top edge.
    float StartOffset(int axis, float required) const;
    // Places a child at `position` from the left or top edge; a size sets the child's size along the axis too.
    static void PlaceChild(RectTransform& child, int axis, float position, std::optional<float> size);

    Padding _padding;
    ChildAlignment _childAlignment = ChildAlignment::UpperLeft;
    LayoutSizes _totals[2];
};

/// A row (horizontal) or a column (vertical) of children, with spacing; it may set the children's sizes and let them
/// share the surplus by their flexible sizes.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetControlChildSize(bool width, bool height) {
        _controlWidth = width;
        _controlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _expandWidth = width;
        _expandHeight = height;
    }

    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit LinearLayout(bool vertical) : _vertical(vertical) {}
    void AddSettings(std::vector<float>& numbers) const override;
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;

    bool _vertical;
    float _spacing = 0.0f;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = true;
    bool _expandHeight = true;
};

/// Children side by side, left to right.
class HorizontalLayout : public LinearLayout {
public:
    static void Describe(Type<HorizontalLayout>& type);
    HorizontalLayout() : LinearLayout(false) {}
};

/// Children one under another, top to bottom.
class VerticalLayout : public LinearLayout {
public:
    static void Describe(Type<VerticalLayout>& type);
    VerticalLayout() : LinearLayout(true) {}
};

} // namespace engine
