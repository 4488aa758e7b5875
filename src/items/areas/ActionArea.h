#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/TweenCache.h"
#include "framework/input/raycast/IQVRaycastReceiverSortingProxy.h"
#include "items/avatar/AvatarPose.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/saveable/ObjectState.h"
#include "scene/saveable/SaveData.h"

namespace engine {
class Collider2D;
class Renderer;
} // namespace engine

namespace QV::Brel::Core {

class ISortingProxy;
class ItemDraggable;
class SaveableObject;
enum class ItemRotationType : int;
enum class ItemDraggableSize : int;

/// Which of an area's item filters apply (bits).
enum class AcceptedItemFilterType : int { None = 0, Size = 2, Identifier = 8 };

constexpr auto Describe(AcceptedItemFilterType) {
    using E = engine::EnumName<AcceptedItemFilterType>;
    return std::array{E{AcceptedItemFilterType::None, "None"}, E{AcceptedItemFilterType::Size, "Size"},
                      E{AcceptedItemFilterType::Identifier, "Identifier"}};
}

/// Where an area's own layer and order, or those of the items it places, come from.
enum class ActionAreaSortingMode : int { Absolute = 0, SortingRenderer = 10, ExternalSortingProxy = 20 };

constexpr auto Describe(ActionAreaSortingMode) {
    using E = engine::EnumName<ActionAreaSortingMode>;
    return std::array{E{ActionAreaSortingMode::Absolute, "Absolute"},
                      E{ActionAreaSortingMode::SortingRenderer, "SortingRenderer"},
                      E{ActionAreaSortingMode::ExternalSortingProxy, "ExternalSortingProxy"}};
}

/// A fixed sorting layer (by name and by its position in the layer list) and order.
struct ActionAreaAbsoluteSortingSettings {
    static void Describe(engine::Type<ActionAreaAbsoluteSortingSettings>& type);
    std::string sortingLayerName;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
};

/// A renderer whose layer and order are borrowed, plus an order offset.
struct ActionAreaSortingRendererSettings {
    static void Describe(engine::Type<ActionAreaSortingRendererSettings>& type);
    engine::Ref<engine::Renderer> sortingRenderer;
    int sortingOrderOffset = 0;
};

/// Another object's sorting answers, borrowed, plus an order offset.
struct ActionAreaExternalSortingProxySettings {
    static void Describe(engine::Type<ActionAreaExternalSortingProxySettings>& type);
    engine::Ref<engine::Component> externalSortingProxyObject;
    // Looked up from the object by the area's validation.
    engine::Ref<QVCommon::IQVRaycastReceiverSortingProxy> externalSortingProxy;
    int sortingOrderOffset = 0;
};

// Replaces an area's whole accept test: (item, ignoreActiveStatus) -> accepted.
using ItemDraggableFilter = std::function<bool(ItemDraggable& item, bool ignoreActiveStatus)>;
// Adjusts the point where an area places an item.
using MatchPivot = std::function<engine::Vector3(engine::Vector3 position, ItemDraggable& item)>;

/// A drop zone of a location: it decides whether it takes a dragged item, where and how the item lands in it, and
/// what a drop, or a placement without animation while a scene loads, does. Every kind of area derives from it.
class ActionArea : public engine::Component, public IInitializeable, public QVCommon::IQVRaycastReceiverSortingProxy {
public:
    static void Describe(engine::Type<ActionArea>& type);

    static constexpr std::string_view ClassName = "ActionArea";

    // Sets the owner and index, then initialises.
    void Initialize(SaveableObject& owner, int index);
    // Finds the collider, moves the entity to the area layer and validates the settings.
    void Initialize() override;
    virtual void OnValidate();

    virtual void OnItemHovering(ItemDraggable& item);
    // Nothing when the state is the current one; otherwise records it and enables the collider only when Active.
    virtual void ToggleArea(ObjectState state, bool withChildren);
    // Places the item at once, whatever the area's state; ForceTrigger is set for the duration.
    bool ForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition);
    virtual bool DoForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition);
    // A drop: true when this area or its fallback took the item.
    virtual bool TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition);
    void InterruptAction(ItemDraggable& item);
    virtual void OnActionTriggered(ItemDraggable& item);
    virtual void OnActionInterrupted(ItemDraggable& item);
    virtual bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus);
    virtual bool CanItemTriggerHooverArea(ItemDraggable& item);
    virtual engine::Vector2 GetItemTargetPositionInArea(ItemDraggable& item,
                                                        std::optional<engine::Vector2> desiredPosition);
    virtual engine::Vector3 GetItemTargetLocalRotation(ItemDraggable& item);
    virtual void StartPositionItemSequence(ItemDraggable& item, engine::Vector3 targetPosition);
    virtual engine::TweenHandle DoPlaceSequence(ItemDraggable& item);
    engine::TweenHandle DoMoveSequence(ItemDraggable& item, engine::Vector3 localTargetPosition);
    virtual void OnItemPositioned(ItemDraggable& item);
    virtual void SortInArea(ISortingProxy& sortingProxy, engine::Vector3 position);

    engine::Vector2 GetClampPositionInArea(ItemDraggable& item, engine::Collider2D* collider,
                                           engine::Vector2 targetPosition);
    engine::Vector2 GetAnimalTargetPositionOffset(ItemDraggable& item);
    void TryKillItemDraggableSequence(ItemDraggable& item);

    // The area's own layer and order, for sorted picking and for furniture.
    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    // The area's record, with the extension of the entity's container (none without one).
    std::shared_ptr<SaveData> GetSaveData();
    void ApplySaveData(const SaveData& saveData);
    std::shared_ptr<SaveDataExt> GetSaveDataExt();
    void ApplySaveDataExt(const std::shared_ptr<SaveDataExt>& saveDataExt);
    // Graphs may mark an area for saving; no code of the game does.
    void SetMarkedForSaving(bool bSave) { _markedForSaving = bSave; }
    bool MarkedForSaving() const { return _markedForSaving; }

    Avatar::AvatarPose AnimalPose() const { return TriggerAnimalPose ? animalPose : Avatar::AvatarPose::Normal; }
    void SetAnimalPose(Avatar::AvatarPose pose) { animalPose = pose; }
    Avatar::AvatarSleepDirection SleepDirection() const { return sleepDirection; }
    bool IsTriggeringPose() const { return TriggerAnimalPose; }
    bool IsTriggeringSleepPose() const { return TriggerAnimalPose && animalPose == Avatar::AvatarPose::Sleep; }
    engine::Collider2D* AreaCollider() const;
    Core::ItemRotationType ItemRotationType() const { return itemRotationType; }
    const engine::Ref<ActionArea>& FallbackArea() const { return fallbackArea; }
    const engine::Ref<SaveableObject>& Owner() const { return _owner; }
    void SetOwner(engine::Ref<SaveableObject> owner) { _owner = std::move(owner); }
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    ObjectState CurrentState() const { return _currentState; }
    void SetCurrentState(ObjectState state) { _currentState = state; }
    bool StateAffectsChildren() const { return _stateAffectsChildren; }
    void SetStateAffectsChildren(bool value) { _stateAffectsChildren = value; }
    bool ForceTrigger() const { return _forceTrigger; }
    void SetForceTrigger(bool value) { _forceTrigger = value; }
    bool IsOwnSortingAbsolute() const { return ownSortingMode == ActionAreaSortingMode::Absolute; }
    bool IsOwnSortingWithSortingRenderer() const { return ownSortingMode == ActionAreaSortingMode::SortingRenderer; }
    bool IsOwnSortingWithExternalSortingProxy() const {
        return ownSortingMode == ActionAreaSortingMode::ExternalSortingProxy;
    }
    bool IsItemsSortingAbsolute() const { return itemsSortingMode == ActionAreaSortingMode::Absolute; }
    bool IsItemsSortingWithSortingRenderer() const {
        return itemsSortingMode == ActionAreaSortingMode::SortingRenderer;
    }
    bool IsItemsSortingWithExternalSortingProxy() const {
        return itemsSortingMode == ActionAreaSortingMode::ExternalSortingProxy;
    }
    bool IsInstanceOfType(const engine::TypeInfo& type) const;
    // The tag vocabulary that content picks identifiers from.
    static std::vector<std::string> TagNameList();

    // Editor-set.
    bool TriggerAnimalPose = false;
    Avatar::AvatarPose animalPose = Avatar::AvatarPose::Normal;
    Avatar::AvatarSleepDirection sleepDirection = Avatar::AvatarSleepDirection::Left;
    bool NeedPoseOffset = true;
    bool SetPosImmediate = false;
    engine::Ref<engine::Collider2D> areaCollider;
    Core::ItemRotationType itemRotationType{};
    engine::Ref<ActionArea> fallbackArea;
    bool UseLegacyColliderPosition = false;
    AcceptedItemFilterType acceptedItemFilterType = AcceptedItemFilterType::None;
    ItemDraggableSize acceptedItemSizes{};
    bool isItemTransitionSmooth = false;
    ActionAreaSortingMode ownSortingMode = ActionAreaSortingMode::Absolute;
    ActionAreaAbsoluteSortingSettings ownAbsoluteSortingSettings;
    ActionAreaSortingRendererSettings ownSortingRendererSettings;
    ActionAreaExternalSortingProxySettings ownExternalSortingProxySettings;
    ActionAreaSortingMode itemsSortingMode = ActionAreaSortingMode::Absolute;
    ActionAreaSortingRendererSettings itemsSortingRendererSettings;
    ActionAreaExternalSortingProxySettings itemsExternalSortingProxySettings;

    // Installed by area components.
    MatchPivot MatchPivotDelegate;
    ItemDraggableFilter ItemDraggableFilterDelegate;
    // The area's running item tweens, each tagged with its item.
    JX::Common::TweenCache TweenCache;

protected:
    void OnDestroy() override;

    // The core accept test: active state, size, tags, then the item's own consent.
    bool IsItemAccepted(ItemDraggable& item, bool ignoreActiveStatus);
    bool IsFilteredByIdentifier() const;
    // Reparents, aims, sorts, then tweens or sets the item in place.
    void PositionItem(ItemDraggable& item, bool useTween, std::optional<engine::Vector2> desiredPosition);

    std::vector<std::string> _acceptedIdentifiers;
    std::vector<std::string> _excludedIdentifiers;
    bool _useDropTween = true;
    bool _markedForSaving = false;

private:
    void ValidateExternalSortingProxy(ActionAreaExternalSortingProxySettings& settings);

    engine::Ref<SaveableObject> _owner;
    int _index = 0;
    ObjectState _currentState = ObjectState::Active;
    bool _stateAffectsChildren = true;
    bool _forceTrigger = false;
};

} // namespace QV::Brel::Core
