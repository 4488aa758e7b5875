/*
 * Keeps a list of enabled canvases, fits their root rectangles to the screen and collects their
 * graphics for drawing. OnEnable and OnDisable maintain the list, Sorted filters and orders it,
 * and RefreshAll runs Refresh in that order. The event system's hooks call RefreshAll in the input
 * and draw phases, and its raycast walks Sorted backwards. Refresh recomputes size, position and
 * scale on every call but rebuilds layout only for a canvas marked dirty.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/host/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {
// A function-local static, so the list exists on first use whatever the order of static
// initialisation. It holds plain pointers, which OnDisable must remove.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Component>()
        .Field("mode", &Canvas::_mode)
        .Field("sortOrder", &Canvas::_sortOrder)
        .Field("scaling", &Canvas::_scaling)
        .Field("referenceSize", &Canvas::_referenceSize)
        .Field("matchWidthOrHeight", &Canvas::_match)
        .Field("constantScale", &Canvas::_constantScale)
        .Field("camera", &Canvas::_camera);
}

void Canvas::OnMade() {
    EventSystem::Install();
}

void Canvas::OnEnable() {
    _layoutDirty = true;
    LiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
}

float Canvas::ScaleFactor() const {
    if (_scaling == CanvasScaling::ConstantPixelSize) return _constantScale;
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // A zero size would put a division by zero or the log of zero into the result, so the scale
    // falls back to 1.
    if (screen.x <= 0.0f || screen.y <= 0.0f || _referenceSize.x <= 0.0f || _referenceSize.y <= 0.0f) return 1.0f;
    float logWidth = std::log2(screen.x / _referenceSize.x);
    float logHeight = std::log2(screen.y / _referenceSize.y);
    // Blending logarithms lets opposite ratios cancel: a 2560x360 screen against 1280x720 gives
    // logs 1 and -1, so a match of 0.5 yields scale 1, where averaging 2 and 0.5 would yield 1.25.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(_match)));
}

RectTransform& Canvas::Rect() const {
    return Ref<Transform>(&GetTransform()).Cast<RectTransform>();
}

void Canvas::Refresh() {
    RectTransform& rect = Rect();
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    float scale = ScaleFactor();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(screen / scale);
    Camera* camera = GetCamera();
    Vector3 centre = camera ? ScreenToWorld(screen * 0.5f) : Vector3(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    float viewportPixels = screen.y * (camera ? camera->ViewportRect().height : 1.0f);
    // Twice the orthographic size is the view's height in world units. With scale 1.5, size 5 and
    // a 1000 pixel viewport, one canvas unit becomes 1.5 * 10 / 1000 = 0.015 world units.
    float worldScale =
        camera && viewportPixels > 0.0f ? scale * 2.0f * camera->OrthographicSize() / viewportPixels : scale;
    if (rect.Position() != centre) rect.SetPosition(centre);
    Vector3 local(worldScale, worldScale, 1.0f);
    if (rect.LocalScale() != local) rect.SetLocalScale(local);
    if (!_layoutDirty) return;
    _layoutDirty = false;
    LayoutRebuilder::ForceRebuild(rect);
}

Camera* Canvas::GetCamera() const {
    return _mode == CanvasMode::Camera ? _camera.Get() : nullptr;
}

Vector3 Canvas::ScreenToWorld(Vector2 pixel) const {
    if (Camera* camera = GetCamera()) {
        // The canvas lies in the plane z = 0, which is what the camera draws.
        float distance = -camera->GetTransform().Position().z;
        Vector3 world = camera->ScreenToWorldPoint({pixel.x, pixel.y, distance}, Screen::Width(), Screen::Height());
        return {world.x, world.y, 0.0f};
    }
    return {pixel.x, pixel.y, Rect().Position().z};
}

void Canvas::BuildDrawList(UiDrawList& list) const {
    list.sortOrder = _sortOrder;
    list.overlay = GetCamera() == nullptr;
    list.items.clear();
    WalkCanvas(*this, [&](const Graphic& graphic, const UiNodeState& state) {
        // Populate appends to the shared list, so the count beforehand marks where this graphic's
        // items start and keeps its material off earlier ones.
        const size_t first = list.items.size();
        graphic.Populate(list.items, state.draw);
        if (graphic.GetMaterial())
            for (size_t i = first; i < list.items.size(); ++i)
                list.items[i].material = graphic.GetMaterial();
    });
}

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> sorted;
    for (Canvas* canvas : LiveCanvases())
        if (canvas->IsActiveAndEnabled()) sorted.push_back(canvas);
    // Overlay status outranks sort order: a camera canvas of order 100 still comes before an
    // overlay of order 0. Stability leaves equal canvases in the order they were enabled.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        bool overlayA = a->GetCamera() == nullptr;
        bool overlayB = b->GetCamera() == nullptr;
        if (overlayA != overlayB) return !overlayA;
        return a->_sortOrder < b->_sortOrder;
    });
    return sorted;
}

void Canvas::RefreshAll() {
    // The safe area is read by layout, yet belongs to no element.
    static std::optional<engine::Rect> safeArea;
    const engine::Rect area = Screen::SafeArea();
    // The optional starts empty and so differs from any area, which makes the first call mark the
    // live canvases too.
    if (safeArea != area)
        for (Canvas* canvas : LiveCanvases())
            canvas->_layoutDirty = true;
    safeArea = area;
    ILayoutInput::CheckAll();
    for (Canvas* canvas : Sorted())
        if (Ref<Canvas> alive = Ref<Canvas>(canvas)) Runtime::Guard("a canvas", [&] { alive->Refresh(); });
}

} // namespace engine

ENGINE_REGISTER(engine::Canvas)
