/*
 * Arranges a group's children in a row or a column, one axis per call. CalculateLayout adds the
 * children's sizes up into _totals, which the group offers to its own parent; SetLayout computes
 * them anew and gives each child its place. Both read the children through Children and
 * ChildSizes, so measuring and placing agree. Positions count from the left or top edge until
 * PlaceChild turns them into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Padding::Describe(Type<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<Component>()
        .Field("padding", &LayoutGroup::_padding)
        .Field("childAlignment", &LayoutGroup::_childAlignment);
}

bool LayoutGroup::LayoutInputChanged() {
    if (!IsActiveAndEnabled()) return NumbersChanged({0.0f});
    std::vector<float> numbers{1.0f,         _padding.left,   _padding.right,
                               _padding.top, _padding.bottom, static_cast<float>(_childAlignment)};
    // A derived group has to append each setting its layout reads; a change to one left out would
    // go unnoticed here.
    AddSettings(numbers);
    return NumbersChanged(numbers);
}

RectTransform& LayoutGroup::Rect() const {
    return Ref<Transform>(&GetTransform()).Cast<RectTransform>();
}

// Builds a new list on each call, in the order of the entity's children. The pointers are borrowed
// from the children, so use them within the pass and don't keep them.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    for (const auto& child : GetEntity().Children()) {
        if (!child->ActiveInHierarchy() || child->IsDoomed()) continue;
        auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform());
        if (!rect) continue;
        // One active source that asks to be ignored is enough; a disabled one has no say.
        bool ignored = false;
        for (Component* component : child->AllComponents())
            if (auto* source = dynamic_cast<ILayoutSource*>(component);
                source && component->IsActiveAndEnabled() && source->IgnoreLayout())
                ignored = true;
        if (!ignored) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignmentAlong(int axis) const {
    // Relies on the enum listing its values in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives
    // 1 horizontally and 5 / 3 = 1 gives 0.5 vertically.
    int index = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    float available = Rect().GetRect().Size()[axis];
    // The surplus may be negative: a centred block of 120 in a group of 100 without padding starts
    // at -10 and sticks out equally on both sides.
    float surplus = available - (required + PaddingAlong(axis));
    return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentAlong(axis);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, std::optional<float> size) {
    // Children hang from the group's top left corner.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    // With both anchors on one point the size delta is the size itself, which is why the anchors
    // are set first.
    Vector2 sizeDelta = child.SizeDelta();
    if (size) {
        sizeDelta[axis] = *size;
        child.SetSizeDelta(sizeDelta);
    }
    // Read after the resize, since the pivot's share below must come from the new extent.
    float extent = child.GetRect().Size()[axis];
    Vector2 anchored = child.AnchoredPosition();
    // The y axis points up, so distances from the top are negative, and the pivot counts from the
    // bottom: position 10, extent 40 and pivot 0.25 give -10 - 30 = -40.
    anchored[axis] = axis == 0 ? position + extent * child.Pivot().x : -position - extent * (1.0f - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayout::_spacing)
        .Field("controlChildWidth", &LinearLayout::_controlWidth)
        .Field("controlChildHeight", &LinearLayout::_controlHeight)
        .Field("childForceExpandWidth", &LinearLayout::_expandWidth)
        .Field("childForceExpandHeight", &LinearLayout::_expandHeight);
}

void LinearLayout::AddSettings(std::vector<float>& numbers) const {
    for (bool flag : {_vertical, _controlWidth, _controlHeight, _expandWidth, _expandHeight})
        numbers.push_back(flag ? 1.0f : 0.0f);
    numbers.push_back(_spacing);
}

LayoutSizes LinearLayout::ChildSizes(RectTransform& child, int axis) const {
    bool control = axis == 0 ? _controlWidth : _controlHeight;
    bool expand = axis == 0 ? _expandWidth : _expandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutSizes::Of(child, axis);
    } else {
        // A child whose size the group does not control counts with its present size as both
        // minimum and preferred, so shortage never squeezes its slot.
        float size = child.GetRect().Size()[axis];
        sizes = {size, size, 0.0f};
    }
    // Force expand guarantees a weight of at least 1; a child that asks for 2 keeps its 2.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// A column has axis 0 across and axis 1 along its direction, a row the reverse. The result stays
// in _totals for the parent's layout and for SetLayout.
void LinearLayout::CalculateLayout(int axis) {
    float padding = PaddingAlong(axis);
    LayoutSizes total{padding, padding, 0.0f};
    // Across the group's direction each child fills the whole; along it they add up.
    bool across = _vertical != (axis == 1);
    std::vector<RectTransform*> children = Children();
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, sizes.min + padding);
            total.preferred = std::max(total.preferred, sizes.preferred + padding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + _spacing;
            total.preferred += sizes.preferred + _spacing;
            total.flexible += sizes.flexible;
        }
    }
    // The loop added a gap after every child, one too many: three children of 10 with spacing 5
    // come to 45, less 5 is 40. An empty group has no gap to take back and keeps just its padding.
    if (!across && !children.empty()) {
        total.min -= _spacing;
        total.preferred -= _spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    _totals[axis] = total;
}

void LinearLayout::SetLayout(int axis) {
    // The sizes from before this pass may be stale when the group itself was just resized.
    CalculateLayout(axis);
    float size = Rect().GetRect().Size()[axis];
    bool control = axis == 0 ? _controlWidth : _controlHeight;
    bool across = _vertical != (axis == 1);
    float alignment = AlignmentAlong(axis);
    std::vector<RectTransform*> children = Children();
    if (across) {
        float inner = size - PaddingAlong(axis);
        for (RectTransform* child : children) {
            LayoutSizes sizes = ChildSizes(*child, axis);
            // A child gets its preferred size at most, or the whole inner size if it is flexible:
            // with 80 inside, a preferred 50 stays 50 or grows to 80. The minimum wins even when
            // it overflows, and the inner max keeps the upper bound from falling below the lower,
            // as std::clamp requires.
            float required =
                std::clamp(inner, sizes.min, sizes.flexible > 0.0f ? std::max(size, sizes.min) : sizes.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                PlaceChild(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: 50 in a slot of 80,
                // centred, moves by 15.
                float offset = (required - child->GetRect().Size()[axis]) * alignment;
                PlaceChild(*child, axis, start + offset, std::nullopt);
            }
        }
        return;
    }
    const LayoutSizes& total = _totals[axis];
    float position = axis == 0 ? _padding.left : _padding.top;
    float flexMultiplier = 0.0f;
    float surplus = size - total.preferred;
    // Spare room either shifts the whole block by the alignment or, if any child is flexible, is
    // shared by weight: a surplus of 60 over a total of 3 gives 20 per unit, so a weight of 2
    // gains 40. StartOffset adds the padding itself, hence it is taken off the total passed in.
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f)
            position = StartOffset(axis, total.preferred - PaddingAlong(axis));
        else
            flexMultiplier = surplus / total.flexible;
    }
    // Tells how far all children grow from minimum towards preferred: size 75 between totals 50
    // and 100 gives 0.5. Below the minimum it stays 0 and the children overflow; equal totals are
    // caught first to avoid dividing by zero.
    float minToPreferred =
        total.min != total.preferred ? Mathf::Clamp01((size - total.min) / (total.preferred - total.min)) : 0.0f;
    for (RectTransform* child : children) {
        LayoutSizes sizes = ChildSizes(*child, axis);
        float childSize = Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred) + sizes.flexible * flexMultiplier;
        if (control) {
            PlaceChild(*child, axis, position, childSize);
        } else {
            float offset = (childSize - child->GetRect().Size()[axis]) * alignment;
            PlaceChild(*child, axis, position + offset, std::nullopt);
        }
        // Advances by the slot, not by the child's actual size, so an uncontrolled child cannot
        // shift those after it.
        position += childSize + _spacing;
    }
}

void HorizontalLayout::Describe(Type<HorizontalLayout>& type) {
    type.Base<LinearLayout>();
}

void VerticalLayout::Describe(Type<VerticalLayout>& type) {
    type.Base<LinearLayout>();
}

} // namespace engine

ENGINE_REGISTER(engine::Padding)
ENGINE_REGISTER(engine::LayoutGroup)
ENGINE_REGISTER(engine::LinearLayout)
ENGINE_REGISTER(engine::HorizontalLayout)
ENGINE_REGISTER(engine::VerticalLayout)
