/*
 * Drives the visual effects of an item: cooking tint, steam, dripping, sparkle, dragging and
 * wrapping. OnUpdate advances the cooked time and the steam and drip timers, and the Start and
 * Stop methods only set the flags and times it reads. Tinting mixes from recorded initial colours,
 * so these must be recorded while the sprites still show their untinted look. The renderer
 * controller supplies both the sprites to tint and the sorting of the effects.
 */
#include "items/effects/ItemDraggableVisualEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/sound/SoundPlayer.h"
#include "items/effects/ItemEffectSounds.h"

namespace QV::Brel::Core {

namespace {
// Linear mix that does not clamp t: 0 gives `from`, 1 gives `to`, and 1.0 to 0.5 at t = 0.5 gives
// 0.75.
engine::Color Blend(engine::Color from, engine::Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// The cast drops empty references and other renderer kinds. The pointers are not owned and are
// meant for immediate use.
std::vector<engine::VectorSpriteRenderer*> VectorRenderersOf(const SortedRendererController& controller) {
    std::vector<engine::VectorSpriteRenderer*> found;
    for (const engine::Ref<engine::Renderer>& renderer : controller.AllRenderers())
        if (auto* vector = dynamic_cast<engine::VectorSpriteRenderer*>(renderer.Get())) found.push_back(vector);
    return found;
}
} // namespace

void ItemDraggableVisualEffects::Describe(engine::Type<ItemDraggableVisualEffects>& type) {
    type.Field("cookedColor", &ItemDraggableVisualEffects::cookedColor)
        .Field("cookingTime", &ItemDraggableVisualEffects::cookingTime)
        .Field("burntPoint", &ItemDraggableVisualEffects::burntPoint)
        .Field("burntColor", &ItemDraggableVisualEffects::burntColor)
        .Field("steamEffect", &ItemDraggableVisualEffects::steamEffect)
        .Field("steamTime", &ItemDraggableVisualEffects::steamTime)
        .Field("drippingEffect", &ItemDraggableVisualEffects::drippingEffect)
        .Field("drippingTime", &ItemDraggableVisualEffects::drippingTime)
        .Field("sparkleEffect", &ItemDraggableVisualEffects::sparkleEffect)
        .Field("draggingEffect", &ItemDraggableVisualEffects::draggingEffect)
        .Field("wrapEffect", &ItemDraggableVisualEffects::wrapEffect);
}

// The wrap effect is left out; it gets its controller in PlayWrapEffect, just before it plays.
std::vector<engine::Ref<EffectController>> ItemDraggableVisualEffects::BoundEffects() const {
    std::vector<engine::Ref<EffectController>> effects;
    for (const auto& effect : {steamEffect, drippingEffect, sparkleEffect, draggingEffect})
        if (effect) effects.push_back(effect);
    return effects;
}

// Removing before adding keeps a single handler per renderer when the same controller is followed
// twice.
void ItemDraggableVisualEffects::FollowGraphicsOf(SortedRendererController& controller, bool follow) {
    for (engine::VectorSpriteRenderer* renderer : VectorRenderersOf(controller)) {
        renderer->OnGraphicsChanged.Remove(this, &ItemDraggableVisualEffects::OnVectorGraphicsChanged);
        if (follow) renderer->OnGraphicsChanged.Add(this, &ItemDraggableVisualEffects::OnVectorGraphicsChanged);
    }
}

// The old controller's renderers must be released before the member is replaced, as they are found
// through it. Outside play mode nothing changes.
void ItemDraggableVisualEffects::SetRenderController(engine::Ref<SortedRendererController> controller) {
    if (!engine::Application::IsPlaying()) return;
    if (renderController) FollowGraphicsOf(*renderController, false);
    renderController = controller;
    if (renderController) FollowGraphicsOf(*renderController, true);
    for (const engine::Ref<EffectController>& effect : BoundEffects())
        effect->SetSortingRendererController(renderController);
    UpdateEffectPositions();
}

void ItemDraggableVisualEffects::SetItemDelegates(CalculateItemBoundsInSpaceDelegate calculateItemBoundsInSpace) {
    _calculateItemBoundsInSpaceDelegate = std::move(calculateItemBoundsInSpace);
}

// Handlers are removed before they are added, so repeating the call for the same drag does not
// play the effect twice. The drag is remembered so that OnDestroy can unsubscribe.
void ItemDraggableVisualEffects::InitializeDraggingEffects(QVCommon::QVDrag2D& drag) {
    if (!draggingEffect) return;
    draggingEffect->SetSortingRendererController(renderController);
    drag.OnDragStart.Remove(this, &ItemDraggableVisualEffects::OnDragStart);
    drag.OnDragEnd.Remove(this, &ItemDraggableVisualEffects::OnDragEnd);
    drag.OnDragStart.Add(this, &ItemDraggableVisualEffects::OnDragStart);
    drag.OnDragEnd.Add(this, &ItemDraggableVisualEffects::OnDragEnd);
    _drag = engine::Ref<QVCommon::QVDrag2D>(drag);
}

void ItemDraggableVisualEffects::OnDragStart(QVCommon::QVDrag&) {
    if (draggingEffect) draggingEffect->Play(0.0f);
}

void ItemDraggableVisualEffects::OnDragEnd(QVCommon::QVDrag&) {
    if (draggingEffect) draggingEffect->Stop();
}

void ItemDraggableVisualEffects::OnDestroy() {
    if (renderController) FollowGraphicsOf(*renderController, false);
    if (_drag) {
        _drag->OnDragStart.Remove(this, &ItemDraggableVisualEffects::OnDragStart);
        _drag->OnDragEnd.Remove(this, &ItemDraggableVisualEffects::OnDragEnd);
    }
}

void ItemDraggableVisualEffects::OnUpdate() {
    float delta = engine::Time::DeltaTime();
    if (updateCookingEffect) {
        // The last step may overshoot, for example 9.99 plus 0.02 with a cooking time of 10;
        // UpdateCookedColor clamps the ratio to 1. The next frame ends the updates, while
        // isCooking stays set until StopCookingEffect.
        if (alreadyCookedTime < cookingTime) {
            alreadyCookedTime += delta;
            UpdateCookedColor();
        } else {
            updateCookingEffect = false;
        }
    }
    // A time of -1 means no limit: the timer stands still and the steam lasts until it is stopped.
    if (isSteaming && steamTime != -1.0f) {
        if (steamTime > steamTimer)
            steamTimer += delta;
        else
            StopSteamingEffect();
    }
    // A drip that runs out its time ends with a sparkle; one stopped from elsewhere does not.
    if (isDripping && drippingTime != -1.0f) {
        if (drippingTime > dripTimer) {
            dripTimer += delta;
        } else {
            StopDrippingEffect();
            ShowSparkleEffect();
        }
    }
}

// Two mixes work together: w moves the target from cookedColor to burntColor, and r moves the
// sprites from their initial colour to that target. With an initial channel of 1.0, a target of
// 0.4 and r = 0.5 the sprite shows 0.7. At r = 1 w is also 1, so the sprites end at burntColor.
// The steam stays white up to burntPoint and then takes the target colour.
void ItemDraggableVisualEffects::UpdateCookedColor() {
    float r = std::clamp(alreadyCookedTime / cookingTime, 0.0f, 1.0f);
    float w = std::clamp(std::pow(r, COOKING_PROGRESS_POW), 0.0f, 1.0f);
    engine::Color c = Blend(cookedColor, burntColor, w);
    SetSVGRenderColor(c, r);
    // Only a steam that shows: tinting makes its effect, and a made effect that was never played still shows its
    // pictures, as on a cooked item just loaded.
    if (engine::Application::IsPlaying() && steamEffect && isSteaming)
        steamEffect->SetColor(r <= burntPoint ? engine::Color(1, 1, 1, 1) : c);
}

// Mixes from the recorded colour, not the current one, so repeated calls do not add up and a share
// of 0 restores the initial look. Sprites with the ignore tag are left alone.
void ItemDraggableVisualEffects::SetSVGRenderColor(engine::Color target, float t) {
    if (!renderController) return;
    float share = std::clamp(t, 0.0f, 1.0f);
    for (const auto& [renderer, initial] : initialRendererColors)
        if (renderer && !renderer->GetEntity().CompareTag(IgnoreChangeColorTag))
            renderer->SetColor(Blend(initial, target, share));
}

// Call this only while the sprites are untinted; a tint present now would be recorded as the
// initial colour.
void ItemDraggableVisualEffects::UpdateInitialColorOfRenderers() {
    initialRendererColors.clear();
    if (!renderController) return;
    for (engine::VectorSpriteRenderer* renderer : VectorRenderersOf(*renderController))
        initialRendererColors.emplace_back(engine::Ref<engine::VectorSpriteRenderer>(renderer), renderer->GetColor());
}

void ItemDraggableVisualEffects::StartCookingEffect(bool playSound) {
    if (isCooking) return;
    isCooking = true;
    updateCookingEffect = true;
    // Only a raw item records its colours. One that was cooked before goes on from its saved time
    // and keeps the colours recorded earlier.
    if (alreadyCookedTime == 0.0f) {
        UpdateEffectPositions();
        UpdateInitialColorOfRenderers();
    }
    if (playSound) ItemEffectSounds::PlayCooking(GetTransform());
    StartSteamingEffect(-1.0f);
}

void ItemDraggableVisualEffects::StopCookingEffect() {
    if (!isCooking) return;
    isCooking = false;
    updateCookingEffect = false;
    // The steam is not cut off: it gets a fresh limit of 3 seconds, which OnUpdate counts down.
    steamTimer = 0.0f;
    steamTime = 3.0f;
}

// Takes over the cooked time only; the tint is worked out from this item's own recorded colours.
void ItemDraggableVisualEffects::UpdateVisualFrom(const ItemDraggableVisualEffects& other) {
    alreadyCookedTime = other.alreadyCookedTime;
    UpdateCookedColor();
}

// Starting steam ends a drip, but StartDrippingEffect does not end steam. While already steaming,
// a call only restarts the timer with the new limit.
void ItemDraggableVisualEffects::StartSteamingEffect(float time) {
    if (isDripping) StopDrippingEffect();
    if (!isSteaming && steamEffect) steamEffect->Play(0.0f);
    steamTimer = 0.0f;
    steamTime = time;
    isSteaming = true;
}

void ItemDraggableVisualEffects::StopSteamingEffect() {
    if (steamEffect) steamEffect->Stop();
    isSteaming = false;
}

void ItemDraggableVisualEffects::StartDrippingEffect(float time) {
    // Skipped while already dripping, so a repeated start renews the time without a second sound
    // whose ID would replace the first.
    if (!isDripping && drippingEffect) {
        drippingEffect->Play(0.0f);
        _dripSoundId = ItemEffectSounds::PlayWaterDripping(GetTransform());
    }
    dripTimer = 0.0f;
    drippingTime = time;
    isDripping = true;
}

void ItemDraggableVisualEffects::StopDrippingEffect() {
    if (drippingEffect) {
        // An ID of -1 stands for no sound to stop.
        if (_dripSoundId != -1) JX::FromBrel::Sound::SoundPlayer::Stop(_dripSoundId);
        _dripSoundId = -1;
        drippingEffect->Stop();
    }
    isDripping = false;
}

// With a time of 5 and a timer at 2 the answer is 3. It is -1 when the effect is not playing, and
// also for a drip without limit, whose timer stays at 0.
float ItemDraggableVisualEffects::GetDrippingLeftTime() const {
    return drippingEffect && drippingEffect->IsPlaying() ? drippingTime - dripTimer : -1.0f;
}

void ItemDraggableVisualEffects::ShowSparkleEffect() {
    if (sparkleEffect) sparkleEffect->Play(0.0f);
}

void ItemDraggableVisualEffects::StopSparkleEffect() {
    if (sparkleEffect) sparkleEffect->Stop();
}

void ItemDraggableVisualEffects::PlayWrapEffect() {
    if (!wrapEffect) return;
    wrapEffect->SetSortingRendererController(renderController);
    wrapEffect->Play(0.0f);
}

// Sets heights only and keeps x and z: steam at the top of the item, drips at the bottom, the
// sparkle halfway. Bounds from -1 to 3 put the sparkle at 1. Without the delegate nothing moves.
void ItemDraggableVisualEffects::UpdateEffectPositions() {
    if (!_calculateItemBoundsInSpaceDelegate) return;
    engine::Vector3 min, max;
    _calculateItemBoundsInSpaceDelegate(GetTransform(), min, max);
    auto setLocalY = [](EffectController& effect, float y) {
        engine::Transform& transform = effect.GetTransform();
        engine::Vector3 local = transform.LocalPosition();
        transform.SetLocalPosition({local.x, y, local.z});
    };
    if (steamEffect) setLocalY(*steamEffect, max.y);
    if (drippingEffect) setLocalY(*drippingEffect, min.y);
    // The bounds are in this manager's space, so the sparkle's middle is too.
    if (sparkleEffect) setLocalY(*sparkleEffect, (min.y + max.y) / 2.0f);
}

void ItemDraggableVisualEffects::ApplySaveData(float cookedTime) {
    alreadyCookedTime = cookedTime;
    // Colours are recorded only when there are none, since on an item already tinted they would be
    // taken from the tint.
    if (alreadyCookedTime > 0.0f && initialRendererColors.empty()) {
        UpdateEffectPositions();
        UpdateInitialColorOfRenderers();
    }
    // Also at 0, as when an orphan comes back: its recorded colours are shown raw again.
    if (!initialRendererColors.empty()) UpdateCookedColor();
}

void ItemDraggableVisualEffects::ResetToDefault() {
    isCooking = false;
    updateCookingEffect = false;
    isSteaming = false;
    alreadyCookedTime = 0.0f;
    // At a share of 0 the white has no influence; each recorded sprite goes back to its initial
    // colour.
    SetSVGRenderColor(engine::Color(1, 1, 1, 1), 0.0f);
    if (draggingEffect) draggingEffect->Stop();
    // Through the drip's own stop, so that its sound ends with it.
    StopDrippingEffect();
    if (sparkleEffect) sparkleEffect->Stop();
    if (steamEffect) steamEffect->Stop();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemDraggableVisualEffects)
