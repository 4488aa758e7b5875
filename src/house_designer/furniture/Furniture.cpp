/*
 * Ties a piece's controller, visual, sounds and flip parts together and gives the rest of the home
 * one object to talk to. The controller reports each step of a drag through its events; the
 * handlers here pass them on as the piece's own events and decide whether the piece is drawn in
 * its area or lifted over the edit UI. Placing runs the other way: the controller calls a delegate
 * set here, which hands the piece to the area. Initialize must run before the controller can reach
 * the piece, and the piece announces itself once, after its controller is initialised.
 */
#include "house_designer/furniture/Furniture.h"

#include <optional>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "house_designer/areas/FurnitureArea.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/designer/HouseDesigner.h"
#include "house_designer/ui/HouseDesignerUI.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/frontplan/DraggableSortingLayerController.h"
#include "items/saving/ItemSaveData.h"
#include "scene/camera/CameraController.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/rendering/SortedRendererData.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/audio/GameAudioLut.h"

namespace QV::Brel::Kivo::HouseDesigner {

using Core::OutlineState;

// The parent area, the layer context and the two flags are not described: they are runtime state
// that starts at its defaults and is built up by attaching, dragging and scene set-up.
void Furniture::Describe(engine::Type<Furniture>& type) {
    type.Base<Core::SaveableObjectStatic>()
        .Field("_controller", &Furniture::_controller)
        .Field("_visual", &Furniture::_visual)
        .Field("_sounds", &Furniture::_sounds)
        .Field("_placement", &Furniture::_placement)
        .Field("_overridePlacingFx", &Furniture::_overridePlacingFx)
        .Field("_flipController", &Furniture::_flipController)
        .Field("_placingFxTemplate", &Furniture::_placingFxTemplate);
}

engine::Event<Furniture&>& Furniture::OnFurnitureInitialized() {
    // One event shared by all pieces, created on the first call, so a listener can subscribe
    // before any piece exists.
    static engine::Event<Furniture&> event;
    return event;
}

// ---- set-up ----

void Furniture::Initialize() {
    SaveableObjectStatic::Initialize();
    // Outside play only the base set-up runs: no subscriptions, no delegate, no scene hook.
    if (!engine::Application::IsPlaying()) return;
    if (Core::SortedRendererController* renderers = SortedRendererController.Get()) {
        // Each handler is removed before it is added, so running Initialize again leaves one
        // subscription and not two, which would raise every move twice.
        renderers->OnControllerUpdated.Remove(this, &Furniture::HandleRendererControllerUpdated);
        renderers->OnControllerUpdated.Add(this, &Furniture::HandleRendererControllerUpdated);
    }
    if (FurnitureController* controller = _controller.Get()) {
        controller->Configure(_placement);
        controller->OnWillMove.Remove(this, &Furniture::HandleControllerWillMove);
        controller->OnWillMove.Add(this, &Furniture::HandleControllerWillMove);
        controller->OnWillPlace.Remove(this, &Furniture::HandleControllerWillPlace);
        controller->OnWillPlace.Add(this, &Furniture::HandleControllerWillPlace);
        controller->OnPlaced.Remove(this, &Furniture::HandleControllerPlaced);
        controller->OnPlaced.Add(this, &Furniture::HandleControllerPlaced);
        controller->OnMove.Remove(this, &Furniture::HandleControllerMove);
        controller->OnMove.Add(this, &Furniture::HandleControllerMove);
        // The delegate outlives this call, so it holds a ref and checks it instead of capturing a
        // bare pointer to the piece.
        engine::Ref<Furniture> self(this);
        controller->PlaceFurnitureDelegate = [self](engine::Ref<FurnitureArea> area, engine::Vector3 target,
                                                    std::function<void()> onComplete) {
            if (Furniture* piece = self.Get()) piece->PlaceFurniture(std::move(area), target, std::move(onComplete));
        };
    }
    if (FurnitureSounds* sounds = _sounds.Get()) sounds->Initialize(*this);
    Core::LocalSceneManager::StaticOnSceneInitializedAdd(this, &Furniture::HandleSceneInitialized);
}

void Furniture::GetPostInitializers(std::vector<engine::Ref<Core::IPostInitializeAfterHierarchyInitialized>>& list) {
    list.emplace_back(static_cast<Core::IPostInitializeAfterHierarchyInitialized*>(this));
    SaveableObjectStatic::GetPostInitializers(list);
}

void Furniture::PostInitializeAfterHierarchyInitialized() {
    // Second way into the same set-up as the scene event; whichever comes first does the work.
    HandleSceneInitialized();
}

void Furniture::HandleSceneInitialized() {
    Core::LocalSceneManager::StaticOnSceneInitializedRemove(this, &Furniture::HandleSceneInitialized);
    // A spawned piece hears its post-initialisation; one loaded with the scene hears the scene. Once is enough.
    if (_sceneInitializedHandled) return;
    // Set before the work below, so a listener that leads back here cannot start it again.
    _sceneInitializedHandled = true;
    // The controller comes first, so those who hear the announcement find it initialised.
    if (FurnitureController* controller = _controller.Get()) controller->InitializeController();
    OnFurnitureInitialized().Raise(*this);
}

void Furniture::HandleRendererControllerUpdated() {
    // The areas this piece owns sort their contents relative to it, so a change in its own
    // renderers has to be passed on to them.
    for (const engine::Ref<Core::ActionAreaAttach>& area : AllOwnedSaveableAreas())
        if (area) area->ForceUpdateAreaSorting();
}

void Furniture::OnDestroy() {
    // A piece destroyed before the scene is up would otherwise stay subscribed to an event that
    // outlives it.
    Core::LocalSceneManager::StaticOnSceneInitializedRemove(this, &Furniture::HandleSceneInitialized);
    SaveableObjectStatic::OnDestroy();
}

// ---- records ----

std::shared_ptr<Core::SaveData> Furniture::GetSaveData() {
    std::shared_ptr<Core::SaveData> base = SaveableObjectStatic::GetSaveData();
    // Starts from the base's record and adds the placement to it; the world position is always
    // written, the local one only when the piece has a parent.
    auto record = std::make_shared<Core::UserSpawnedStaticObjectSaveData>(*base);
    record->Position = Core::PositionData(GetTransform(), HasFlipped());
    if (engine::Ref<Core::SaveableObject> parent = Parent())
        record->LocalPosition = Core::LocalPositionData(GetTransform(), parent->GetTransform());
    return record;
}

void Furniture::ApplySaveData(const Core::SaveData& data) {
    SaveableObjectStatic::ApplySaveData(data);
    // For a record of another kind the base part above still applies, and the piece keeps its
    // present position, rotation and flip.
    const auto* record = dynamic_cast<const Core::UserSpawnedStaticObjectSaveData*>(&data);
    if (!record) return;
    engine::Vector3 position = record->Position.Position;
    // Depth is not taken from the record: a piece saved at (2, 1, -3) comes back at (2, 1, 0).
    position.z = 0.0f;
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(record->Position.Rotation);
    if (FurnitureFlipController* flip = _flipController.Get()) flip->ApplyFlip(record->Position.HasFlipped);
}

// ---- what the piece is ----

bool Furniture::HasFlipped() const {
    const FurnitureFlipController* flip = _flipController.Get();
    return flip && flip->HasFlipped();
}

engine::Bounds Furniture::Bounds() const {
    const FurnitureController* controller = _controller.Get();
    // Without a controller the box has no size and sits at the piece's position.
    return controller ? controller->Bounds() : engine::Bounds{GetTransform().Position(), engine::Vector3::Zero()};
}

engine::Vector3 Furniture::DraggingScreenTouchPosition() const {
    const FurnitureController* controller = _controller.Get();
    return controller ? controller->GetDraggingScreenTouchPosition() : engine::Vector3::Zero();
}

engine::Vector3 Furniture::NaviReferencePosition() const {
    const FurnitureController* controller = _controller.Get();
    return controller ? controller->GetDraggingWorldPosition() : GetTransform().Position();
}

bool Furniture::IsPlaced() const {
    const FurnitureController* controller = _controller.Get();
    // A piece without a controller cannot be dragged, so it counts as placed.
    return !controller || controller->IsPlaced();
}

// ---- moving and placing ----

void Furniture::StartDragging(QVCommon::QVRaycastHit hit) {
    if (FurnitureController* controller = _controller.Get()) controller->ForceStartDragging(hit);
}

void Furniture::TryToPlace() {
    if (FurnitureController* controller = _controller.Get()) controller->TryToPlace();
}

void Furniture::NotifyManuallyMoved() {
    if (FurnitureController* controller = _controller.Get()) controller->NotifyManuallyMoved();
}

void Furniture::PlaceFurniture(engine::Ref<FurnitureArea> area, engine::Vector3 target,
                               std::function<void()> onComplete) {
    // With an area, the area takes over the callback. Without one there is nothing to wait for and
    // it runs at once, so a caller waiting on it is not left hanging.
    if (FurnitureArea* onto = area.Get())
        onto->PlaceFurniture(*this, target, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

bool Furniture::TryGetOverridingPlacingFxTemplate(engine::Asset<engine::Template>& fx) const {
    // Written even when the answer is false; go by the return value, not by whether the template
    // is set.
    fx = _placingFxTemplate;
    return _overridePlacingFx;
}

void Furniture::NotifyWillDestroy() {
    // The area lets go first, while the piece is still whole; then the controller is told and the
    // sounds stop.
    Detach();
    if (FurnitureController* controller = _controller.Get()) controller->NotifyWillDestroy();
    if (FurnitureSounds* sounds = _sounds.Get()) sounds->StopAllPlayingSounds();
}

void Furniture::Detach() {
    if (FurnitureArea* area = _parentArea.Get()) area->DetachFurniture(*this);
    // Cleared here as well, so the piece is free whether or not the area calls back through
    // NotifyDetachedFrom.
    _parentArea = {};
}

void Furniture::NotifyAttachedTo(FurnitureArea& area) {
    _parentArea = engine::Ref<FurnitureArea>(&area);
}

void Furniture::NotifyDetachedFrom(FurnitureArea& area) {
    // Only the current parent may clear the ref. If a piece is attached to a new area before the
    // old one reports the detach, the late notice leaves the new parent in place.
    if (_parentArea.Get() == &area) _parentArea = {};
}

void Furniture::HandleControllerWillMove() {
    WillMove.Raise(*this);
}

void Furniture::HandleControllerWillPlace(engine::Ref<FurnitureArea> area, engine::Vector3 target) {
    WillPlace.Raise(*this, area, target);
}

void Furniture::HandleControllerMove(engine::Ref<FurnitureArea> area, bool /*isPlaceable*/, engine::Vector3 offset) {
    OnMove.Raise(*this, area);
    // Decides whether the piece already shows in the area or still hovers over the UI. With no
    // area it stays false.
    bool near = false;
    if (area) {
        if (_placement == FurniturePlacement::Ceiling) {
            const double longest = HouseDesignerDatabase::Instance().WireLength().y;
            const double x = offset.x, y = offset.y, z = offset.z;
            // Both sides are squared, which saves the root. With a longest wire of 3, an offset of
            // (0, -2, 1) gives 5 against 9 and is near; (0, -3, 1) gives 10 and is not.
            near = x * x + y * y + z * z <= longest * longest;
        } else {
            // The threshold is compared with the squared offset as it stands: a value of 0.25 lets
            // the piece be up to 0.5 away. Over the list a piece is never near, however close the
            // spot.
            near = !IsBelowListAnchor() &&
                   offset.SqrMagnitude() <= HouseDesignerDatabase::Instance().OffsetSqrtMagnitudeThreshold();
        }
    }
    if (near) {
        TrySetToTop(false);
        // The area can be used unchecked, since near is true only when there is one.
        area->SortInArea(*this, GetTransform().Position());
    } else {
        TrySetToTop(true);
    }
}

void Furniture::HandleControllerPlaced(engine::Ref<FurnitureArea> area) {
    if (area) {
        TrySetToTop(false);
        if (FurnitureVisual* visual = _visual.Get()) visual->PlayPlacedFX();
    } else {
        TrySetToTop(true);
        // Set again here because TrySetToTop returns early, without touching the colour, when the
        // drag has already lifted the piece.
        SetOutlineColor(OutlineState::Trouble);
        if (FurnitureVisual* visual = _visual.Get()) visual->PlayFloatingInAirFX();
        if (IsBelowListAnchor()) {
            // Dropped over the list: it goes back where it came from.
            if (engine::Ref<HouseDesigner> designer = HouseDesigner::Instance()) designer->DestroyFurniture(*this);
            JX::Shell::GameAudioLut::Play(JX::Shell::GeneralSound::UIDelete);
        }
    }
    // Raised with an empty area for a floating piece, including one just handed to the designer
    // for removal, so listeners must not count on it staying.
    OnPlaced.Raise(*this, area);
}

void Furniture::TrySetToTop(bool toTop) {
    // Moves call this over and over, so only a change gets through. Lifting twice would record the
    // raised layers as the ones to go back to.
    if (toTop == _hasSetToTop) return;
    _hasSetToTop = toTop;
    if (!toTop) {
        _layerContext.RestoreAndClear(GetEntity());
        SetOutlineColor(OutlineState::EditModeNormal);
        return;
    }
    Core::DraggableSortingLayerController::Instance().SetProperSortingAndLayer(*this, 0);
    _layerContext.RecordAndSetLayer(
        GetEntity(), Core::LayerMaskConstants::Instance().OverUIWorldLayer, [](engine::Entity& entity) {
            return entity.GetComponent<Core::SortedRendererData>() || entity.GetComponent<engine::Renderer>() ||
                   entity.GetComponent<engine::SpriteMask>();
        });
    SetOutlineColor(OutlineState::Trouble);
}

bool Furniture::IsBelowListAnchor() const {
    // Without the edit UI there is no list to drop a piece on.
    if (!HouseDesignerUI::HasInstance()) return false;
    engine::Ref<Core::CameraController> controller = Core::CameraController::SceneInstance();
    const engine::Camera* camera = controller ? controller->MainCamera.Get() : nullptr;
    // With no camera the piece counts as not over the list, so it is not sent back to the
    // inventory by mistake.
    if (!camera) return false;
    const engine::Vector3 screen =
        camera->WorldToScreenPoint(GetTransform().Position(), engine::Screen::Width(), engine::Screen::Height());
    // Tests the piece's own position, not its box. With the anchor at 300, a piece at 240 is below
    // it and one at exactly 300 is not.
    return screen.y < HouseDesignerUI::Instance()->AboveFurnitureUIAnchorY();
}

// ---- edit mode ----

void Furniture::SetOutline(OutlineState state) {
    if (FurnitureVisual* visual = _visual.Get()) visual->SetOutline(state);
}

void Furniture::SetOutlineColor(OutlineState state) {
    if (FurnitureVisual* visual = _visual.Get()) visual->SetOutlineColor(state);
}

void Furniture::EnterEditMode() {
    SetOutline(OutlineState::EditModeNormal);
    if (FurnitureController* controller = _controller.Get()) controller->EnterEditMode();
    OnEnterEditMode.Raise();
}

void Furniture::ExitEditMode() {
    // The reverse of entering: the controller leaves first and the outline goes last, so whatever
    // colour the controller's exit brings about, the piece ends without an outline.
    if (FurnitureController* controller = _controller.Get()) controller->ExitEditMode();
    SetOutline(OutlineState::NoOutline);
    OnExitEditMode.Raise();
}

void Furniture::EnterDraggingMode() {
    SetOutline(OutlineState::EditModeSelected);
}

void Furniture::ExitDraggingMode() {
    // Back to the edit mode outline, not to none, since a drag ends while edit mode goes on.
    SetOutline(OutlineState::EditModeNormal);
}

void Furniture::EnterSelectedMode() {
    // Selection leaves the outline alone and only tells the listeners of the edit UI.
    OnEditUITurnedOn.Raise();
}

void Furniture::ExitSelectedMode() {
    OnEditUITurnedOff.Raise();
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::Furniture)
