#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "framework/sound/SoundInfo.h"
#include "items/draggable/ISelectable.h"
#include "items/draggable/ItemDraggableSize.h"
#include "items/draggable/ItemRotation.h"
#include "items/draggable/ItemVisualParts.h"
#include "items/effects/ItemDraggableVisualEffects.h"
#include "items/frontplan/IDraggableSortingProxy.h"
#include "items/saving/ItemSaveData.h"
#include "scene/camera/ICameraBlocker.h"
#include "scene/camera/INavigable.h"
#include "scene/drag/INaviDraggable.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/saveable/SaveableObject.h"

namespace engine {
class Camera;
}
namespace QVCommon {
class QVRaycastReceiver;
}

namespace QV::Brel::Core {

class ActionArea;
class ActionAreaAttach;
class Drag2DProxy;

// Whether an area is of an area class (or derives from it); see AreaTypeOf.
using ActionAreaType = bool (*)(const ActionArea& area);
template <class T>
constexpr ActionAreaType AreaTypeOf() {
    return [](const ActionArea& area) { return dynamic_cast<const T*>(&area) != nullptr; };
}

/// A movable thing of a scene: food, toys, clothes, characters. Touches on it become taps or drags; while dragged it
/// swells, draws in front and lets the areas under it react; let go, it goes into the first area below it that takes
/// it. It is saved with the scene tree and can own areas of its own (a plate's surface, a character's hands). Item
/// kinds change it only through its virtual operations.
class ItemDraggable : public SaveableObject,
                      public IDraggableSortingProxy,
                      public ICameraBlocker,
                      public INavigable,
                      public IPostInitializeAfterHierarchyInitialized,
                      public ISelectable,
                      public INaviDraggable {
public:
    static void Describe(engine::Type<ItemDraggable>& type);

    static constexpr std::string_view ClassName = "ItemDraggable";
    static constexpr float GeneralItemDraggableDraggingMoveSpeed = 3.0f;
    static constexpr const char* VisualEffectManagerPath = "Managers/VisualEffectsManager";
    // A touch shorter than this (seconds, strictly) is a tap.
    static constexpr double TapMaxDuration = 0.2;

    /// Where a character's hand holds the item.
    struct AnimalAttachPoint {
        static void Describe(engine::Type<AnimalAttachPoint>& type);
        engine::Ref<engine::Transform> attachPoint;
        AnimalHandSide handside = AnimalHandSide::None;
    };

    using ItemEvent = engine::Event<ItemDraggable&>;
    using AreaEvent = engine::Event<ActionArea&>;
    using OwnAreaEvent = engine::Event<ItemDraggable&, ActionAreaAttach&, ItemDraggable&>;

    ItemEvent OnItemDragStart;
    ItemEvent OnItemDragging;
    ItemEvent OnItemDragEnd;
    AreaEvent OnItemPositioned;
    AreaEvent OnItemAttachedToArea;
    AreaEvent OnItemDetachedFromArea;
    AreaEvent OnItemHoveringOverArea;
    // The character that owns the hand slot.
    engine::Event<SaveableObject&> OnItemAttachedToAnimalHand;
    engine::Event<SaveableObject&> OnItemDetachedFromAnimalHand;
    engine::Event<SaveableObject&, ActionArea&> OnItemAttachedToAnimal;
    engine::Event<SaveableObject&, ActionArea&> OnItemDetachedFromAnimal;
    engine::Event<> OnItemTapped;
    ItemEvent OnItemSetToOrphan;
    OwnAreaEvent OnOtherItemAttachedToOwnAreas;
    OwnAreaEvent OnOtherItemDetachedFromOwnAreas;
    engine::Event<> OnEditUITurnedOn;
    engine::Event<> OnEditUITurnedOff;
    engine::Event<> OnEnterEditMode;
    engine::Event<> OnExitEditMode;
    ItemEvent OnItemWillWrap;
    ItemEvent OnItemUnwrapped;

    // Once per item, when its scene or its spawned sub-tree has finished initialising.
    static engine::Event<ItemDraggable&>& OnItemDraggableInitialized();
    // When set, moves every drop point before an area receives it.
    static std::function<engine::Vector2(ActionArea& area, engine::Vector2 point)> TriggerActionPointAdjustmentDelegate;

    // Properties.
    int ItemId() const { return itemId; }
    void SetItemId(int id) { itemId = id; }
    ItemDraggableSize Size() const { return size; }
    void SetSize(ItemDraggableSize value) { size = value; }
    bool HasFlipped() const;
    bool MarkedForSaving() const override { return _markedForSaving; }
    bool StopTraversal() const override { return _stopTraversal; }
    ItemDraggableVisualEffects* EffectManager() const { return effectManager.Get(); }
    bool CanDestroy() const { return canDestroy; }
    bool OnlyDraggableInEditMode() const { return _onlyDraggableInEditMode; }
    bool IsTransitionSmooth() const { return _isTransitionSmooth; }
    bool IsDragging() const { return _isDragging; }
    bool IsEditMode() const { return _isEditMode; }
    bool IsOrphan() const { return _isOrphan; }
    std::span<const ItemRotationConfig> RotationConfigs() const { return rotationConfig; }
    // Through the drag handle when there is one, else the item's own drag component.
    QVCommon::QVDrag2D* Drag2D() const;
    engine::Vector3 LastDraggingScreenPosition() const;
    engine::Vector3 LastDraggingWorldPosition() const;
    engine::Vector3 NaviReferencePosition() const override { return LastDraggingWorldPosition(); }
    bool AllAttachedObjectsCanDestroy();
    bool CanWrap() const { return _canWrap; }
    void SetCanWrap(bool canWrap) { _canWrap = canWrap; }
    // No item is ever wrapped.
    bool IsWrapped() const { return false; }
    engine::Transform& RaycastTransform() const;

    // Set-up and the save walk.
    void Initialize() override;
    void GetPostInitializers(std::vector<engine::Ref<IPostInitializeAfterHierarchyInitialized>>& list) override;
    void PostInitializeAfterHierarchyInitialized() override;
    virtual void HandleSceneInitialized();
    void ToggleObject(ObjectState state, bool withChildren) override;
    std::shared_ptr<SaveData> GetSaveData() override;
    void ApplySaveData(const SaveData& data) override;

    // IDraggable and the sorting proxy.
    engine::Entity& GetEntity() const override { return engine::Component::GetEntity(); }
    void SetDragPlane(engine::Ref<QVCommon::QVPlane> plane) override;
    void SetDragCamera(engine::Ref<engine::Camera> camera) override;
    void StopDragging() override;
    // The saveable object's sorting, which drives the item's renderer controller.
    ISortingProxy& SortingProxy() override { return *this; }

    // The house designer.
    void EnterSelectedMode() override;
    void ExitSelectedMode() override;
    void EnterDraggingMode() override;
    void ExitDraggingMode() override;
    void EnterEditMode();
    void ExitEditMode();

    // Dragging.
    void EnableDrag(bool enable);
    // Hands a finger that is still down to this item, as if it had touched it.
    void StartDragging(QVCommon::QVRaycastHit hit);
    virtual void HandleOnDragStartSpecificActions();
    virtual void HandleOnDragEndSpecificActions();

    // Hovering and dropping.
    virtual void TriggerHooverAreas();
    virtual void OnHoveringOverArea(ActionArea& area);
    virtual bool TryToAttach(std::span<const ActionAreaType> ignoredAreaTypes,
                             std::span<ActionArea* const> ignoredAreas, std::optional<engine::Vector2> desiredPosition,
                             bool useTween);
    virtual bool TryToAttach(std::span<const ActionAreaType> ignoredAreaTypes,
                             std::optional<engine::Vector2> desiredPosition, bool useTween);
    // The area that would take the item if it stood at `position`; nothing is dropped.
    ActionArea* GetTargetAreaAtPosition(engine::Vector3 position, std::span<const ActionAreaType> ignoredAreaTypes);
    static void FilterAreas(std::vector<engine::Ref<ActionArea>>& areas, std::vector<engine::ColliderHit2D>& hits,
                            std::span<ActionArea* const> ignoredAreas);
    static bool IsAreaIgnored(const ActionArea& area, std::span<const ActionAreaType> ignoredAreaTypes);
    static bool TriggerAction(ActionArea& area, ItemDraggable& item, bool useTween, engine::Vector2 point);
    bool ProcessHoverTriggers(std::span<const engine::Ref<ActionArea>> areas);
    bool TryPerformAction(std::span<const ActionAreaType> ignoredAreaTypes, bool useTween,
                          std::span<const engine::Ref<ActionArea>> areas, std::span<const engine::ColliderHit2D> hits);
    ActionArea* FindSuitableArea(std::span<const ActionAreaType> ignoredAreaTypes,
                                 std::span<const engine::Ref<ActionArea>> areas);
    bool AcceptedForCooking(const ActionArea& area) const;
    bool IsOwnSlot(const ActionArea& area) const;
    bool IsParentOf(const engine::Transform& transform) const;
    virtual bool CanAttachArea(ActionArea& area);

    // Areas and characters.
    virtual void OnItemTriggeredArea(ActionArea& area);
    virtual void OnAttachedToArea(ActionArea& area);
    virtual void OnDetachedFromArea(ActionArea& area);
    virtual void HandleOnAttachedToAnimalHand(SaveableObject& animal);
    virtual void HandleOnDetachedFromAnimalHand(SaveableObject& animal);
    // An attach area calls it when the item has finished moving into place.
    void OnPositioned(ActionArea& area);
    void NotifyItemAttachedToAnimal(SaveableObject& animal, ActionArea& area);
    void NotifyItemDetachedFromAnimal(SaveableObject& animal, ActionArea& area);
    void NotifyItemSetToOrphan();
    // Lets the holding area go, then leaves the parent, keeping the world position.
    void Detach();
    void OnItemAttachedToOwnedArea(ActionAreaAttach& area, ItemDraggable& item) override;
    void OnItemDetachedFromOwnedArea(ActionAreaAttach& area, ItemDraggable& item) override;
    static void ToggleCookingOnItem(ItemDraggable& item, bool isCooking);

    // Wrapping, driven from outside.
    virtual void NotifyWillWrap();
    virtual void NotifyUnwrapped();

    // Geometry.
    int GetStackingDepth();
    engine::Transform& GetAnimalAttachPivot(AnimalHandSide handSide) const;
    engine::Vector3 GetRotationByType(ItemRotationType type) const;
    engine::Bounds GetPlaceColliderBounds() const;
    engine::Bounds GetDragColliderBounds();
    void CalculateItemBoundsInSpace(engine::Transform& otherTransform, engine::Vector3& min, engine::Vector3& max);
    engine::Bounds GetItemLocalBoundsOfSprite();

    // Flags of the save walk.
    void SetMarkedForSaving(bool marked) { _markedForSaving = marked; }
    void SetStopTraversal(bool stop) { _stopTraversal = stop; }

    // Scale.
    void TryKillScaleSequence();
    void ResetScaleToNormal();
    // The landing sound of a placement move.
    void PlayPositionTweenSound();

    // Fields content sets.
    engine::Ref<engine::Component> _flipController;
    engine::Ref<engine::Collider2D> _placeSizeCollider;
    bool _stopTraversal = false;
    bool _markedForSaving = true;
    int itemId = 0;
    engine::Ref<QV::Brel::Core::Drag2DProxy> Drag2DProxy;
    ItemDraggableSize size = ItemDraggableSize::ItemSmall;
    // Used for placement.
    engine::Ref<engine::Transform> raycastTransform;
    // Used for hovering check.
    std::vector<engine::Ref<engine::Transform>> _hoveringRaycastTransforms;
    // Made at initialisation from its template when content sets none.
    engine::Ref<ItemDraggableVisualEffects> effectManager;
    std::vector<AnimalAttachPoint> animalAttachPoints;
    bool scaleUpOnDrag = true;
    bool canDestroy = true;
    bool _onlyDraggableInEditMode = false;
    bool canCook = true;
    bool _isTransitionSmooth = false;
    std::vector<ItemRotationConfig> rotationConfig;
    engine::Asset<JX::FromBrel::Sound::SoundInfo> onDragStartSound;
    engine::Asset<JX::FromBrel::Sound::SoundInfo> onDraggingSound;
    engine::Asset<JX::FromBrel::Sound::SoundInfo> onDragEndSound;
    bool _useDropTween = true;
    engine::Ref<engine::Component> _furnitureVisual;

    int DraggingSoundId() const { return _onDraggingSoundId; }
    const engine::Sequence& ScaleSequence() const { return _scaleSequence; }

protected:
    void OnMade() override;
    void OnDestroy() override;
    // Teardown when the entity goes.
    virtual void HandleDestroyed();

private:
    void HandleDragStart(QVCommon::QVDrag& drag);
    void HandleDragging(QVCommon::QVDrag& drag);
    void HandleDragEnd(QVCommon::QVDrag& drag);
    void HandleTouch(QVCommon::QVRaycastHit hit);
    void HandleRelease(QVCommon::QVRaycastHit hit);
    void HandleControllerUpdated();
    void ToggleInputCollider(bool enable);
    void EnsureEffectManager();
    void SetOutline(OutlineState state);
    void StopDraggingSound();
    std::vector<engine::Ref<QVCommon::QVRaycastReceiver>> DragReceivers() const;
    void HoverPoints(std::vector<engine::Vector2>& points) const;
    engine::Vector2 PlacementPoint() const;

    mutable engine::Ref<QVCommon::QVDrag2D> _drag;
    bool _isDragging = false;
    bool _isEditMode = false;
    int _onDraggingSoundId = -1;
    engine::Sequence _scaleSequence;
    double _touchStartTime = 0.0;
    bool _isOrphan = false;
    bool _canWrap = true;
    bool _sceneInitializedHandled = false;
};

} // namespace QV::Brel::Core
