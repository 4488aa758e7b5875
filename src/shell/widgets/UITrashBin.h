#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "shell/audio/GameSounds.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Transform;
} // namespace engine

namespace JX::Shell {

/// A drop target of the seed UI: shows an outline while something is held over it, and tells whether a screen box
/// overlaps the box between its left edge and its rect.
class UITrashBin : public engine::Component {
public:
    static void Describe(engine::Type<UITrashBin>& type);

    void ToggleOutline(bool isVisible);
    bool IsOutlineVisible() const { return _isOutlineVisible; }
    // Screen boxes are in pixels; their depth is ignored.
    bool IsScreenBoundsOverlapping(const engine::Bounds& screenBounds) const;
    bool IsBoundsIntersects(const engine::RectTransform& aRect, const engine::Transform& aPivot,
                            const engine::Bounds& screenBounds) const;
    // Against the whole screen, centred on the screen origin.
    bool IsBoundsIntersects(const engine::RectTransform& aRect, const engine::Transform& aPivot) const;

    // For tools and tests that build a bin without content.
    void Setup(engine::Ref<engine::Image> outline, engine::Ref<engine::Camera> uiCamera,
               engine::Ref<engine::Transform> leftEdgePivot, engine::Ref<engine::RectTransform> rect,
               UISound toggleOnSound);

private:
    engine::Vector3 ToScreen(engine::Vector3 world) const;
    engine::Bounds ScreenBox(engine::Vector3 a, engine::Vector3 b) const;
    static bool Overlaps(const engine::Bounds& a, const engine::Bounds& b);

    engine::Ref<engine::Image> _outline;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Transform> _uiLeftEdgePivot;
    engine::Ref<engine::RectTransform> _uiRect;
    UISound _toggleOnSound = UISound::None;
    bool _isOutlineVisible = false;
};

} // namespace JX::Shell
