/*
 * Shows or hides the bin's outline and tests boxes for overlap in screen pixels. Each test turns
 * two world positions into a screen box, flattens depth to zero on both sides and compares the
 * boxes axis by axis. The outline and the tests do not touch each other: the caller asks for an
 * overlap and then sets the outline itself.
 */
#include "shell/widgets/UITrashBin.h"

#include "engine/core/Entity.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/audio/GameAudioLut.h"

namespace JX::Shell {

void UITrashBin::Describe(engine::Type<UITrashBin>& type) {
    type.Field("_outline", &UITrashBin::_outline)
        .Field("_uiCamera", &UITrashBin::_uiCamera)
        .Field("_uiLeftEdgePivot", &UITrashBin::_uiLeftEdgePivot)
        .Field("_uiRect", &UITrashBin::_uiRect)
        .Field("_toggleOnSound", &UITrashBin::_toggleOnSound);
}

void UITrashBin::Setup(engine::Ref<engine::Image> outline, engine::Ref<engine::Camera> uiCamera,
                       engine::Ref<engine::Transform> leftEdgePivot, engine::Ref<engine::RectTransform> rect,
                       UISound toggleOnSound) {
    _outline = std::move(outline);
    _uiCamera = std::move(uiCamera);
    _uiLeftEdgePivot = std::move(leftEdgePivot);
    _uiRect = std::move(rect);
    _toggleOnSound = toggleOnSound;
}

void UITrashBin::ToggleOutline(bool isVisible) {
    // Repeating the same state stops here, so the sound plays once each time the outline appears,
    // however often the call is made.
    if (isVisible == _isOutlineVisible) return;
    if (isVisible) GameAudioLut::Play(_toggleOnSound);
    _isOutlineVisible = isVisible;
    if (_outline) _outline->GetEntity().SetActive(isVisible);
}

engine::Vector3 UITrashBin::ToScreen(engine::Vector3 world) const {
    // Without a camera the canvas is an overlay, whose world units are screen pixels.
    engine::Vector3 screen =
        _uiCamera ? _uiCamera->WorldToScreenPoint(world, engine::Screen::Width(), engine::Screen::Height()) : world;
    // Depth is dropped so that the z comparison in Overlaps sees 0 against 0 and cannot decide the
    // result.
    screen.z = 0.0f;
    return screen;
}

engine::Bounds UITrashBin::ScreenBox(engine::Vector3 a, engine::Vector3 b) const {
    const engine::Vector3 sa = ToScreen(a);
    const engine::Vector3 sb = ToScreen(b);
    // The two points may be any opposite corners: (300, 50) and (100, 200) give the box from (100,
    // 50) to (300, 200).
    return engine::Bounds::MinMax(engine::Vector3::Min(sa, sb), engine::Vector3::Max(sa, sb));
}

bool UITrashBin::Overlaps(const engine::Bounds& a, const engine::Bounds& b) {
    // On every axis each box must start no later than the other ends. On x, 0 to 10 meets 10 to 20
    // but not 11 to 20.
    const engine::Vector3 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    // Touching edges count as overlapping.
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

namespace {

// Brings the caller's box to the depth that ToScreen gives; a box lying wholly at z = 5 would
// otherwise never meet one at 0.
engine::Bounds Flat(const engine::Bounds& bounds) {
    engine::Vector3 min = bounds.Min(), max = bounds.Max();
    min.z = 0.0f;
    max.z = 0.0f;
    return engine::Bounds::MinMax(min, max);
}

} // namespace

bool UITrashBin::IsScreenBoundsOverlapping(const engine::Bounds& screenBounds) const {
    // A bin that lacks either marker overlaps nothing.
    if (!_uiLeftEdgePivot || !_uiRect) return false;
    // Only the two positions span the box; the size of the rect plays no part.
    return Overlaps(ScreenBox(_uiLeftEdgePivot->Position(), _uiRect->Position()), Flat(screenBounds));
}

bool UITrashBin::IsBoundsIntersects(const engine::RectTransform& aRect, const engine::Transform& aPivot,
                                    const engine::Bounds& screenBounds) const {
    // Tests the rect and pivot passed in, not the bin's own; of the bin's state only the camera is
    // used, to project them.
    return Overlaps(ScreenBox(aRect.Position(), aPivot.Position()), Flat(screenBounds));
}

bool UITrashBin::IsBoundsIntersects(const engine::RectTransform& aRect, const engine::Transform& aPivot) const {
    // This box is built with zero depth, so it needs no flattening.
    const engine::Bounds screen{engine::Vector3::Zero(),
                                {static_cast<float>(engine::Screen::Width()) * 0.5f,
                                 static_cast<float>(engine::Screen::Height()) * 0.5f, 0.0f}};
    return Overlaps(ScreenBox(aRect.Position(), aPivot.Position()), screen);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UITrashBin)
