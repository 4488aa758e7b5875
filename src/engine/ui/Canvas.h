#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasMode { Overlay, Camera };
constexpr auto Describe(CanvasMode) {
    return std::array{EnumName<CanvasMode>{CanvasMode::Overlay, "Overlay"},
                      EnumName<CanvasMode>{CanvasMode::Camera, "Camera"}};
}
enum class CanvasScaling { ConstantPixelSize, ScaleWithScreenSize };
constexpr auto Describe(CanvasScaling) {
    return std::array{EnumName<CanvasScaling>{CanvasScaling::ConstantPixelSize, "ConstantPixelSize"},
                      EnumName<CanvasScaling>{CanvasScaling::ScaleWithScreenSize, "ScaleWithScreenSize"}};
}

/// The root of a UI tree: sizes its rectangle to the screen, scaled from a reference size, and places it on the
/// screen (overlay, where world units are pixels) or in the plane z = 0 that a camera shows. Higher sort orders draw
/// and take hits above lower ones; overlay canvases lie above camera ones.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode) { _mode = mode; }
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    void SetScaling(CanvasScaling scaling) { _scaling = scaling; }
    void SetReferenceSize(Vector2 size) { _referenceSize = size; }
    // 0 matches the width, 1 the height; between, a blend in log space.
    void SetMatchWidthOrHeight(float match) { _match = match; }
    void SetCamera(Ref<Camera> camera) { _camera = camera; }
    // The camera of a camera-space canvas; null for an overlay.
    Camera* GetCamera() const;

    // Screen pixels per canvas unit for the current screen.
    float ScaleFactor() const;
    RectTransform& Rect() const;
    // Sizes and places the root rectangle, then runs the layout of the tree if anything in it changed.
    void Refresh();
    // Something in the tree changed that layout reads: the next refresh lays it out again.
    void MarkLayoutDirty() { _layoutDirty = true; }
    bool LayoutDirty() const { return _layoutDirty; }
    // A screen pixel in this canvas's world plane.
    Vector3 ScreenToWorld(Vector2 pixel) const;
    void BuildDrawList(UiDrawList& list) const;

    // Active canvases from the bottom of the screen's stack to the top.
    static std::vector<Canvas*> Sorted();
    // Every active canvas is refreshed: the UI pass at the start of a frame does this, and so may a test.
    static void RefreshAll();

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasMode _mode = CanvasMode::Overlay;
    int _sortOrder = 0;
    CanvasScaling _scaling = CanvasScaling::ScaleWithScreenSize;
    Vector2 _referenceSize{1280.0f, 720.0f};
    float _match = 0.5f;
    // The scale of a constant-pixel-size canvas.
    float _constantScale = 1.0f;
    Ref<Camera> _camera;
    // Cleared as a pass starts, so that a pass which itself changes something runs again at the next refresh, until
    // one changes nothing: skipping a pass then gives what running it would.
    bool _layoutDirty = true;
};

} // namespace engine
