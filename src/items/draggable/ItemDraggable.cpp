/*
 * Gives an item its whole life in play: it is set up, dragged, dropped onto areas, stacked,
 * cooked, edited, measured and saved. The drag component and the raycast receiver call the
 * handlers hooked up in OnMade, and each handler raises the item's public event before doing the
 * item's own work. Setting up comes later, in Initialize, and the announcement that the item is
 * ready goes out once, after the scene or the item's hierarchy is done. Cooking, stacking depth,
 * destroyability and bounds recurse through the items held in owned areas, so those must form a
 * tree without loops.
 */
#include "items/draggable/ItemDraggable.h"

#include <algorithm>
#include <exception>

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/drag/areas/QVPlane.h"
#include "framework/input/raycast/QVRaycastReceiver.h"
#include "framework/kernel/ResourceManager.h"
#include "framework/sound/SoundPlayer.h"
#include "items/areas/ActionArea.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggableServices.h"
#include "items/proxies/Drag2DProxy.h"
#include "items/tween/ItemTweener.h"
#include "scene/camera/CameraController.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/SortedRendererController.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

using JX::FromBrel::Sound::SoundPlayer;

std::function<engine::Vector2(ActionArea&, engine::Vector2)> ItemDraggable::TriggerActionPointAdjustmentDelegate;

void ItemDraggable::AnimalAttachPoint::Describe(engine::Type<AnimalAttachPoint>& type) {
    type.Field("attachPoint", &AnimalAttachPoint::attachPoint).Field("handside", &AnimalAttachPoint::handside);
}

void ItemRotationConfig::Describe(engine::Type<ItemRotationConfig>& type) {
    type.Field("itemRotationType", &ItemRotationConfig::itemRotationType)
        .Field("rotX", &ItemRotationConfig::rotX)
        .Field("rotY", &ItemRotationConfig::rotY)
        .Field("rotZ", &ItemRotationConfig::rotZ);
}

void ItemDraggable::Describe(engine::Type<ItemDraggable>& type) {
    type.Base<SaveableObject>()
        .Field("_flipController", &ItemDraggable::_flipController)
        .Field("_placeSizeCollider", &ItemDraggable::_placeSizeCollider)
        .Field("_stopTraversal", &ItemDraggable::_stopTraversal)
        .Field("_markedForSaving", &ItemDraggable::_markedForSaving)
        .Field("itemId", &ItemDraggable::itemId)
        .Field("Drag2DProxy", &ItemDraggable::Drag2DProxy)
        .Field("size", &ItemDraggable::size)
        .Field("raycastTransform", &ItemDraggable::raycastTransform)
        .Field("_hoveringRaycastTransforms", &ItemDraggable::_hoveringRaycastTransforms)
        .Field("effectManager", &ItemDraggable::effectManager)
        .Field("animalAttachPoints", &ItemDraggable::animalAttachPoints)
        .Field("scaleUpOnDrag", &ItemDraggable::scaleUpOnDrag)
        .Field("canDestroy", &ItemDraggable::canDestroy)
        .Field("_onlyDraggableInEditMode", &ItemDraggable::_onlyDraggableInEditMode)
        .Field("canCook", &ItemDraggable::canCook)
        .Field("_isTransitionSmooth", &ItemDraggable::_isTransitionSmooth)
        .Field("rotationConfig", &ItemDraggable::rotationConfig)
        .Field("onDragStartSound", &ItemDraggable::onDragStartSound)
        .Field("onDraggingSound", &ItemDraggable::onDraggingSound)
        .Field("onDragEndSound", &ItemDraggable::onDragEndSound)
        .Field("_useDropTween", &ItemDraggable::_useDropTween)
        .Field("_furnitureVisual", &ItemDraggable::_furnitureVisual)
        // A wrapping step that graphs drive.
        .Method("NotifyWillWrap", &ItemDraggable::NotifyWillWrap)
        .Method("NotifyUnwrapped", &ItemDraggable::NotifyUnwrapped);
}

engine::Event<ItemDraggable&>& ItemDraggable::OnItemDraggableInitialized() {
    // One event shared by all items. It is created on first use, so code that subscribes during
    // static start-up finds it ready.
    static engine::Event<ItemDraggable&> event;
    return event;
}

// ---- life ----

void ItemDraggable::OnMade() {
    SaveableObject::OnMade();
    if (QVCommon::QVDrag2D* drag = Drag2D()) {
        drag->OnDragStart.Add(this, &ItemDraggable::HandleDragStart);
        drag->OnDragging.Add(this, &ItemDraggable::HandleDragging);
        drag->OnDragEnd.Add(this, &ItemDraggable::HandleDragEnd);
        // Overrides the move speed set on the drag component, so that all items follow the finger
        // alike.
        drag->Settings().moveSpeed = GeneralItemDraggableDraggingMoveSpeed;
    }
    if (auto receiver = GetComponent<QVCommon::QVRaycastReceiver>()) {
        receiver->OnTouch.Add(this, &ItemDraggable::HandleTouch);
        receiver->OnRelease.Add(this, &ItemDraggable::HandleRelease);
    }
}

void ItemDraggable::OnDestroy() {
    // Runs before the base class is torn down. Subclasses override HandleDestroyed for their own
    // clean-up and must pass the call on.
    HandleDestroyed();
    SaveableObject::OnDestroy();
}

void ItemDraggable::HandleDestroyed() {
    // Animations are killed first, since they would go on writing to a transform that is about to
    // disappear.
    TryKillScaleSequence();
    engine::Tween::KillTarget(GetTransform());
    // A looping drag sound would play on for ever once its item is gone, and the camera would follow a dead item.
    StopDraggingSound();
    // The camera target is added when a drag starts, so it has to be taken back only when the item
    // goes in mid-drag.
    if (_isDragging) CameraController::RemoveDynamicTarget(*this);
    OnItemDragStart.Clear();
    OnItemDragging.Clear();
    OnItemDragEnd.Clear();
}

void ItemDraggable::Initialize() {
    // Content may leave this unset; the item's own transform then serves.
    if (!raycastTransform) raycastTransform = engine::Ref<engine::Transform>(GetTransform());
    EnsureEffectManager();
    // Everything below needs the renderer controller. Without it the item logs the error and stops
    // here: the base class is not initialised and the scene does not hear of the item.
    if (!SortedRendererController) {
        GameLogger::LogError(ClassName, "Item " + GetEntity().Name() + " should have sortedRendererController",
                             &GetEntity());
        return;
    }
    SaveableObject::Initialize();
    // Removed before it is added, so a second Initialize does not leave the handler subscribed
    // twice.
    SortedRendererController->OnControllerUpdated.Remove(this, &ItemDraggable::HandleControllerUpdated);
    SortedRendererController->OnControllerUpdated.Add(this, &ItemDraggable::HandleControllerUpdated);
    LocalSceneManager::StaticNotifyItemActivated(*this);
    if (engine::Application::IsPlaying())
        LocalSceneManager::StaticOnSceneInitializedAdd(this, &ItemDraggable::HandleSceneInitialized);
    if (_onlyDraggableInEditMode) {
        auto& inEditMode = ItemDraggableServices::Current().IsHouseDesignerInEditMode;
        // An unset hook counts as not being in edit mode, so such a piece starts out fixed in
        // place.
        if (!inEditMode || !inEditMode()) EnableDrag(false);
    }
}

void ItemDraggable::EnsureEffectManager() {
    // Outside play no effect entity is created, so items opened for editing don't gain a child.
    if (!engine::Application::IsPlaying()) return;
    // An effect manager assigned in content is kept; only a missing one is made from the template.
    if (!effectManager) {
        auto source = QVFramework::Common::AssetDataObject::ResourceManager::GetObject<engine::Template>(
            std::string("templates/") + VisualEffectManagerPath);
        if (source) {
            engine::Entity& made = engine::Instantiate(*source, &GetEntity());
            // The instance may carry a pose from its template; it is reset to sit exactly on the
            // item at normal scale.
            made.GetTransform().SetLocalPose(engine::Vector3::Zero(), engine::Quaternion::Identity(),
                                             engine::Vector3::One());
            effectManager = made.GetComponent<ItemDraggableVisualEffects>();
        }
    }
    if (ItemDraggableVisualEffects* effects = EffectManager()) {
        // The delegate captures a reference that can turn null, not the bare item, so a call made
        // after the item is gone does nothing.
        effects->SetItemDelegates([ref = engine::Ref<ItemDraggable>(this)](engine::Transform& other,
                                                                           engine::Vector3& min, engine::Vector3& max) {
            if (ItemDraggable* item = ref.Get()) item->CalculateItemBoundsInSpace(other, min, max);
        });
        effects->SetRenderController(SortedRendererController);
        if (QVCommon::QVDrag2D* drag = Drag2D()) effects->InitializeDraggingEffects(*drag);
    }
}

void ItemDraggable::GetPostInitializers(std::vector<engine::Ref<IPostInitializeAfterHierarchyInitialized>>& list) {
    // The item itself goes into the list ahead of whatever the base class adds.
    list.emplace_back(static_cast<IPostInitializeAfterHierarchyInitialized*>(this));
    SaveableObject::GetPostInitializers(list);
}

void ItemDraggable::PostInitializeAfterHierarchyInitialized() {
    HandleSceneInitialized();
}

void ItemDraggable::HandleSceneInitialized() {
    // The notice is needed once only, so the item unsubscribes whichever of the two calls came
    // first.
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &ItemDraggable::HandleSceneInitialized);
    // Spawned items hear both the scene's notice and their own post-initialisation; the first one counts.
    if (_sceneInitializedHandled) return;
    // Set before the event is raised, so a listener that leads back here can't announce the item
    // twice.
    _sceneInitializedHandled = true;
    auto& event = OnItemDraggableInitialized();
    if (!event.Empty()) event.Raise(*this);
}

void ItemDraggable::HandleControllerUpdated() {
    // Only attaching areas have a sorting to bring up to date; other owned areas are passed over.
    for (const engine::Ref<ActionArea>& area : ownedAreas)
        if (auto* attach = dynamic_cast<ActionAreaAttach*>(area.Get())) attach->UpdateAreaSorting();
}

void ItemDraggable::ToggleObject(ObjectState state, bool withChildren) {
    // The item takes touches only in the Active state, while its effects stay on in any state but
    // InActiveAndHiding.
    ToggleInputCollider(state == ObjectState::Active);
    if (ItemDraggableVisualEffects* effects = EffectManager())
        effects->GetEntity().SetActive(state != ObjectState::InActiveAndHiding);
    SaveableObject::ToggleObject(state, withChildren);
}

// ---- drag plumbing ----

QVCommon::QVDrag2D* ItemDraggable::Drag2D() const {
    // A proxy takes precedence over a drag component on the item itself, even when the proxy has
    // none to give.
    if (auto* proxy = Drag2DProxy.Get()) return proxy->Drag2D();
    // The lookup is cached, but a failed one is not: it is tried again on the next call. The
    // result may be null, so callers have to check it.
    if (!_drag) _drag = GetComponent<QVCommon::QVDrag2D>();
    return _drag.Get();
}

engine::Vector3 ItemDraggable::LastDraggingScreenPosition() const {
    QVCommon::QVDrag2D* drag = Drag2D();
    // Zero stands for an item without a drag component, and a caller can't tell it from a real
    // position at the origin.
    return drag ? drag->LastDraggingScreenPosition() : engine::Vector3::Zero();
}

engine::Vector3 ItemDraggable::LastDraggingWorldPosition() const {
    QVCommon::QVDrag2D* drag = Drag2D();
    return drag ? drag->LastDraggingWorldPosition() : engine::Vector3::Zero();
}

void ItemDraggable::SetDragPlane(engine::Ref<QVCommon::QVPlane> plane) {
    if (QVCommon::QVDrag2D* drag = Drag2D()) drag->DragAreaController().fallbackPlane = std::move(plane);
}

void ItemDraggable::SetDragCamera(engine::Ref<engine::Camera> camera) {
    if (QVCommon::QVDrag2D* drag = Drag2D()) drag->Settings().raycastCamera = std::move(camera);
}

void ItemDraggable::StopDragging() {
    // The drag ends through the drag component and not by resetting _isDragging here, which leaves
    // the flag to the drag end handler.
    if (QVCommon::QVDrag2D* drag = Drag2D()) drag->ForceStopDragging();
}

void ItemDraggable::EnableDrag(bool enable) {
    if (QVCommon::QVDrag2D* drag = Drag2D()) drag->SetEnabled(enable);
}

void ItemDraggable::StartDragging(QVCommon::QVRaycastHit hit) {
    if (QVCommon::QVDrag2D* drag = Drag2D()) drag->ForceStartDragging(hit);
}

std::vector<engine::Ref<QVCommon::QVRaycastReceiver>> ItemDraggable::DragReceivers() const {
    QVCommon::QVDrag2D* drag = Drag2D();
    // Without a drag component there are no receivers, so ToggleInputCollider then changes
    // nothing.
    if (!drag) return {};
    std::vector<engine::Ref<QVCommon::QVRaycastReceiver>> receivers = drag->Settings().raycastReceivers;
    // No receivers listed means the one on the drag's own entity, as the drag itself reads it.
    if (receivers.empty())
        if (auto own = drag->GetComponent<QVCommon::QVRaycastReceiver>()) receivers.push_back(own);
    return receivers;
}

void ItemDraggable::ToggleInputCollider(bool enable) {
    for (const auto& receiver : DragReceivers())
        if (receiver)
            if (auto collider = receiver->GetComponent<engine::Collider2D>()) collider->SetEnabled(enable);
}

// ---- touches ----

void ItemDraggable::HandleTouch(QVCommon::QVRaycastHit) {
    // Kept for HandleRelease, which tells a tap from a longer press by the time between the two.
    _touchStartTime = engine::Time::GameTime();
}

void ItemDraggable::HandleRelease(QVCommon::QVRaycastHit) {
    // A release counts as a tap only if it came sooner than TapMaxDuration; a press of exactly
    // that length is already too long. Releases during a drag or in edit mode are not taps either.
    if (engine::Time::GameTime() - _touchStartTime >= TapMaxDuration || _isDragging || _isEditMode) return;
    if (OnItemTapped.Empty()) return;
    // A failing listener is logged with the item's name and does not break the input handling that
    // called in. Only exceptions derived from std::exception are caught.
    try {
        OnItemTapped.Raise();
    } catch (const std::exception&) {
        GameLogger::LogError(ClassName, "Something wrong when OnItemTapped " + GetEntity().Name(), &GetEntity());
    }
}

// ---- drag ----

void ItemDraggable::HandleDragStart(QVCommon::QVDrag&) {
    // Listeners hear of the start while _isDragging is still false and the item still has its old
    // rotation.
    if (!OnItemDragStart.Empty()) OnItemDragStart.Raise(*this);
    HandleOnDragStartSpecificActions();
}

void ItemDraggable::HandleOnDragStartSpecificActions() {
    _isDragging = true;
    // With no entry for Drag in rotationConfig this is zero, so the item is set upright.
    GetTransform().SetEulerAngles(GetRotationByType(ItemRotationType::Drag));
    if (scaleUpOnDrag) {
        // Both the tweens on the transform and the item's own scale sequence are stopped, or two
        // animations would pull at the scale at once.
        engine::Tween::KillTarget(GetTransform());
        TryKillScaleSequence();
        _scaleSequence = ItemTweener::ScaleUpItemDraggable(*this);
    }
    CameraController::AddDynamicTarget(*this);
    if (onDragStartSound) SoundPlayer::Play(onDragStartSound.Shared(), GetTransform().Position());
}

void ItemDraggable::HandleDragging(QVCommon::QVDrag&) {
    // The order matters to ItemCompDraggableHovering: on this event it closes the set of areas
    // from the previous update, and the call below names the new ones.
    if (!OnItemDragging.Empty()) OnItemDragging.Raise(*this);
    TriggerHooverAreas();
    // The id doubles as the mark that the sound is running. The first drag update starts it, and
    // later ones skip it until StopDraggingSound resets the id.
    if (onDraggingSound && _onDraggingSoundId == SoundPlayer::InvalidSoundID)
        _onDraggingSoundId = SoundPlayer::Play(onDraggingSound.Shared(), GetTransform().Position());
}

void ItemDraggable::HandleDragEnd(QVCommon::QVDrag&) {
    // Raised while _isDragging is still true and before the item looks for an area, so listeners
    // see it where it was let go.
    if (!OnItemDragEnd.Empty()) OnItemDragEnd.Raise(*this);
    HandleOnDragEndSpecificActions();
}

void ItemDraggable::HandleOnDragEndSpecificActions() {
    _isDragging = false;
    // An orphan stays where it was dropped. Any other item looks for an area to attach to, with or
    // without the drop tween as content says.
    if (!_isOrphan) TryToAttach({}, std::nullopt, _useDropTween);
    if (scaleUpOnDrag) {
        // The item may be let go before it has finished growing, so that sequence is stopped
        // before the shrinking one takes its place.
        TryKillScaleSequence();
        _scaleSequence = ItemTweener::ScaleDownItemDraggable(*this);
    }
    CameraController::RemoveDynamicTarget(*this);
    StopDraggingSound();
}

void ItemDraggable::StopDraggingSound() {
    // Makes a second call harmless: the drag end and the destruction of the item may both come
    // here.
    if (_onDraggingSoundId == SoundPlayer::InvalidSoundID) return;
    SoundPlayer::FadeOutAndStop(_onDraggingSoundId, 0.5f);
    _onDraggingSoundId = SoundPlayer::InvalidSoundID;
}

void ItemDraggable::TryKillScaleSequence() {
    if (_scaleSequence) _scaleSequence.Kill();
    // The handle is emptied too, so a later call does not kill a sequence that is already dead.
    _scaleSequence = {};
}

void ItemDraggable::ResetScaleToNormal() {
    // Unlike the drag end, this shrinks the item whether or not scaleUpOnDrag is set.
    TryKillScaleSequence();
    _scaleSequence = ItemTweener::ScaleDownItemDraggable(*this);
}

void ItemDraggable::PlayPositionTweenSound() {
    if (onDragEndSound) SoundPlayer::Play(onDragEndSound.Shared(), GetTransform().Position());
}

// ---- house designer ----

void ItemDraggable::SetOutline(OutlineState state) {
    // Most items have no furniture look; the designer asks every item it moves all the same.
    if (auto* visual = dynamic_cast<IFurnitureVisual*>(_furnitureVisual.Get())) visual->SetOutline(state);
}

void ItemDraggable::EnterEditMode() {
    // Listeners run before _isEditMode changes; ExitEditMode keeps the same order.
    if (!OnEnterEditMode.Empty()) OnEnterEditMode.Raise();
    _isEditMode = true;
    // Only pieces fixed outside edit mode have their drag switched and get an outline. Other items
    // can be dragged in both modes and are left alone.
    if (_onlyDraggableInEditMode) {
        EnableDrag(true);
        SetOutline(OutlineState::EditModeNormal);
    }
}

void ItemDraggable::ExitEditMode() {
    if (!OnExitEditMode.Empty()) OnExitEditMode.Raise();
    _isEditMode = false;
    if (_onlyDraggableInEditMode) {
        // Takes back what EnterEditMode allowed, so the piece is fixed again, as Initialize left
        // it.
        EnableDrag(false);
        SetOutline(OutlineState::NoOutline);
    }
}

void ItemDraggable::EnterSelectedMode() {
    if (!OnEditUITurnedOn.Empty()) OnEditUITurnedOn.Raise();
}

void ItemDraggable::ExitSelectedMode() {
    if (!OnEditUITurnedOff.Empty()) OnEditUITurnedOff.Raise();
}

void ItemDraggable::EnterDraggingMode() {
    // The outline goes one level up while a piece is moved and ExitDraggingMode takes it back
    // down: from EditModeNormal to EditModeSelected for pieces fixed outside edit mode, from
    // NoOutline to EditModeNormal for the rest.
    SetOutline(_onlyDraggableInEditMode ? OutlineState::EditModeSelected : OutlineState::EditModeNormal);
}

void ItemDraggable::ExitDraggingMode() {
    SetOutline(_onlyDraggableInEditMode ? OutlineState::EditModeNormal : OutlineState::NoOutline);
}

bool ItemDraggable::HasFlipped() const {
    auto* flip = dynamic_cast<IFurnitureFlipController*>(_flipController.Get());
    // A piece without a flip controller counts as not flipped, and GetSaveData stores it that way.
    return flip && flip->HasFlipped();
}

// ---- areas ----

bool ItemDraggable::CanAttachArea(ActionArea&) {
    return true;
}

void ItemDraggable::OnItemTriggeredArea(ActionArea&) {}

void ItemDraggable::OnHoveringOverArea(ActionArea& area) {
    if (!OnItemHoveringOverArea.Empty()) OnItemHoveringOverArea.Raise(area);
}

namespace {
// The character that owns a hand slot; none for any other area.
SaveableObject* HandSlotOwner(ActionArea& area) {
    auto& owner = ItemDraggableServices::Current().HandSlotOwner;
    // An unset hook reads as no owner, so the hand events are then never raised.
    return owner ? owner(area) : nullptr;
}
} // namespace

void ItemDraggable::OnAttachedToArea(ActionArea& area) {
    // For a hand slot two events go out, first the one for the area and then the one for the hand.
    // Detaching keeps the same order.
    if (!OnItemAttachedToArea.Empty()) OnItemAttachedToArea.Raise(area);
    if (SaveableObject* animal = HandSlotOwner(area)) HandleOnAttachedToAnimalHand(*animal);
}

void ItemDraggable::OnDetachedFromArea(ActionArea& area) {
    if (!OnItemDetachedFromArea.Empty()) OnItemDetachedFromArea.Raise(area);
    if (SaveableObject* animal = HandSlotOwner(area)) HandleOnDetachedFromAnimalHand(*animal);
}

void ItemDraggable::HandleOnAttachedToAnimalHand(SaveableObject& animal) {
    if (!OnItemAttachedToAnimalHand.Empty()) OnItemAttachedToAnimalHand.Raise(animal);
}

void ItemDraggable::HandleOnDetachedFromAnimalHand(SaveableObject& animal) {
    if (!OnItemDetachedFromAnimalHand.Empty()) OnItemDetachedFromAnimalHand.Raise(animal);
}

void ItemDraggable::OnPositioned(ActionArea& area) {
    if (!OnItemPositioned.Empty()) OnItemPositioned.Raise(area);
}

void ItemDraggable::NotifyItemAttachedToAnimal(SaveableObject& animal, ActionArea& area) {
    if (!OnItemAttachedToAnimal.Empty()) OnItemAttachedToAnimal.Raise(animal, area);
}

void ItemDraggable::NotifyItemDetachedFromAnimal(SaveableObject& animal, ActionArea& area) {
    if (!OnItemDetachedFromAnimal.Empty()) OnItemDetachedFromAnimal.Raise(animal, area);
}

void ItemDraggable::NotifyItemSetToOrphan() {
    // Set before the event, so listeners already see an orphan. From here on a drag end no longer
    // tries to attach the item.
    _isOrphan = true;
    if (!OnItemSetToOrphan.Empty()) OnItemSetToOrphan.Raise(*this);
}

void ItemDraggable::Detach() {
    // The area is told first, while the item is still its child. An item in no area goes straight
    // to being unparented.
    if (ActionAreaAttach* area = ParentArea().Get()) area->InterruptAction(*this);
    GetTransform().SetParent(nullptr, true);
}

void ItemDraggable::OnItemAttachedToOwnedArea(ActionAreaAttach& area, ItemDraggable& item) {
    SaveableObject::OnItemAttachedToOwnedArea(area, item);
    if (!OnOtherItemAttachedToOwnAreas.Empty()) OnOtherItemAttachedToOwnAreas.Raise(*this, area, item);
    if (engine::Application::IsPlaying()) {
        ItemDraggableVisualEffects* effects = EffectManager();
        // The new item takes over the cooking state of its holder. If the holder is not cooking,
        // or has no effects, an item that arrives cooking is stopped.
        ToggleCookingOnItem(item, effects && effects->IsCooking());
    }
}

void ItemDraggable::OnItemDetachedFromOwnedArea(ActionAreaAttach& area, ItemDraggable& item) {
    SaveableObject::OnItemDetachedFromOwnedArea(area, item);
    if (!OnOtherItemDetachedFromOwnAreas.Empty()) OnOtherItemDetachedFromOwnAreas.Raise(*this, area, item);
    // Whatever leaves stops cooking, along with everything stacked on it, whether or not the
    // holder goes on.
    if (engine::Application::IsPlaying()) ToggleCookingOnItem(item, false);
}

void ItemDraggable::ToggleCookingOnItem(ItemDraggable& item, bool isCooking) {
    // An item without effects is skipped, but the items it holds are still reached below.
    if (ItemDraggableVisualEffects* effects = item.EffectManager()) {
        if (isCooking)
            effects->StartCookingEffect(true);
        else
            effects->StopCookingEffect();
    }
    // Switching a pan that holds a plate with an egg on it reaches the plate first and then,
    // through the plate's areas, the egg.
    for (const engine::Ref<ActionAreaAttach>& area : item.AllOwnedSaveableAreas()) {
        if (!area) continue;
        std::vector<engine::Ref<ItemDraggable>> held;
        area->GetPossessedObjects(held);
        for (const auto& child : held)
            if (child) ToggleCookingOnItem(*child, isCooking);
    }
}

void ItemDraggable::NotifyWillWrap() {
    // Listeners are called before the effects stop, so they can still see what was running.
    if (!OnItemWillWrap.Empty()) OnItemWillWrap.Raise(*this);
    if (ItemDraggableVisualEffects* effects = EffectManager()) {
        effects->StopCookingEffect();
        effects->StopDrippingEffect();
        effects->StopSparkleEffect();
        effects->StopSteamingEffect();
    }
}

void ItemDraggable::NotifyUnwrapped() {
    if (!OnItemUnwrapped.Empty()) OnItemUnwrapped.Raise(*this);
}

bool ItemDraggable::IsOwnSlot(const ActionArea& area) const {
    // Compares by identity: only the very areas this item owns count, not those of items it holds.
    return std::any_of(ownedAreas.begin(), ownedAreas.end(),
                       [&area](const engine::Ref<ActionArea>& own) { return own.Get() == &area; });
}

bool ItemDraggable::IsParentOf(const engine::Transform& transform) const {
    // The item's own transform counts as well, so the answer is true for the item and for anything
    // below it.
    return &transform == &GetTransform() || transform.IsChildOf(GetTransform());
}

// ---- geometry ----

bool ItemDraggable::AllAttachedObjectsCanDestroy() {
    // One item that can't be destroyed, however deep in the stack, makes the answer false for
    // everything beneath it.
    if (!canDestroy) return false;
    for (const engine::Ref<ActionAreaAttach>& area : AllOwnedSaveableAreas()) {
        if (!area) continue;
        std::vector<engine::Ref<ItemDraggable>> held;
        area->GetPossessedObjects(held);
        for (const auto& child : held)
            if (child && !child->AllAttachedObjectsCanDestroy()) return false;
    }
    return true;
}

int ItemDraggable::GetStackingDepth() {
    int deepest = 0;
    for (const engine::Ref<ActionAreaAttach>& area : AllOwnedSaveableAreas()) {
        if (!area) continue;
        std::vector<engine::Ref<ItemDraggable>> held;
        area->GetPossessedObjects(held);
        for (const auto& child : held)
            if (child) deepest = std::max(deepest, child->GetStackingDepth());
    }
    // Counts levels, not items. A tray holding a cup and a bowl with a spoon in it gives 3: spoon
    // 1, bowl 2, tray 3. An item holding nothing gives 1.
    return 1 + deepest;
}

engine::Transform& ItemDraggable::GetAnimalAttachPivot(AnimalHandSide handSide) const {
    // List order decides between several fitting points, and a point without a transform is passed
    // over. If none fits, the item is held at its own transform.
    for (const AnimalAttachPoint& point : animalAttachPoints)
        if (HasAllFlags(point.handside, handSide) && point.attachPoint) return *point.attachPoint;
    return GetTransform();
}

engine::Vector3 ItemDraggable::GetRotationByType(ItemRotationType type) const {
    // If a type is listed twice, the first entry counts.
    for (const ItemRotationConfig& config : rotationConfig)
        if (config.itemRotationType == type) return {config.rotX, config.rotY, config.rotZ};
    return engine::Vector3::Zero();
}

engine::Transform& ItemDraggable::RaycastTransform() const {
    return raycastTransform ? *raycastTransform : GetTransform();
}

engine::Bounds ItemDraggable::GetPlaceColliderBounds() const {
    // These are half sizes, so an item without a usable collider still gets a box 0.1 wide instead
    // of an empty one.
    constexpr engine::Vector3 Fallback{0.05f, 0.05f, 0.05f};
    engine::Collider2D* collider = _placeSizeCollider.Get();
    if (!collider) return {GetTransform().Position(), Fallback};
    engine::Vector2 offset = collider->Offset();
    // The collider's offset is in the item's own space and has to be carried into world space with
    // it.
    engine::Vector3 center = GetTransform().TransformPoint({offset.x, offset.y, 0.0f});
    engine::Vector2 size;
    if (auto* box = dynamic_cast<engine::BoxCollider2D*>(collider))
        size = box->Size();
    else if (auto* capsule = dynamic_cast<engine::CapsuleCollider2D*>(collider))
        size = capsule->Size();
    else {
        // Reached only by a collider that is neither a box nor a capsule, as those two are the
        // shapes whose size is read here.
        GameLogger::LogError(ClassName, "returning null collider on item " + GetEntity().Name(), &GetEntity());
        return {center, Fallback};
    }
    // Bounds take a centre and half sizes: a collider of 2 by 1 gives extents of 1 and 0.5.
    return {center, {size.x * 0.5f, size.y * 0.5f, 0.0f}};
}

engine::Bounds ItemDraggable::GetDragColliderBounds() {
    auto receivers = DragReceivers();
    engine::Collider2D* collider = nullptr;
    // Only the first receiver is measured, even if the drag listens to several.
    if (!receivers.empty() && receivers.front()) collider = receivers.front()->GetComponent<engine::Collider2D>().Get();
    if (!collider) {
        GameLogger::LogError(ClassName, "returning empty bounds on item " + GetEntity().Name(), &GetEntity());
        // The empty box still lies at the item's position, so its centre can be used.
        return {GetTransform().Position(), engine::Vector3::Zero()};
    }
    engine::Rect rect = collider->Bounds();
    // The rectangle holds a corner and a size, while MinMax wants two corners: x 1 and width 2
    // become 1 and 3.
    return engine::Bounds::MinMax({rect.x, rect.y, 0.0f}, {rect.x + rect.width, rect.y + rect.height, 0.0f});
}

namespace {
// Carries the two corners of `bounds` from one transform's space into another's.
engine::Bounds CarryCorners(const engine::Bounds& bounds, const engine::Transform& from, const engine::Transform& to) {
    engine::Vector3 min = to.InverseTransformPoint(from.TransformPoint(bounds.Min()));
    engine::Vector3 max = to.InverseTransformPoint(from.TransformPoint(bounds.Max()));
    // A flip or a turn between the two spaces can swap the corners, so they are sorted again.
    // Mirrored, -1 and 2 become 1 and -2, and sorting gives -2 to 1.
    return engine::Bounds::MinMax(engine::Vector3::Min(min, max), engine::Vector3::Max(min, max));
}

// A drawn sprite's box in the item's space; none for other renderers and for renderers without a picture.
std::optional<engine::Bounds> SpriteBoundsIn(engine::Renderer& renderer, const engine::Transform& itemTransform) {
    if (auto* vector = dynamic_cast<engine::VectorSpriteRenderer*>(&renderer)) {
        if (!vector->GetSprite()) return std::nullopt;
        engine::Rect rect = vector->LocalBounds();
        engine::Bounds own =
            engine::Bounds::MinMax({rect.x, rect.y, 0.0f}, {rect.x + rect.width, rect.y + rect.height, 0.0f});
        // A vector sprite reports its box in its own space, so it is carried over directly,
        // without the detour of a world box.
        return CarryCorners(own, vector->GetTransform(), itemTransform);
    }
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
        engine::Bounds world = sprite->WorldBounds();
        // A sprite renderer with no extent counts as one without a picture. Passing it on would
        // stretch the item's box to a bare point.
        if (world.extents == engine::Vector3::Zero()) return std::nullopt;
        engine::Vector3 min = itemTransform.InverseTransformPoint(world.Min());
        engine::Vector3 max = itemTransform.InverseTransformPoint(world.Max());
        return engine::Bounds::MinMax(engine::Vector3::Min(min, max), engine::Vector3::Max(min, max));
    }
    return std::nullopt;
}
} // namespace

engine::Bounds ItemDraggable::GetItemLocalBoundsOfSprite() {
    // The box starts as a point at the item's origin, so the origin is always inside the result. A
    // single sprite from 1 to 2 gives 0 to 2, and an item with nothing drawn gives an empty box.
    engine::Bounds bounds{engine::Vector3::Zero(), engine::Vector3::Zero()};
    if (SortedRendererController) {
        for (const auto& renderer : SortedRendererController->AllRenderers())
            if (renderer)
                if (auto sprite = SpriteBoundsIn(*renderer, GetTransform())) bounds.Encapsulate(*sprite);
    }
    // Held items count towards the size. Each measures itself in its own space, its own load
    // included, and that box is then carried into this item's space.
    for (const engine::Ref<ActionAreaAttach>& area : AllOwnedSaveableAreas()) {
        if (!area) continue;
        std::vector<engine::Ref<ItemDraggable>> held;
        area->GetPossessedObjects(held);
        for (const auto& child : held)
            if (child)
                bounds.Encapsulate(
                    CarryCorners(child->GetItemLocalBoundsOfSprite(), child->GetTransform(), GetTransform()));
    }
    return bounds;
}

void ItemDraggable::CalculateItemBoundsInSpace(engine::Transform& otherTransform, engine::Vector3& min,
                                               engine::Vector3& max) {
    engine::Bounds local = GetItemLocalBoundsOfSprite();
    // The corners pass through world space, which the two transforms share.
    min = otherTransform.InverseTransformPoint(GetTransform().TransformPoint(local.Min()));
    max = otherTransform.InverseTransformPoint(GetTransform().TransformPoint(local.Max()));
}

// ---- saving ----

std::shared_ptr<SaveData> ItemDraggable::GetSaveData() {
    std::shared_ptr<SaveData> base = SaveableObject::GetSaveData();
    // The base record is copied into the wider item record, so the fields the base class filled
    // are kept. The base class must return a record, as it is read without a check.
    auto record = std::make_shared<ItemSaveData>(*base);
    record->Position = PositionData(GetTransform(), HasFlipped());
    // Only an item with a parent has a local position; otherwise that part of the record keeps its
    // default.
    if (engine::Ref<SaveableObject> parent = Parent())
        record->LocalPosition = LocalPositionData(GetTransform(), parent->GetTransform());
    if (ItemDraggableVisualEffects* effects = EffectManager())
        record->EffectSaveData.AlreadyCookedTime = effects->AlreadyCookedTime();
    return record;
}

void ItemDraggable::ApplySaveData(const SaveData& data) {
    SaveableObject::ApplySaveData(data);
    const auto* record = dynamic_cast<const ItemSaveData*>(&data);
    // Not an error here: a plain record has already given the base class what it needs, and the
    // item's pose stays as it is.
    if (!record) return;
    engine::Vector3 position = record->Position.Position;
    // The saved depth is dropped, so a loaded item lies at depth zero whatever it had when saved.
    position.z = 0.0f;
    // The world position is what gets restored; LocalPosition is written on saving but not read
    // here.
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(record->Position.Rotation);
    if (ItemDraggableVisualEffects* effects = EffectManager())
        effects->ApplySaveData(record->EffectSaveData.AlreadyCookedTime);
    // Without a flip controller the saved flip is passed over. With one it is applied even when
    // false, which turns back a piece that is flipped now.
    if (auto* flip = dynamic_cast<IFurnitureFlipController*>(_flipController.Get()))
        flip->ApplyFlip(record->Position.HasFlipped);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemRotationConfig)
ENGINE_REGISTER(QV::Brel::Core::ItemDraggable::AnimalAttachPoint)
ENGINE_REGISTER(QV::Brel::Core::ItemDraggable)
