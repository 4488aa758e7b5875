#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

/// An orthographic view of the entities on its culling layers, drawn in depth order into a part of the window or
/// into a render texture. It looks along its entity's +z; size is half the height it sees, in world units.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && ((_cullingMask >> layer) & 1u) != 0; }
    // In fractions of the target, from its lower left.
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect viewport) { _viewport = viewport; }
    // None: the camera draws over what is there.
    std::optional<Color> BackgroundColor() const { return _clear ? std::optional(_backgroundColor) : std::nullopt; }
    void SetBackgroundColor(std::optional<Color> color);
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _target = std::move(target); }
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }

    // World to clip space for a viewport of that aspect (width over height).
    Matrix4x4 ViewProjection(float aspect) const;
    // Between world points and pixels of the viewport's target (origin lower left, z = distance from the camera).
    Vector3 WorldToScreenPoint(Vector3 world, int targetWidth, int targetHeight) const;
    Vector3 ScreenToWorldPoint(Vector3 screen, int targetWidth, int targetHeight) const;

    // Enabled cameras, lowest depth first (the first drawn), ties in the order they were enabled.
    static std::vector<Camera*> ByDepth();

private:
    void OnEnable() override;
    void OnDisable() override;

    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    uint32_t _cullingMask = 0xFFFFFFFFu;
    Rect _viewport = {0, 0, 1, 1};
    Color _backgroundColor = {0.19f, 0.3f, 0.47f, 1.0f};
    bool _clear = true;
    float _near = 0.3f;
    float _far = 1000.0f;
    std::shared_ptr<RenderTexture> _target;
};

} // namespace engine
