/*
 * Decides when layouts must run again and runs them over an entity tree. Every live ILayoutInput
 * sits in one shared list; CheckAll polls it and marks the canvases above each change.
 * ForceRebuild finishes measuring and placing the horizontal axis before it starts the vertical,
 * so heights can depend on the widths just set.
 */
#include "engine/ui/LayoutSource.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Created on first use, so it exists whenever an input registers, even during static
// initialization. It does not own the pointers; each input's destructor takes its own out.
std::vector<ILayoutInput*>& LiveInputs() {
    static std::vector<ILayoutInput*> inputs;
    return inputs;
}
} // namespace

ILayoutInput::ILayoutInput() {
    LiveInputs().push_back(this);
}

ILayoutInput::~ILayoutInput() {
    std::erase(LiveInputs(), this);
}

void ILayoutInput::CheckAll() {
    // LayoutInputChanged must not create or destroy inputs, since that would alter the list under
    // this loop.
    for (ILayoutInput* input : LiveInputs()) {
        bool changed = true;
        try {
            changed = input->LayoutInputChanged();
        } catch (const std::exception&) {
            // The layout's own callbacks report what is wrong; here it only counts as a change.
        }
        if (changed)
            if (auto* component = dynamic_cast<Component*>(input)) LayoutRebuilder::MarkDirty(component->GetEntity());
    }
}

bool ILayoutInput::NumbersChanged(std::span<const float> numbers) {
    // Nothing has been seen at first, so the first non-empty list counts as a change, as does a
    // list of another length.
    if (std::equal(numbers.begin(), numbers.end(), _seen.begin(), _seen.end())) return false;
    _seen.assign(numbers.begin(), numbers.end());
    return true;
}

void LayoutRebuilder::MarkDirty(const Entity& entity) {
    for (const Entity* at = &entity; at; at = at->Parent())
        for (const auto& canvas : at->GetComponents<Canvas>())
            canvas->MarkLayoutDirty();
}

LayoutSizes LayoutSizes::Of(const RectTransform& rect, int axis) {
    float values[3] = {0.0f, 0.0f, 0.0f};
    // Starts far below ordinary priorities, so the first real offer wins. Each size is settled by
    // itself: if priority 1 offers only a preferred 80 and priority 0 offers minimum 10 and
    // preferred 120, the result is 10 and 80.
    int priorities[3] = {-1 << 30, -1 << 30, -1 << 30};
    for (Component* component : rect.GetEntity().AllComponents()) {
        auto* source = dynamic_cast<ILayoutSource*>(component);
        if (!source || !component->IsActiveAndEnabled()) continue;
        float offered[3] = {source->MinSize(axis), source->PreferredSize(axis), source->FlexibleSize(axis)};
        int priority = source->LayoutPriority();
        for (int i = 0; i < 3; ++i) {
            if (offered[i] < 0.0f) continue;
            if (priority > priorities[i]) {
                priorities[i] = priority;
                values[i] = offered[i];
            } else if (priority == priorities[i]) {
                values[i] = std::max(values[i], offered[i]);
            }
        }
    }
    // Preferred never ends below the minimum: 100 and 60 become 100 and 100. LinearLayout's
    // clamping counts on this order.
    return {values[0], std::max(values[0], values[1]), values[2]};
}

namespace {
void Calculate(Entity& entity, int axis) {
    if (!entity.ActiveInHierarchy()) return;
    // Children go first because a group's own sizes are summed from theirs.
    for (const auto& child : entity.Children())
        Calculate(*child, axis);
    for (Component* component : entity.AllComponents())
        if (auto* source = dynamic_cast<ILayoutSource*>(component); source && component->IsActiveAndEnabled())
            source->CalculateLayout(axis);
}

void Place(Entity& entity, int axis) {
    if (!entity.ActiveInHierarchy()) return;
    // Two sweeps let a component that sizes its own entity finish before a group divides that
    // size, whatever order the components are in.
    for (bool self : {true, false})
        for (Component* component : entity.AllComponents())
            if (auto* controller = dynamic_cast<ILayoutController*>(component);
                controller && controller->ControlsSelf() == self && component->IsActiveAndEnabled())
                controller->SetLayout(axis);
    for (const auto& child : entity.Children())
        Place(*child, axis);
}
} // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    root.Refresh();
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root.GetEntity(), axis);
        Place(root.GetEntity(), axis);
    }
}

} // namespace engine
