#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class Canvas;
class RectTransform;

/// What holds for an element from the groups and masks above it, as the canvas is walked in draw order.
struct UiNodeState {
    UiDrawState draw;
    bool blocksRaycasts = true;
    // Masks above the element, outermost first; a hit must fall inside each.
    std::vector<const RectTransform*> masks;
};

// Visits the active, enabled graphics of a canvas in draw order (depth first, siblings in order).
void WalkCanvas(const Canvas& canvas, const std::function<void(const Graphic&, const UiNodeState&)>& visit);

// The graphic drawn last of those that take a hit at a point of the canvas's plane: a raycast target whose groups
// block raycasts, whose rectangle holds the point, inside every mask above it. Subtrees that cannot take it (a mask
// that leaves the point out, a group that lets raycasts through) are passed over.
const Graphic* HitCanvas(const Canvas& canvas, Vector3 world);

} // namespace engine
