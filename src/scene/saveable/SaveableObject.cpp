/*
 * Ties an object to the areas it owns, the area that holds it, its renderers, its id and its save
 * record. Initialisation completes and numbers the area list and, in play, subscribes the object
 * to its areas' item events; later state changes are passed down to areas and renderers. The
 * renderer controller and the extension container are optional, and without them calls do nothing
 * or give zero or null. The id component is required, and using the id without it is an error.
 */
#include "scene/saveable/SaveableObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "framework/scene_services/EntityAspects.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/database/SaveRows.h"
#include "scene/ids/MyListPool.h"
#include "scene/kernel/GameLogger.h"
#include "scene/saveable/ISaveDataExtContainer.h"
#include "scene/saveable/ObjectGuid.h"

namespace QV::Brel::Core {

void SaveableObject::Describe(engine::Type<SaveableObject>& type) {
    type.Base<ObjectInitializer>()
        .Requires<Database::ObjectGuid>()
        .Field("ownedAreas", &SaveableObject::ownedAreas)
        .Field("_contentAccessType", &SaveableObject::_contentAccessType)
        .Field("SortedRendererController", &SaveableObject::SortedRendererController);
}

void SaveableObject::Initialize() {
    // Areas already listed keep their places, and those found on the entity are appended only when
    // absent, so a second run adds nothing. A list of B on an entity with areas A and B becomes B,
    // A, which gives B index 0 and A index 1.
    for (const auto& area : GetComponents<ActionArea>())
        if (std::find(ownedAreas.begin(), ownedAreas.end(), area) == ownedAreas.end()) ownedAreas.push_back(area);

    if (SortedRendererController) SortedRendererController->Initialize();

    for (int i = 0; i < static_cast<int>(ownedAreas.size()); ++i) {
        // A missing area is logged but keeps its slot, so later ones do not shift: in A, missing,
        // C the last still gets index 2.
        if (ActionArea* area = ownedAreas[i].Get())
            area->Initialize(*this, i);
        else
            GameLogger::LogError(ClassName, GetEntity().DebugName() + " Has Area Missing !!!!", &GetEntity());
    }

    // Outside play the areas are initialised but no item handlers are bound.
    if (engine::Application::IsPlaying()) {
        for (const auto& area : AllOwnedSaveableAreas()) {
            BindOwnedAreaHooks(*area);
            JX::FromBrel::Game::EntityAspects::Inject(area->GetEntity());
        }
    }

    ObjectInitializer::Initialize();
}

void SaveableObject::BindOwnedAreaHooks(ActionAreaAttach& area) {
    // A second initialisation must not bind twice.
    area.OnItemAttached.Remove(this, &SaveableObject::OnItemAttachedToOwnedArea);
    area.OnItemInPosition.Remove(this, &SaveableObject::OnItemInPositionInOwnedArea);
    area.OnItemDetached.Remove(this, &SaveableObject::OnItemDetachedFromOwnedArea);
    area.OnItemIsHovering.Remove(this, &SaveableObject::OnItemHoveringInOwnedArea);
    area.OnItemAttached.Add(this, &SaveableObject::OnItemAttachedToOwnedArea);
    area.OnItemInPosition.Add(this, &SaveableObject::OnItemInPositionInOwnedArea);
    area.OnItemDetached.Add(this, &SaveableObject::OnItemDetachedFromOwnedArea);
    area.OnItemIsHovering.Add(this, &SaveableObject::OnItemHoveringInOwnedArea);
}

void SaveableObject::ToggleObject(ObjectState state, bool withChildren) {
    // An unchanged state ends the call here, so the areas are not reached either, whatever
    // withChildren says.
    if (state == _currentState) return;
    ToggleOwnedAreas(state, withChildren);
    // Renderers change only when hiding begins or ends. Active to InActive leaves them alone,
    // InActive to InActiveAndHiding switches them off, and going from there to either other state
    // switches them on.
    if (state == ObjectState::InActiveAndHiding || _currentState == ObjectState::InActiveAndHiding) {
        if (SortedRendererController)
            SortedRendererController->ToggleRenderers(state != ObjectState::InActiveAndHiding);
        else if (state == ObjectState::InActiveAndHiding)
            // Still recorded: the object is leaving the scene, and what follows relies on its state.
            GameLogger::LogError(ClassName, Name(), this);
    }
    // Set last, because the test above needs the old state beside the new one. Areas toggled
    // earlier in this call therefore still find the previous state here.
    _currentState = state;
}

void SaveableObject::ToggleOwnedAreas(ObjectState state, bool withChildren) {
    for (const auto& area : ownedAreas) {
        if (ActionArea* live = area.Get())
            live->ToggleArea(state, withChildren);
        else
            GameLogger::LogError(ClassName, "Some ownedAreas in " + Name() + " are missing!", this);
    }
}

void SaveableObject::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    if (SortedRendererController)
        SortedRendererController->SetSortingLayerAndRelativeSortingOrder(sortingLayerValue, sortingOrder);
}

int SaveableObject::GetSortingOrderHeightInLayer() {
    if (!SortedRendererController) return 0;
    // This is the span between the lowest and highest order, not a count: orders 5 to 12 give 7,
    // and a single order gives 0, the same as having no controller.
    return SortedRendererController->GetTopOrderInLayer() - SortedRendererController->GetBottomOrderInLayer();
}

int SaveableObject::GetSortingLayerValue() {
    return SortedRendererController ? SortedRendererController->GetBottomSortingLayerValue() : 0;
}

int SaveableObject::GetOrderInLayer() {
    return SortedRendererController ? SortedRendererController->GetBottomOrderInLayer() : 0;
}

void SaveableObject::OnItemAttachedToOwnedArea(ActionAreaAttach&, ItemDraggable&) {}
void SaveableObject::OnItemInPositionInOwnedArea(ActionAreaAttach&, ItemDraggable&) {}
void SaveableObject::OnItemDetachedFromOwnedArea(ActionAreaAttach&, ItemDraggable&) {}
void SaveableObject::OnItemHoveringInOwnedArea(ActionAreaAttach&, ItemDraggable&) {}

void SaveableObject::ApplySaveData(const SaveData& data) {
    ApplySaveDataExt(data.Extension);
}

std::shared_ptr<SaveData> SaveableObject::GetSaveData() {
    auto data = std::make_shared<SaveData>();
    data->Extension = GetSaveDataExt();
    return data;
}

std::shared_ptr<SaveDataExt> SaveableObject::GetSaveDataExt() {
    auto container = GetComponent<ISaveDataExtContainer>();
    // Without a container the record carries a null extension, which a load accepts.
    return container ? container->GetSaveDataExt() : nullptr;
}

void SaveableObject::ApplySaveDataExt(const std::shared_ptr<SaveDataExt>& extension) {
    // A null extension is passed on too, so that a container can still tell its listeners that a
    // load took place.
    if (auto container = GetComponent<ISaveDataExtContainer>()) container->ApplySaveDataExt(extension);
}

const Core::CachedObjectGuid& SaveableObject::CachedObjectGuid() const {
    // The first call fixes the result of the component lookup and later calls reuse it, so the id
    // component must be attached before anything asks for the id.
    if (!_cachedObjectGuid) _cachedObjectGuid.emplace(*this);
    return *_cachedObjectGuid;
}

Database::Guid SaveableObject::NSSGetObjectID() const {
    try {
        // There is no id to return on failure, so the exception is logged with this object and
        // then passed on to the caller.
        return CachedObjectGuid().NSSGetObjectID();
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught and re-throw", this);
        GameLogger::LogException(error, this);
        throw;
    }
}

void SaveableObject::NSSSetObjectID(const Database::Guid& guid) {
    // Unlike the getter, a failure ends here after logging, so applying a row still goes on to set
    // its location and access type.
    try {
        CachedObjectGuid().NSSSetObjectID(guid);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught!", this);
        GameLogger::LogException(error, this);
    }
}

void SaveableObject::NSSRemoveObjectIDFromManager() {
    // Nothing is caught here, so a missing id component reaches the caller as an exception.
    CachedObjectGuid().NSSRemoveObjectIDFromManager();
}

void SaveableObject::NSSApplyObjectSaveData(const Database::ObjectSaveData& row) {
    NSSSetObjectID(row.ObjectID);
    NSSSetDefaultLocationID(row.DefaultLocationID);
    NSSSetContentAccessType(row.AccessType);
}

engine::Ref<SaveableObject> SaveableObject::Parent() const {
    if (ActionAreaAttach* area = _parentArea.Get()) return area->Owner();
    return {};
}

int SaveableObject::ParentAreaIndex() const {
    if (ActionAreaAttach* area = _parentArea.Get()) return area->Index();
    // Zero is also the index of a first area, so only Parent() can tell an object without a parent
    // from one held in area 0.
    return 0;
}

void SaveableObject::OnAddedToAreaPossessedObjects(ActionAreaAttach& area) {
    _parentArea = engine::Ref<ActionAreaAttach>(area);
}

void SaveableObject::OnRemovedFromAreaPossessedObjects(ActionAreaAttach& area) {
    // If a new area adds the object before the old one removes it, the late removal must not clear
    // the new parent.
    if (_parentArea.Get() == &area) _parentArea.Reset();
}

std::vector<engine::Ref<ActionArea>> SaveableObject::AllOwnedAreas() const {
    return ownedAreas;
}

std::vector<engine::Ref<ActionAreaAttach>> SaveableObject::AllOwnedSaveableAreas() const {
    return AllOwnedAreas<ActionAreaAttach>();
}

bool SaveableObject::AnySaveableAreaMatch(const std::function<bool(ActionAreaAttach&)>& predicate) const {
    for (const auto& area : AllOwnedSaveableAreas())
        if (predicate(*area)) return true;
    return false;
}

bool SaveableObject::AllSaveableAreasMatch(const std::function<bool(ActionAreaAttach&)>& predicate) const {
    // With no saveable areas this answers true, while AnySaveableAreaMatch answers false.
    for (const auto& area : AllOwnedSaveableAreas())
        if (!predicate(*area)) return false;
    return true;
}

void SaveableObject::ForEachSaveableArea(const std::function<void(ActionAreaAttach&)>& action) const {
    for (const auto& area : AllOwnedSaveableAreas())
        action(*area);
}

void SaveableObject::SortOwnedAreas() {
    ForEachSaveableArea([](ActionAreaAttach& area) { area.SortChildObjects(); });
}

void SaveableObject::WalkAttached(const std::function<bool(SaveableObject&)>& visit) {
    for (const auto& area : AllOwnedSaveableAreas()) {
        // Each level of the recursion takes a list of its own and walks that, so a visit may
        // attach or detach objects without disturbing the loop.
        auto held = Utility::MyListPool::Alloc<engine::Ref<SaveableObject>>();
        area->GetPossessedObjects(held);
        // An object is visited before whatever is attached to it. A false answer skips only what
        // hangs below that object, and its siblings are still visited; references that are dead by
        // their turn are passed over.
        for (const auto& object : held)
            if (SaveableObject* live = object.Get(); live && visit(*live)) live->WalkAttached(visit);
        Utility::MyListPool::Release(held);
    }
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SaveableObject)
