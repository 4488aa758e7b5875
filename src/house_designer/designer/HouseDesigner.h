#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "framework/kernel/SingleBehaviour.h"
#include "house_designer/designer/FurnitureSpawnRequest.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/rendering/LayerContext.h"

namespace QV::Brel::Core {
class INavigable;
class IDraggableSortingProxy;
class ItemDraggable;
class NavigableObject;
class SaveableObject;
} // namespace QV::Brel::Core

namespace QV::Brel::Kivo::HouseDesigner {

class Furniture;
class FurnitureArea;
class PatternArea;

/// The owner of the home's edit mode: switches it through the scene root, puts every piece, pattern area and item
/// in and out of it, sets out what the player pulls from the owned-furniture list, sends pieces back to the
/// inventory, and keeps the list out of the way of what is dragged over it.
class HouseDesigner
    : public JX::FromBrel::Utils::SingleBehaviour<HouseDesigner, JX::FromBrel::Utils::InSceneSingleBehaviourSettings>,
      public Core::IInitializeable {
public:
    static void Describe(engine::Type<HouseDesigner>& type);

    static constexpr std::string_view ClassName = "HouseDesigner";
    // Seconds after the scene is up before the arrival sound.
    static constexpr float ArrivalSoundDelay = 0.3f;

    using CompleteCallback = std::function<void(bool)>;

    engine::Event<> OnEnterEditMode;
    engine::Event<> OnExitEditMode;
    // Raised with any designer's two above, for whatever listens without knowing the designer of the moment.
    static engine::Event<>& OnAnyEnterEditMode();
    static engine::Event<>& OnAnyExitEditMode();
    // The scene root answers through the callback, once it has changed its UI state.
    engine::Event<bool, CompleteCallback> RequestToggleEditMode;

    bool IsEditMode() const { return _isEditMode; }

    void Initialize() override;
    // `complete` hears true after entering and false after leaving; without a listener nothing happens.
    void ToggleEditMode(CompleteCallback complete = {});

    void RegisterFurniture(Furniture& piece);
    void UnregisterFurniture(Furniture& piece);
    void RegisterPatternArea(PatternArea& area);
    void RegisterItemDraggable(Core::ItemDraggable& item);
    static void Furniture_WillMove(Furniture& piece);
    static void Furniture_WillPlace(Furniture& piece, engine::Ref<FurnitureArea> area, engine::Vector3 target);

    // Every piece not resting on an area goes back to the inventory; when leaving edit mode every piece leaves it.
    void CleanAllFloatingFurniture(bool exitEditMode);
    // The piece, what it holds and the pieces on it back to the inventory; items that may not be destroyed drop
    // elsewhere. A piece already on its way out is left alone.
    void DestroyFurniture(Furniture& piece);
    // Nothing when the item or anything it holds may not be destroyed.
    static void DestroyItemDraggable(Core::ItemDraggable& item);
    static bool IsObjectDestroyable(Core::ItemDraggable& item);
    void DestroyNavigable(Core::INavigable& navigable);
    void DeleteAllFurniture();

    // Sets out what the list asked for; the piece or item made, or none.
    static Core::SaveableObject* HandleFurnitureSpawnRequested(const FurnitureSpawnRequest& request);
    static engine::Vector3 SpawnPosition(const FurnitureSpawnRequest& request);

    // What a finger pulled from the list and has not dragged yet.
    bool IsPendingPullOut(const Core::SaveableObject& spawned) const;
    // Lets go of it where it stands, as the end of its drag would.
    void ReleasePendingPullOut(Core::SaveableObject& spawned);

    const std::vector<engine::Ref<Furniture>>& ActivatedFurniture() const { return _activatedFurniture; }
    const std::vector<engine::Ref<PatternArea>>& ActivatedPatternAreas() const { return _activatedPatternAreas; }
    const std::vector<engine::Ref<Core::ItemDraggable>>& ActivatedItemDraggables() const {
        return _activatedItemDraggables;
    }

protected:
    void OnDestroy() override;

private:
    void HandleSceneInitialized();
    void EnterEditModeInternal();
    void ExitEditModeInternal(const CompleteCallback& complete);
    void HandleToggleAnswer(const CompleteCallback& complete);
    void FrameRoomAboveList(bool editing);
    void HandleFurnitureInitialized(Furniture& piece);
    void HandlePieceWillMove(Furniture& piece);
    void HandlePatternAreaInitialized(PatternArea& area);
    void HandleItemDraggableInitialized(Core::ItemDraggable& item);
    void HandleNavigationItemAdded(Core::NavigableObject& navigable);
    void HandleNavigationItemRemoved(Core::NavigableObject& navigable);
    void HandleNavigationStart(Core::NavigableObject& navigable);
    void HandleNavigating(Core::NavigableObject& navigable);
    void HandleNavigationStop(Core::NavigableObject& navigable);
    void HandleFrontPlanDragStart(Core::IDraggableSortingProxy& proxy);
    void HandleFrontPlanDragEnd(Core::IDraggableSortingProxy& proxy);
    void HandleAppEscape();
    void RemoveItemDraggable(Core::ItemDraggable& item);
    static Core::SaveableObject* SpawnPiece(const FurnitureSpawnRequest& request);
    static Core::SaveableObject* SpawnItem(const FurnitureSpawnRequest& request);
    // The row's wrapper loads and names a template; logged when not.
    static bool HasTemplate(const FurnitureReference& reference);
    static void WatchSpawnedDrag(Core::SaveableObject& spawned, const FurnitureSpawnRequest& request);
    void ForgetPendingPullOut(Core::SaveableObject& spawned);
    void HandlePulledItemDragStart(Core::ItemDraggable& item);
    void ReleasePendingPullOuts();
    // An item dropped where no area takes it would hang in none, counted as used and never saved: it goes to the
    // middle of the view, else back to the inventory; one that may not go back stays where it is.
    static void SettleItem(Core::ItemDraggable& item, bool useTween);
    static QVCommon::QVRaycastHit SpawnHit(const FurnitureSpawnRequest& request, engine::Vector3 position);
    // The world box of what the camera follows, for the list's overlap test.
    static engine::Bounds NavigableBounds(Core::INavigable& target);

    bool _isEditMode = false;
    // A home whose floor lies where the list comes up: its camera goes down in edit mode.
    bool _frameFloorAboveList = false;
    Core::LayerContext _layerContext;
    std::vector<engine::Ref<Furniture>> _activatedFurniture;
    std::vector<engine::Ref<PatternArea>> _activatedPatternAreas;
    std::vector<engine::Ref<Core::ItemDraggable>> _activatedItemDraggables;
    std::vector<engine::Ref<Core::SaveableObject>> _pendingPullOuts;
    bool _initialized = false;
    bool _sceneInitializedHandled = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
