#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

namespace QV::Brel::Core::Rendering {

/// Tints a group of sprites with one colour and fades them together; the transparency can be animated.
class SpriteRendererGroupModify : public engine::Component {
public:
    static void Describe(engine::Type<SpriteRendererGroupModify>& type);

    float Transparency() const { return _transparencyFactor; }
    void SetTransparency(float transparency);
    void UpdateColor();

private:
    void OnMade() override;
    void OnLateUpdate() override { UpdateColor(); }

    engine::Color _color = engine::Color::White();
    // 0 to 1, times the colour's alpha.
    float _transparencyFactor = 1.0f;
    // Sprite and vector sprite renderers.
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    bool _updateRendererOnAwake = true;
};

} // namespace QV::Brel::Core::Rendering
