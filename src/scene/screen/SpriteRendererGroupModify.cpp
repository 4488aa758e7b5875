/*
 * Gathers the sprite renderers under an entity when made, then gives them all one colour on every
 * late update. SetTransparency only stores the factor, which shows at the next UpdateColor,
 * whether that comes from the late update or from a direct call.
 */
#include "scene/screen/SpriteRendererGroupModify.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSpriteRenderer.h"

namespace QV::Brel::Core::Rendering {

void SpriteRendererGroupModify::Describe(engine::Type<SpriteRendererGroupModify>& type) {
    type.Base<engine::Component>()
        .Field("_color", &SpriteRendererGroupModify::_color)
        .Field("_transparencyFactor", &SpriteRendererGroupModify::_transparencyFactor)
        .Field("_renderers", &SpriteRendererGroupModify::_renderers)
        .Field("_updateRendererOnAwake", &SpriteRendererGroupModify::_updateRendererOnAwake)
        .Method("SetTransparency", &SpriteRendererGroupModify::SetTransparency)
        .Method("UpdateColor", &SpriteRendererGroupModify::UpdateColor);
}

void SpriteRendererGroupModify::SetTransparency(float transparency) {
    _transparencyFactor = std::clamp(transparency, 0.0f, 1.0f);
}

void SpriteRendererGroupModify::OnMade() {
    // With the flag off, the list set through the described field is kept; with it on, that list
    // is thrown away and rebuilt from the children. Children added later are not picked up.
    if (!_updateRendererOnAwake) return;
    _renderers.clear();
    for (auto& sprite : GetEntity().GetComponentsInChildren<engine::SpriteRenderer>(true))
        _renderers.emplace_back(sprite.Get());
    for (auto& vector : GetEntity().GetComponentsInChildren<engine::VectorSpriteRenderer>(true))
        _renderers.emplace_back(vector.Get());
}

void SpriteRendererGroupModify::UpdateColor() {
    // Built from the stored colour and not read back from a renderer, so repeated calls do not
    // compound the fade: an alpha of 0.8 at factor 0.5 stays 0.4. A renderer's own colour is
    // replaced.
    engine::Color color = {_color.r, _color.g, _color.b, _color.a * _transparencyFactor};
    for (const auto& entry : _renderers)
        if (engine::Renderer* renderer = entry.Get()) renderer->SetColor(color);
}

} // namespace QV::Brel::Core::Rendering

ENGINE_REGISTER(QV::Brel::Core::Rendering::SpriteRendererGroupModify)
