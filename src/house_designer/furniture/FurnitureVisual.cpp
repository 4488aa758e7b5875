/*
 * Shows a piece's edit state through two sets of outline renderers and plays a short punch of its
 * scale on landing. SetOutline decides visibility and thickness, SetOutlineColor only the colour,
 * so callers use both for a full change. Tweens go through _tweenCache, which is emptied before a
 * new effect and on destruction so that none outlives its use.
 */
#include "house_designer/furniture/FurnitureVisual.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "scene/kernel/GameLogger.h"
#include "shell/focus/OutlineLut.h"
#include "shell/focus/OutlineRenderer.h"

namespace QV::Brel::Kivo::HouseDesigner {

namespace {

// The shell's outline table numbers its states as the items do.
JX::Shell::OutlineState ShellState(Core::OutlineState state) {
    // The cast goes by number, so a state added or moved in one enum needs the same change in the
    // other.
    return static_cast<JX::Shell::OutlineState>(static_cast<int>(state));
}

} // namespace

void FurnitureVisual::Describe(engine::Type<FurnitureVisual>& type) {
    type.Base<engine::Component>()
        .Field("_outlineRenderers", &FurnitureVisual::_outlineRenderers)
        .Field("_outlineLineRenderers", &FurnitureVisual::_outlineLineRenderers)
        .Field("_useDefaultTween", &FurnitureVisual::_useDefaultTween)
        .Field("_shadow", &FurnitureVisual::_shadow)
        .Field("_placedPunchScale", &FurnitureVisual::_placedPunchScale)
        .Field("_placedPunchScaleDuration", &FurnitureVisual::_placedPunchScaleDuration);
}

void FurnitureVisual::SetOutline(Core::OutlineState toState) {
    using Core::OutlineState;
    _outline = toState;
    for (const auto& outline : _outlineRenderers) {
        JX::Shell::OutlineRenderer* renderer = outline.Get();
        if (!renderer) continue;
        if (toState == OutlineState::NoOutline) {
            renderer->SetOutLineActive(false);
            continue;
        }
        renderer->SetOutLineActive(true);
        // Only EditModeSelected is highlighted; EditModeNormal and Trouble show the outline
        // without it.
        renderer->HighLightOutline(toState == OutlineState::EditModeSelected, true);
    }
    for (const auto& line : _outlineLineRenderers) {
        engine::LineRenderer* renderer = line.Get();
        if (!renderer) continue;
        switch (toState) {
        case OutlineState::NoOutline: renderer->GetEntity().SetActive(false); break;
        case OutlineState::EditModeNormal:
            renderer->GetEntity().SetActive(true);
            renderer->Style().StartWidth = NormalLineWidth;
            break;
        case OutlineState::EditModeSelected:
            renderer->GetEntity().SetActive(true);
            renderer->Style().StartWidth = SelectedLineWidth;
            break;
        // Trouble leaves the lines as they were, both width and visibility, while the outline
        // renderers above are switched on.
        case OutlineState::Trouble: break;
        }
    }
}

void FurnitureVisual::SetOutlineColor(Core::OutlineState state) {
    _outlineColor = state;
    bool foundNull = false;
    const engine::Color color = JX::Shell::OutlineLut::Instance().GetOutlineColor(ShellState(state));
    for (const auto& line : _outlineLineRenderers) {
        engine::LineRenderer* renderer = line.Get();
        if (!renderer) {
            // Empty entries are only noted here, so the remaining renderers still get their colour
            // and one error is logged at the end, however many are missing.
            foundNull = true;
            continue;
        }
        renderer->Style().StartColor = color;
        renderer->Style().EndColor = color;
    }
    for (const auto& outline : _outlineRenderers) {
        if (JX::Shell::OutlineRenderer* renderer = outline.Get())
            renderer->SetColor(ShellState(state));
        else
            foundNull = true;
    }
    if (foundNull) Core::GameLogger::LogError(ClassName, "Found null renderer", &GetEntity());
}

void FurnitureVisual::PlayPlacedFX() {
    if (!_useDefaultTween) return;
    // Ends a punch still running, so that two quick landings do not work on the same scale
    // together.
    _tweenCache.KillAll(false);
    engine::Ref<engine::Transform> visual(&GetTransform());
    // Bound to both completion and kill, so a punch cut short does not leave the piece misshapen.
    // It sets the scale to (1, 1, 1), so this transform must rest at that scale. The Ref is tested
    // because the callback may come after the transform is gone.
    auto reset = [visual] {
        if (visual) visual->SetLocalScale(engine::Vector3::One());
    };
    engine::TweenHandle punch =
        engine::Tween::PunchScale(GetTransform(), _placedPunchScale, _placedPunchScaleDuration, 1, 1.0f);
    punch.SetTarget(GetTransform());
    punch.OnComplete(reset);
    punch.OnKill(reset);
    _tweenCache.Add(punch);
}

void FurnitureVisual::PlayFloatingInAirFX() {
    if (!_useDefaultTween) return;
    // Starts no effect of its own; it only ends a landing punch that is still playing.
    _tweenCache.KillAll(false);
}

void FurnitureVisual::OnDestroy() {
    _tweenCache.KillAll(false);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureVisual)
