#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/kernel/SortedAction.h"
#include "scene/database/SaveRows.h"
#include "scene/saveable/SaveableObjectStatic.h"

namespace QVCommon {
class QVPlane;
}

namespace QV::Brel::Core {

namespace Database {
class SpawnedObjectRows;
}

class ActionAreaAttach;
class CameraController;
class IDraggable;
class ItemDraggable;
class ItemDraggableFrontPlan;
enum class AnimalType : int;

/// The root of a playable location scene: the top of its initialisation tree and of its saved object tree, the
/// owner of the scene's active items and UI-state stack, and the static door through which the rest of the game
/// reaches the scene without holding it.
class LocalSceneManager final : public SaveableObjectStatic {
public:
    static void Describe(engine::Type<LocalSceneManager>& type);

    static constexpr std::string_view ClassName = "LocalSceneManager";

    enum class UIState { None = 0, Normal = 1, WillShowHouseDesigner = 2, HouseDesigner = 3, CharacterCreator = 4 };

    using SceneCallback = JX::FromBrel::Utils::WeakAction;
    using SceneCallbackMark = std::optional<JX::FromBrel::Utils::SortedActionAttribute>;

    // The live root of the scene; looked up and cached when the cached one is gone. Without one a warning is
    // logged on every call.
    static LocalSceneManager* Instance();
    static int CurrentLocationID();
    // True while the root reads the scene's saved state from the user database.
    static bool NSSIsLoading() { return _nssIsLoading; }

    // Scene-initialised callbacks run once, by their order, right after the saved state was loaded. The static
    // forms act on the current root while the game plays, and do nothing without one.
    void OnSceneInitializedAdd(SceneCallback callback, SceneCallbackMark mark = std::nullopt);
    void OnSceneInitializedRemove(const engine::Object* target, const engine::detail::MethodKey& method);
    static void StaticOnSceneInitializedAdd(SceneCallback callback, SceneCallbackMark mark = std::nullopt);
    static void StaticOnSceneInitializedRemove(const engine::Object* target, const engine::detail::MethodKey& method);
    template <class T, class C>
    static void StaticOnSceneInitializedAdd(T* target, void (C::*method)(), SceneCallbackMark mark = std::nullopt) {
        StaticOnSceneInitializedAdd(SceneCallback::Create(target, method), mark);
    }
    template <class T, class C>
    static void StaticOnSceneInitializedRemove(T* target, void (C::*method)()) {
        StaticOnSceneInitializedRemove(SceneCallback::AsObject(target), engine::detail::MethodKey::Of(method));
    }

    // Raised at the start of every scene save.
    engine::Event<> OnScenePreparingSave;
    template <class T, class C>
    static void StaticOnScenePreparingSaveAdd(T* owner, void (C::*method)()) {
        if (LocalSceneManager* root = PlayingInstance()) root->OnScenePreparingSave.Add(owner, method);
    }
    template <class T, class C>
    static void StaticOnScenePreparingSaveRemove(T* owner, void (C::*method)()) {
        if (LocalSceneManager* root = PlayingInstance()) root->OnScenePreparingSave.Remove(owner, method);
    }

    // The UI-state stack; after UI_Initialize it is never empty.
    void UI_Initialize();
    void UI_PushState(UIState uiState);
    void UI_PopState();
    void UI_SetState(UIState uiState);
    void UI_UpdateState();
    void HouseDesigner_RequestToggleEditMode(bool willEnter, const std::function<void(bool)>& complete);
    void HouseDesigner_OnExitEditMode();
    std::span<const UIState> UIStates() const { return _uiStates; }

    // Initialising the root initialises the whole scene, loads its saved state and then runs the scene-initialised
    // callbacks.
    void Initialize() override;
    void DoInitialize() override;
    // The start of a scene opened without the starter scene: services, databases, player record, modules, scene.
    engine::Task<void> SimulateStart();
    void LoadDataAndStart();
    // The scene save of the app's save points; refused until the scene has initialised.
    // False when the scene's rows could not be written and their save was rolled back whole.
    bool SaveSceneData();
    // Writes and reads the scene's saved state; the load runs once, from DoInitialize.
    bool NSSSaveLocalData();
    void NSSLoadLocalData();

    // Marks one unit of the object's resource path as back in the inventory and tells the UI; an object without one
    // was never counted there.
    static void ReturnToInventory(SaveableObject& obj);
    // The player no longer owns the object: one unit of its resource path leaves the inventory.
    static void GiveAwayFromInventory(SaveableObject& obj);

    // The ordered list of the current root's scene-initialised callbacks, for the parts that add to it directly.
    static JX::FromBrel::Utils::SortedAction* StaticSceneInitializedList();

    // Raised by the load for every object it loaded, updated or returned.
    engine::Event<SaveableObject&> OnObjectLoaded;

    // Draggable items report here when they come to life, and get the scene's drag plane, camera and front plane.
    static void StaticNotifyItemActivated(ItemDraggable& item);
    static void StaticNotifyItemDeactivated(ItemDraggable& item);
    const std::vector<engine::Ref<ItemDraggable>>& ActiveItems() const { return _activeItems; }
    engine::Ref<CameraController> GetCameraController() const { return _cameraController; }
    void NotifyItemActivated(ItemDraggable& item);
    void NotifyItemRemoved(ItemDraggable& item);
    void SetupDraggableItem(ItemDraggable& item);
    void SetupDraggable(IDraggable& draggable);

    // Taking objects out of the scene; their rows change at once, outside any save.
    // Turns an item and everything attached below it into orphans of their default location.
    static void StaticNotifyOrphanItem(ItemDraggable& orphan, bool returnImmediately);
    // Takes an item out of the scene for good, as StaticNotifyOrphanItem does without returning it; every piece among
    // it and what it holds that the player set out from the edit list goes back to the list at once, as the next
    // start would offer it, rather than stay owned yet neither in the room nor on the list.
    static void OrphanAndReturnListPieces(ItemDraggable& orphan);
    void NotifyOrphanItemInternal(ItemDraggable& orphan, bool returnImmediately);
    static void DetachSaveableObjectFromScene(SaveableObject& saveableObject);
    static void NSSRemoveUserSpawnedObject(const Database::Guid& objectID);
    static void ForEachAnimal(std::span<const AnimalType> animalTypes,
                              const std::function<void(ItemDraggable& animal)>& onAnimal);
    static void Avatar_NotifyChanged(std::span<const AnimalType> animalTypes);

    // The walk over the saved tree, depth first: an object, then each of its saveable areas and what they hold.
    // The area index counts only the holder's attach areas; each step down adds 10 to the depth.
    using ObjectVisit =
        std::function<void(SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex, int depth)>;
    using AreaVisit = std::function<void(SaveableObject& obj, ActionAreaAttach& area, int areaIndex)>;
    static void NSSTraverse(SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex,
                            const ObjectVisit& onObject, const AreaVisit& onArea, int depth);
    static std::vector<engine::Ref<ActionAreaAttach>> FIX_GetAreasForSavingAndLoading(SaveableObject& saveableObject);
    void NSSLoadArea(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex);
    void NSSLoadAreaSaveData(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex);
    void NSSLoadObjectsInArea(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex,
                              std::span<const Database::UserObjectSaveData> objectsInArea);
    // The item made from a row, initialised with its record; none when it cannot be made or its record read.
    static ItemDraggable* NSSInstantiateItemDraggable(const Database::UserObjectSaveData& objectSaveData,
                                                      std::shared_ptr<SaveData>& itemSaveData);
    // The row's record, else the game database's record of the same id, else none.
    static std::shared_ptr<SaveData> GetSaveDataOrResetFromGameDBIfError(const Database::ObjectSaveData& row);
    void NSSLoadOrphans(int locationID);
    static bool NSSReturnOrphanToParent(ItemDraggable& orphan);
    void NSSLoadPets();
    // With `spawnedRows`, the rows of what the player made go through it; without, each is written as it comes.
    static void NSSSaveLocalObject(SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex, int depth,
                                   int locationID, Database::SpawnedObjectRows* spawnedRows = nullptr);
    static void NSSSaveLocalArea(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex);

protected:
    void OnStart() override;

private:
    static constexpr int TargetFrameRate = 120;

    static LocalSceneManager* PlayingInstance();
    void LoadUserSpawnedStaticObject(SaveableObject& parentObj, ActionAreaAttach& area,
                                     const Database::UserObjectSaveData& row);
    // An object the load gives up on leaves at once: the active items and the scene-initialised callbacks forget
    // it and what it holds, so nothing reaches it after it is gone.
    static void DestroyLoadedObject(SaveableObject& obj);

    static inline bool _nssIsLoading = false;
    static inline engine::Ref<LocalSceneManager> _instance;

    std::vector<engine::Ref<ItemDraggable>> _activeItems;
    engine::Ref<QVCommon::QVPlane> _dragPlane;
    engine::Ref<ItemDraggableFrontPlan> _frontPlan;
    engine::Ref<CameraController> _cameraController;
    JX::FromBrel::Utils::SortedAction _onSceneInitialized;
    std::vector<UIState> _uiStates;
};

} // namespace QV::Brel::Core
