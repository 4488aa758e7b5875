#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "items/areas/ActionAreaAttachSlot.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

/// Where an item pushed out of a swap slot may go, and how it gets there.
struct SwappingAreaSetting {
    static void Describe(engine::Type<SwappingAreaSetting>& type);
    engine::Ref<ActionAreaAttach> swapArea;
    // Where the item goes in that area.
    engine::Ref<engine::Transform> targetPositionInArea;
    // Adds a hop to the move.
    bool useJump = false;
};

/// A one-item slot that is never refused for being occupied: an item dropped on it pushes the old one out first. The
/// old one moves to the first swapping area with room, or falls to the backup point's height and lands in whatever
/// lies there; the player may catch it on the way.
class ActionAreaSwap : public ActionAreaAttachSlot {
public:
    static void Describe(engine::Type<ActionAreaSwap>& type);

    static constexpr std::string_view ClassName = "ActionAreaSwap";

    // Seconds.
    static constexpr float SwapMoveDuration = 0.5f;
    static constexpr float FallDuration = 0.5f;
    static constexpr float JumpHopHeight = 3.0f;
    static constexpr float JumpHopDuration = 0.2f;
    static constexpr float FallJumpPower = 2.0f;

    using ActionArea::Initialize;
    void Initialize() override;
    bool TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) override;
    bool DoForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition) override;
    bool IsSlotTaken() override;
    virtual void InitializeIgnoredAreaList();

    // Pushes the given held item out of the slot.
    void RedirectCurrentItem(ItemDraggable& item);
    void OnScenePrepareSaving();
    // Lands every item still on its way, so that the scene is written with each in its destination.
    void HandleCurrentFallingItems();
    engine::TweenHandle TweenSwap(ItemDraggable& item, const SwappingAreaSetting& setting);
    engine::TweenHandle TweenFallDown(ItemDraggable& item);
    engine::TweenHandle GetJumpTween(ItemDraggable& item);
    void OnFallingItemGrabbed(ItemDraggable& item);
    void OnFellDown(ItemDraggable& item);

    bool IsSwappingDisabled() const { return _disableSwapping; }
    bool IsItemFalling(const ItemDraggable& item) const;
    int FallingItemCount() const { return static_cast<int>(_activeFallDownTweens.size()); }
    std::span<const ActionAreaType> IgnoreList() const { return _ignoreList; }

    // Editor-set.
    std::vector<SwappingAreaSetting> swappingAreas;
    engine::Ref<engine::Transform> backupFallingPoint;
    bool fallingPointUseJump = true;
    bool _disableSwapping = false;

protected:
    void OnDestroy() override;

    std::vector<ActionAreaType> _ignoreList;

private:
    using ItemKey = const ItemDraggable*;
    struct Redirection {
        engine::Ref<ItemDraggable> item;
        engine::Ref<ActionArea> area;
    };
    struct FallingMove {
        engine::Ref<ItemDraggable> item;
        engine::Sequence tween;
    };

    void ForgetItem(ItemDraggable& item);
    // The by-position entry a fall gave its target, taken back when the item does not end up there.
    void DropSortingEntry(ItemDraggable& item);
    void EnsureSaveSubscription();
    const SwappingAreaSetting* ChooseSwappingArea(ItemDraggable& item);

    std::map<ItemKey, FallingMove> _activeFallDownTweens;
    std::map<ItemKey, Redirection> _activeItemRedirections;
    std::map<ItemKey, engine::Ref<ActionAreaAttach>> _sortedInTarget;
};

/// An attach area that items pushed out of a swap slot skip.
class ActionAreaRejectSwapItem : public ActionAreaAttach {
public:
    static void Describe(engine::Type<ActionAreaRejectSwapItem>& type);
};

} // namespace QV::Brel::Core
