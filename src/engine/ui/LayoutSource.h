#pragma once

#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

class Entity;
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

/// A component whose own settings feed the layout. Before each canvas pass every one is asked whether they changed
/// since it was last asked, its active state included; a change lays out the canvases above it again. Asking rather
/// than being told also catches what content and the inspector write straight into fields.
class ILayoutInput {
public:
    ILayoutInput();
    virtual ~ILayoutInput();
    ILayoutInput(const ILayoutInput&) = delete;
    ILayoutInput& operator=(const ILayoutInput&) = delete;

    // Asks every live input, marking the canvases above those that changed.
    static void CheckAll();

protected:
    // True when the settings differ from those at the last call, which this call records.
    virtual bool LayoutInputChanged() = 0;
    // The usual form: the active state and a few numbers, compared with the last ones.
    bool NumbersChanged(std::span<const float> numbers);
    bool NumbersChanged(std::initializer_list<float> numbers) {
        return NumbersChanged({numbers.begin(), numbers.size()});
    }

private:
    std::vector<float> _seen;
};

/// Runs the layout of a tree: sizes bottom-up, then placement top-down, for the horizontal axis and then the vertical.
class LayoutRebuilder {
public:
    // The canvas pass does this for a canvas whose tree changed; call it when a layout must be right at once.
    static void ForceRebuild(RectTransform& root);
    // Something layout reads changed at this entity: every canvas at or above it lays out again at its next pass.
    static void MarkDirty(const Entity& entity);
};

} // namespace engine
