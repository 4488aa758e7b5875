#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/drag/QVDrag2D.h"
#include "items/effects/EffectController.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core {

// Fills the item's bounds, as min and max corners in the given transform's space.
using CalculateItemBoundsInSpaceDelegate =
    std::function<void(engine::Transform& space, engine::Vector3& min, engine::Vector3& max)>;

/// An item's small state effects: cooking (its pictures turn towards a cooked and at last a burnt colour, with
/// steam), steam that lingers after cooking, dripping that ends in a sparkle, and the dragging and wrap effects. It
/// keeps the item's cooked time, which the item saves.
class ItemDraggableVisualEffects : public engine::Component {
public:
    static void Describe(engine::Type<ItemDraggableVisualEffects>& type);

    static constexpr std::string_view ClassName = "ItemDraggableVisualEffects";
    static constexpr std::string_view IgnoreChangeColorTag = "IgnoreChangeColor";
    // The burnt colour is reached only in the last stretch of cooking.
    static constexpr float COOKING_PROGRESS_POW = 16.0f;

    const engine::Ref<SortedRendererController>& RenderController() const { return renderController; }
    // Binds the effects to the item's render order and follows changes of its pictures.
    virtual void SetRenderController(engine::Ref<SortedRendererController> controller);
    void SetItemDelegates(CalculateItemBoundsInSpaceDelegate calculateItemBoundsInSpace);
    // Safe to repeat: the drag is subscribed once.
    void InitializeDraggingEffects(QVCommon::QVDrag2D& drag);
    void OnDragStart(QVCommon::QVDrag& drag);
    void OnDragEnd(QVCommon::QVDrag& drag);

    void StartCookingEffect(bool playSound);
    void StopCookingEffect();
    virtual void UpdateCookedColor();
    void UpdateVisualFrom(const ItemDraggableVisualEffects& other);
    // Seconds; -1 lasts until stopped.
    void StartSteamingEffect(float time);
    void StopSteamingEffect();
    void StartDrippingEffect(float time);
    void StopDrippingEffect();
    // Seconds left while the drip plays, else -1.
    float GetDrippingLeftTime() const;
    void ShowSparkleEffect();
    void StopSparkleEffect();
    void PlayWrapEffect();

    virtual void UpdateEffectPositions();
    void UpdateInitialColorOfRenderers();
    void SetSVGRenderColor(engine::Color target, float t);

    float GetSaveData() const { return alreadyCookedTime; }
    // A loaded cooked item shows its colour: its raw colours are recorded first when cooking never did.
    void ApplySaveData(float cookedTime);
    void ResetToDefault();

    float AlreadyCookedTime() const { return alreadyCookedTime; }
    void SetAlreadyCookedTime(float seconds) { alreadyCookedTime = seconds; }
    bool IsCooking() const { return isCooking; }
    bool IsSteaming() const { return isSteaming; }
    bool IsDripping() const { return isDripping; }

    engine::Ref<EffectController> SteamEffect() const { return steamEffect; }
    engine::Ref<EffectController> DrippingEffect() const { return drippingEffect; }
    engine::Ref<EffectController> SparkleEffect() const { return sparkleEffect; }
    engine::Ref<EffectController> DraggingEffect() const { return draggingEffect; }
    engine::Ref<EffectController> WrapEffect() const { return wrapEffect; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnVectorGraphicsChanged() { UpdateEffectPositions(); }
    void FollowGraphicsOf(SortedRendererController& controller, bool follow);
    std::vector<engine::Ref<EffectController>> BoundEffects() const;

    engine::Ref<SortedRendererController> renderController;
    CalculateItemBoundsInSpaceDelegate _calculateItemBoundsInSpaceDelegate;
    engine::Color cookedColor{0.8f, 0.6f, 0.25f, 1.0f};
    float cookingTime = 10.0f;
    // Above this share of the cooking time the steam takes the item's colour.
    float burntPoint = 0.8f;
    engine::Color burntColor{1.0f, 1.0f, 1.0f, 1.0f};
    float alreadyCookedTime = 0.0f;
    bool isCooking = false;
    bool updateCookingEffect = false;
    std::vector<std::pair<engine::Ref<engine::VectorSpriteRenderer>, engine::Color>> initialRendererColors;
    engine::Ref<EffectController> steamEffect;
    float steamTime = 10.0f;
    bool isSteaming = false;
    float steamTimer = 0.0f;
    engine::Ref<EffectController> drippingEffect;
    float drippingTime = 5.0f;
    bool isDripping = false;
    float dripTimer = 0.0f;
    int _dripSoundId = -1;
    engine::Ref<EffectController> sparkleEffect;
    engine::Ref<EffectController> draggingEffect;
    engine::Ref<EffectController> wrapEffect;
    engine::Ref<QVCommon::QVDrag2D> _drag;
};

} // namespace QV::Brel::Core
