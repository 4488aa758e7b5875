#pragma once

namespace engine {

class RectTransform;

/// Sizes an element offers to the layout along one axis (0 horizontal, 1 vertical); a negative value offers nothing.
/// Where several components of an entity offer a size, the highest priority wins.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    // Called bottom-up before the sizes are read, horizontal first: a wrapped text's height needs its width.
    virtual void CalculateLayout(int /*axis*/) {}
    virtual float MinSize(int /*axis*/) const { return -1.0f; }
    virtual float PreferredSize(int /*axis*/) const { return -1.0f; }
    virtual float FlexibleSize(int /*axis*/) const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
    // True leaves the element out of its parent's layout group.
    virtual bool IgnoreLayout() const { return false; }
};

/// Sets the size of its own rectangle or its children's, top-down after the sizes were gathered.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // Controllers of the element itself (a size fitter) run before those of its children (a layout group).
    virtual bool ControlsSelf() const { return false; }
};

/// The sizes an element ends up with along an axis.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;

    static LayoutSizes Of(const RectTransform& rect, int axis);
};

/// Runs the layout of a tree: sizes bottom-up, then placement top-down, for the horizontal axis and then the vertical.
class LayoutRebuilder {
public:
    // The canvas pass does this every frame; call it when a layout must be right at once.
    static void ForceRebuild(RectTransform& root);
};

} // namespace engine
