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
    if (!_sprite) _sprite = GetComponent<engine::Renderer>();
    // Taken once, before any outline: a sprite drawn with the plain default has no material of its own, and
    // reading it again later would take the outline for its own and never give it back.
    if (_defaultCached || !_sprite) return;
    _defaultMaterial = _sprite->SharedMaterial();
    _defaultCached = true;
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
