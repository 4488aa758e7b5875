/*
 * Makes one copy of an effect template when it is first needed, plays and stops its parts and
 * keeps them sorted. Play leads through CreateEffectInstance to PlayEffectNow, either at once,
 * after a delay routine, or at the next OnEnable when the entity is inactive. The copy is reused
 * until UpdateEffect replaces it. Sorting runs through UpdateRenderOrder, which picks layer and
 * order by mode, and ApplyRenderOrder, which writes them; a subscribed renderer controller
 * triggers both again when it updates. The static PlayEffect shares only the particle sorting and
 * works without a controller component.
 */
#include "items/effects/EffectController.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/kernel/WeakAction.h"
#include "scene/kernel/GameLogger.h"
#include "scene/kernel/ObjectInitializer.h"
#include "scene/rendering/SortedRendererControllerEventProxy.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

namespace {
// A name for the error line; an entity that is not there gives an empty one.
std::string NameOf(const engine::Entity* entity) {
    return entity ? entity->Name() : std::string();
}

// Goes from layer value to ID to layer; a value that has no ID falls back to ID 0.
engine::SortingLayer LayerOfValue(int value) {
    return SortingAlgo::LayerOfID(SortingAlgo::SortingLayerIDOfValue(value).value_or(0));
}

// Systems used as sub-emitters are set along with the listed ones, one level deep, so they are
// drawn at the same layer and order as the system that spawns them. Empty entries are skipped.
void SortParticles(const FX& fx, engine::SortingLayer layer, int order) {
    for (const engine::Ref<engine::ParticleSystem>& system : fx.particles) {
        if (!system) continue;
        system->SetLayer(layer);
        system->SetOrder(order);
        for (const engine::SubEmitter& sub : system->SubEmitters())
            if (sub.System) {
                sub.System->SetLayer(layer);
                sub.System->SetOrder(order);
            }
    }
}
} // namespace

// Play is overloaded, so the cast picks the version that takes only a delay.
void EffectController::Describe(engine::Type<EffectController>& type) {
    type.Field("fxTemplate", &EffectController::fxTemplate)
        .Field("attachFXpoint", &EffectController::attachFXpoint)
        .Field("playOnAwake", &EffectController::playOnAwake)
        .Field("sortingMode", &EffectController::sortingMode)
        .Field("_sortingRendererController", &EffectController::_sortingRendererController)
        .Field("_renderer", &EffectController::_renderer)
        .Field("sortingLayer", &EffectController::sortingLayer)
        .Field("sortingOrder", &EffectController::sortingOrder)
        .Field("sortingOrderOffset", &EffectController::sortingOrderOffset)
        .Field("isResetRotation", &EffectController::isResetRotation)
        .Field("isResetScale", &EffectController::isResetScale)
        .Method("Play", static_cast<void (EffectController::*)(float)>(&EffectController::Play))
        .Method("Stop", &EffectController::Stop)
        .Method("Toggle", &EffectController::Toggle);
}

// A controller that came in as a plain field has no subscription yet, so it is passed through the
// setter. If Play has already subscribed it, the setter removes that handler first and one
// remains.
void EffectController::OnStart() {
    if (playOnAwake) Play(0.0f);
    if (_sortingRendererController) SetSortingRendererController(_sortingRendererController);
}

// Carries out a play that was asked for while the entity was inactive. The flag is cleared first
// because PlayEffectNow may set it again.
void EffectController::OnEnable() {
    if (!_playEffectWhenEnabled) return;
    _playEffectWhenEnabled = false;
    PlayEffectNow();
}

// The controller may outlive this component, so its event must not keep a handler that points
// here.
void EffectController::OnDestroy() {
    if (_sortingRendererController)
        _sortingRendererController->OnControllerUpdated.Remove(this, &EffectController::UpdateRenderOrder);
}

void EffectController::Play(float delay) {
    if (!_newEffectInstance) CreateEffectInstance();
    // Written as a negation so that NaN, for which the comparison is false, also plays at once.
    if (!(delay > 0.0f)) {
        PlayEffectNow();
        return;
    }
    // Two delayed plays in a row give one play, timed from the second call.
    CancelDelayedPlay();
    // A routine cannot start on an inactive entity: the play waits for the next enable instead.
    if (!GetEntity().ActiveInHierarchy()) {
        // The delay is not remembered: the effect plays as soon as the entity is enabled.
        _playEffectWhenEnabled = true;
        return;
    }
    _delayRoutine = JX::FromBrel::Utils::RoutineExtensions::ExecuteDelay(*this, delay, [this] { PlayEffectNow(); });
}

void EffectController::Play(engine::Color tintColor, float delay) {
    Play(delay);
    SetColor(tintColor);
}

// Clearing playOnAwake before the early return lets a Stop ahead of OnStart prevent the automatic
// play. The instance is kept, so a later Play reuses it.
void EffectController::Stop() {
    playOnAwake = false;
    if (!_newEffectInstance) return;
    if (_effectData) {
        for (const engine::Ref<engine::Renderer>& renderer : _effectData->OtherRenderers())
            if (renderer) renderer->SetEnabled(false);
        for (const engine::Ref<engine::ParticleSystem>& system : _effectData->FxData().particles)
            if (system) system->Stop();
    }
    // Waiting plays are dropped too, otherwise the effect would start again after being stopped.
    _playEffectWhenEnabled = false;
    CancelDelayedPlay();
}

void EffectController::Toggle(bool playOrStop) {
    if (playOrStop)
        Play(0.0f);
    else
        Stop();
}

// Only the first particle system is asked. An effect made of other renderers alone, or whose first
// entry is empty, counts as not playing.
bool EffectController::IsPlaying() const {
    if (!_newEffectInstance || !_effectData) return false;
    const auto& particles = _effectData->FxData().particles;
    return !particles.empty() && particles.front() && particles.front()->IsPlaying();
}

const FX* EffectController::Effect() {
    if (!_newEffectInstance) CreateEffectInstance();
    return _newEffectInstance && _effectData ? &_effectData->FxData() : nullptr;
}

// Goes through Effect, so colouring a controller that has a template but no instance creates one.
// Trails and other renderers keep their colours.
void EffectController::SetColor(engine::Color color) {
    const FX* fx = Effect();
    if (!fx) return;
    for (const engine::Ref<engine::ParticleSystem>& system : fx->particles)
        if (system) system->SetStartColor(color);
}

// The references to the old copy are emptied before the new one is made, because
// CreateEffectInstance returns at once while _newEffectInstance is set. An empty template leaves
// the controller without an instance.
void EffectController::UpdateEffect(engine::Asset<engine::Template> effect) {
    if (_newEffectInstance) engine::Runtime::Destroy(*_newEffectInstance);
    _newEffectInstance = {};
    _effectData = {};
    _sortingGroup = {};
    fxTemplate = std::move(effect);
    CreateEffectInstance();
}

// The argument is taken by value, so the current member can be passed in although the member is
// emptied below. An empty argument ends the old subscription and logs an error. No order is
// applied here; a caller that needs it at once calls UpdateRenderOrder.
void EffectController::SetSortingRendererController(engine::Ref<SortedRendererController> controller) {
    if (_sortingRendererController) {
        _sortingRendererController->OnControllerUpdated.Remove(this, &EffectController::UpdateRenderOrder);
        _sortingRendererController = {};
    }
    if (!controller) {
        engine::Entity* parent = GetEntity().Parent();
        GameLogger::LogError(ClassName, fmt::format("Set empty SortedRendererController to EffectController {}/{}/{}",
                                                    GetEntity().Name(), NameOf(parent),
                                                    NameOf(parent ? parent->Parent() : nullptr)));
        return;
    }
    _sortingRendererController = controller;
    controller->OnControllerUpdated.Add(this, &EffectController::UpdateRenderOrder);
}

bool EffectController::IsSortingSettingsValidate() const {
    switch (sortingMode) {
    case EffectSortingMode::RendererController: return static_cast<bool>(_sortingRendererController);
    case EffectSortingMode::Renderer: return static_cast<bool>(_renderer);
    case EffectSortingMode::Custom: return true;
    }
    return false;
}

int EffectController::GetSortingLayerValue() {
    return SortingAlgo::NameToValue(sortingLayer);
}

// The value is an index into the sorting layers: with 3 layers, 0 to 2 are accepted, while -1 or 3
// keeps the current layer name. Mode and order change in either case.
void EffectController::SetSortingLayerValueAndOrder(int sortingLayerValue, int order) {
    sortingMode = EffectSortingMode::Custom;
    auto layers = SortingAlgo::SortingLayers();
    if (sortingLayerValue >= 0 && sortingLayerValue < static_cast<int>(layers.size()))
        sortingLayer = std::string(layers[static_cast<size_t>(sortingLayerValue)]);
    sortingOrder = order;
    UpdateRenderOrder();
}

// The offset is added to the order of the source: a renderer at order 10 with an offset of 2 puts
// the effect at 12.
void EffectController::UpdateRenderOrder() {
    switch (sortingMode) {
    case EffectSortingMode::Custom:
        ApplyRenderOrder(LayerOfValue(SortingAlgo::NameToValue(sortingLayer)), sortingOrder + sortingOrderOffset);
        return;
    case EffectSortingMode::Renderer:
        // Without a renderer the effect still gets a defined place, the layer of ID 0 at order 0,
        // with the offset left out.
        if (!_renderer) {
            GameLogger::LogError(ClassName, GetEntity().Name() + " has null renderer", this);
            ApplyRenderOrder(SortingAlgo::LayerOfID(0), 0);
            return;
        }
        ApplyRenderOrder(_renderer->Layer(), _renderer->Order() + sortingOrderOffset);
        return;
    case EffectSortingMode::RendererController:
        if (!_sortingRendererController) return;
        ApplyRenderOrder(LayerOfValue(_sortingRendererController->GetTopSortingLayerValue()),
                         _sortingRendererController->GetTopOrderInLayer() + sortingOrderOffset);
        return;
    }
}

void EffectController::ApplyRenderOrder(engine::SortingLayer layer, int order) {
    // A sorting group on the instance takes the layer and order in place of the single parts,
    // which are then left untouched.
    if (_sortingGroup) {
        _sortingGroup->SetLayer(layer);
        _sortingGroup->SetOrder(order);
        return;
    }
    if (!_effectData) return;
    SortParticles(_effectData->FxData(), layer, order);
    for (const engine::Ref<engine::TrailRenderer>& trail : _effectData->TrailRenderData().trailRenders)
        if (trail) {
            trail->SetLayer(layer);
            trail->SetOrder(order);
        }
    for (const engine::Ref<engine::Renderer>& renderer : _effectData->OtherRenderers())
        if (renderer) {
            renderer->SetLayer(layer);
            renderer->SetOrder(order);
        }
}

// Does nothing when an instance exists or no template is set, so callers need not check the
// template. The new copy is not played here.
void EffectController::CreateEffectInstance() {
    if (_newEffectInstance || !fxTemplate) return;
    engine::Entity& instance = engine::Instantiate(*fxTemplate);
    _newEffectInstance = engine::Ref<engine::Entity>(instance);
    _sortingGroup = instance.GetComponent<engine::SortingGroup>();
    _effectData = instance.GetComponent<EffectData>();
    if (auto initializer = instance.GetComponent<ObjectInitializer>()) initializer->Initialize();

    engine::Transform& transform = instance.GetTransform();
    // Read before the parent changes, since parenting can alter local values; it is put back below
    // unless the rotation is reset.
    engine::Quaternion instantiatedRotation = transform.LocalRotation();
    if (attachFXpoint) {
        transform.SetParent(attachFXpoint.Get(), true);
        transform.SetLocalPosition(engine::Vector3::Zero());
    } else {
        // With no attach point the copy is placed once at this entity's position and not parented
        // to it, so it does not follow later movement.
        transform.SetPosition(GetTransform().Position());
    }
    if (isResetScale) transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalRotation(isResetRotation ? engine::Quaternion::Identity() : instantiatedRotation);

    UpdateRenderOrder();
    if (_sortingRendererController) SetSortingRendererController(_sortingRendererController);
    // Raised last, so listeners get a copy that is already placed and sorted but not yet played.
    OnEffectInstanceCreated.Raise(instance);
}

void EffectController::PlayEffectNow() {
    if (!GetEntity().ActiveInHierarchy()) {
        _playEffectWhenEnabled = true;
        return;
    }
    if (!_effectData) return;
    // Stop disables these renderers, so they have to be enabled again before the effect shows
    // fully.
    for (const engine::Ref<engine::Renderer>& renderer : _effectData->OtherRenderers())
        if (renderer) renderer->SetEnabled(true);
    for (const engine::Ref<engine::ParticleSystem>& system : _effectData->FxData().particles)
        if (system) system->Play();
}

void EffectController::CancelDelayedPlay() {
    _delayRoutine.Stop();
    _delayRoutine = {};
}

engine::Entity& EffectController::PlayEffect(const engine::Template& fxTemplate, engine::Transform& target,
                                             SortedRendererController* rendererController, int orderOffsetInLayer) {
    engine::Entity& instance = engine::Instantiate(fxTemplate, &target.GetEntity());
    instance.GetTransform().SetLocalPosition(engine::Vector3::Zero());
    instance.GetTransform().SetLocalScale(engine::Vector3::One());
    engine::Ref<EffectData> data = instance.GetComponent<EffectData>();
    // Without its list of parts there is nothing to sort or play; the copy is still the caller's.
    if (!data) return instance;
    if (rendererController) {
        engine::Ref<SortedRendererController> controller(rendererController);
        // Reads the controller's top layer and order afresh at each call. Both references are
        // tested because the effect and the controller can go away independently. Only particle
        // systems are sorted on this path, not trails or other renderers.
        auto follow = [data, controller, orderOffsetInLayer](std::span<const std::any>) {
            if (!data || !controller) return;
            SortParticles(data->FxData(), LayerOfValue(controller->GetTopSortingLayerValue()),
                          controller->GetTopOrderInLayer() + orderOffsetInLayer);
        };
        Rendering::SortedRendererControllerEventProxy::Track(
            instance, *rendererController,
            JX::FromBrel::Utils::WeakAction(data.Get(), engine::detail::MethodKey::Of(&EffectController::PlayEffect),
                                            follow));
    }
    for (const engine::Ref<engine::ParticleSystem>& system : data->FxData().particles)
        if (system) system->Play();
    return instance;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::EffectController)
