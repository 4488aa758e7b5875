#include "shell/focus/OutlineRenderer.h"

#include "engine/render/Renderer.h"

namespace JX::Shell {

void OutlineRenderer::Describe(engine::Type<OutlineRenderer>&) {}

void OutlineRenderer::OnMade() {
    CacheSprite();
}

void OutlineRenderer::OnDestroy() {
    _tweenCache.KillAll(false);
}

void OutlineRenderer::CacheSprite() {
    if (!_sprite) _sprite = GetComponent<engine::SpriteRenderer>();
    if (!_defaultMaterial && _sprite) _defaultMaterial = _sprite->SharedMaterial();
}

void OutlineRenderer::SetOutLineActive(bool on) {
    _outlineEnabled = on;
    CacheSprite();
    if (!_sprite) return;
    _sprite->SetSharedMaterial(on ? OutlineLut::Instance().GetOutlineMaterial(OutlineState::EditModeNormal)
                                  : _defaultMaterial);
}

void OutlineRenderer::SetColor(OutlineState state) {
    if (!_outlineEnabled || !_sprite) return;
    _sprite->SetSharedMaterial(OutlineLut::Instance().GetOutlineMaterial(state));
}

void OutlineRenderer::HighLightOutline(bool on, bool) {
    if (!_outlineEnabled || !_sprite) return;
    _tweenCache.KillAll(false);
    _sprite->SetSharedMaterial(
        OutlineLut::Instance().GetOutlineMaterial(on ? OutlineState::EditModeSelected : OutlineState::EditModeNormal));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::OutlineRenderer)
