#pragma once

#include <string>

#include "engine/assets/Template.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/SortingGroup.h"
#include "items/effects/EffectData.h"
#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core {

/// Where an effect takes its sorting layer and order from.
enum class EffectSortingMode { RendererController = 0, Renderer = 1, Custom = 2 };

constexpr auto Describe(EffectSortingMode) {
    using M = EffectSortingMode;
    return std::array{engine::EnumName<M>{M::RendererController, "RendererController"},
                      engine::EnumName<M>{M::Renderer, "Renderer"}, engine::EnumName<M>{M::Custom, "Custom"}};
}

/// Plays one particle effect made from a template on first use, tinted if asked, and keeps it drawn in step with a
/// chosen sorting source: an object's renderer controller, one renderer, or a fixed layer and order.
class EffectController : public engine::Component, public ISortingProxy {
public:
    static void Describe(engine::Type<EffectController>& type);
    static constexpr std::string_view ClassName = "EffectController";

    engine::Event<engine::Entity&> OnEffectInstanceCreated;

    // Seconds of scaled game time; 0 or less (or not a number) plays now. Only the last delayed play survives.
    void Play(float delay);
    // The tint applies at once, also when the play itself waits.
    void Play(engine::Color tintColor, float delay);
    void Stop();
    void Toggle(bool playOrStop);
    bool IsPlaying() const;
    // Makes the instance first when there is none and a template is set; null without either.
    const FX* Effect();
    void SetColor(engine::Color color);
    // Replaces the instance by a new one of `effect`, not played.
    void UpdateEffect(engine::Asset<engine::Template> effect);
    void SetSortingRendererController(engine::Ref<SortedRendererController> controller);
    void UpdateRenderOrder();

    bool IsSortingModeRenderController() const { return sortingMode == EffectSortingMode::RendererController; }
    bool IsSortingModeRenderer() const { return sortingMode == EffectSortingMode::Renderer; }
    bool IsSortingModeCustom() const { return sortingMode == EffectSortingMode::Custom; }
    bool IsSortingSettingsValidate() const;

    // The layer of `sortingLayer` and `sortingOrder`, whatever the mode; the offset is not counted.
    int GetSortingLayerValue() override;
    int GetOrderInLayer() override { return sortingOrder; }
    // Switches to a fixed layer and order.
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingOrderHeightInLayer() override { return 0; }

    // Fire and forget: a copy of `fxTemplate` under `target`, played at once, sorted to the controller's top layer
    // and order plus the offset at each of its updates. The caller owns the copy.
    static engine::Entity& PlayEffect(const engine::Template& fxTemplate, engine::Transform& target,
                                      SortedRendererController* rendererController, int orderOffsetInLayer);

    engine::Ref<engine::Entity> EffectInstance() const { return _newEffectInstance; }
    void SetTemplate(engine::Asset<engine::Template> fxTemplate) { this->fxTemplate = std::move(fxTemplate); }
    void SetAttachPoint(engine::Ref<engine::Transform> point) { attachFXpoint = point; }
    void SetSortingMode(EffectSortingMode mode) { sortingMode = mode; }
    void SetRenderer(engine::Ref<engine::Renderer> renderer) { _renderer = renderer; }
    void SetCustomSorting(std::string layer, int order) {
        sortingLayer = std::move(layer);
        sortingOrder = order;
    }
    void SetSortingOrderOffset(int offset) { sortingOrderOffset = offset; }
    void SetPlayOnAwake(bool play) { playOnAwake = play; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;
    void CreateEffectInstance();
    void PlayEffectNow();
    void CancelDelayedPlay();
    void ApplyRenderOrder(engine::SortingLayer layer, int order);

    engine::Asset<engine::Template> fxTemplate;
    engine::Ref<engine::Transform> attachFXpoint;
    bool playOnAwake = false;
    EffectSortingMode sortingMode = EffectSortingMode::RendererController;
    engine::Ref<SortedRendererController> _sortingRendererController;
    engine::Ref<engine::Renderer> _renderer;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    int sortingOrderOffset = 0;
    bool isResetRotation = true;
    bool isResetScale = true;

    engine::Ref<EffectData> _effectData;
    engine::Ref<engine::Entity> _newEffectInstance;
    engine::RoutineHandle _delayRoutine;
    bool _playEffectWhenEnabled = false;
    engine::Ref<engine::SortingGroup> _sortingGroup;
};

} // namespace QV::Brel::Core
