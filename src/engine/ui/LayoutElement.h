#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

/// Overrides the sizes an element offers to layout groups; a negative value leaves that size to the element's
/// other components.
class LayoutElement : public Component, public ILayoutSource, public ILayoutInput {
public:
    static void Describe(Type<LayoutElement>& type);

    void SetPreferred(Vector2 size) { _preferred = size; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

    float MinSize(int axis) const override { return _min[axis]; }
    float PreferredSize(int axis) const override { return _preferred[axis]; }
    float FlexibleSize(int axis) const override { return _flexible[axis]; }
    int LayoutPriority() const override { return _priority; }
    bool IgnoreLayout() const override { return _ignoreLayout; }

private:
    bool LayoutInputChanged() override;

    Vector2 _min{-1.0f, -1.0f};
    Vector2 _preferred{-1.0f, -1.0f};
    Vector2 _flexible{-1.0f, -1.0f};
    int _priority = 1;
    bool _ignoreLayout = false;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };
constexpr auto Describe(FitMode) {
    using E = EnumName<FitMode>;
    return std::array{E{FitMode::Unconstrained, "Unconstrained"}, E{FitMode::MinSize, "MinSize"},
                      E{FitMode::PreferredSize, "PreferredSize"}};
}

/// Sizes its own rectangle to the minimum or preferred size its components offer (a text, a layout group).
class ContentSizeFitter : public Component, public ILayoutController, public ILayoutInput {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    void SetFit(FitMode horizontal, FitMode vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }

private:
    bool LayoutInputChanged() override;

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

/// Fits its rectangle to the screen's safe area, so that notches and rounded corners cover nothing that matters.
class SafeArea : public Component, public ILayoutController, public ILayoutInput {
public:
    static void Describe(Type<SafeArea>& type);

    void SetLayout(int axis) override;
    bool ControlsSelf() const override { return true; }

private:
    bool LayoutInputChanged() override { return NumbersChanged({IsActiveAndEnabled() ? 1.0f : 0.0f}); }
};

} // namespace engine
