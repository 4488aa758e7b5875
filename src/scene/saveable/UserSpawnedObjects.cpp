/*
 * Brings an object that joined a running scene up to the state of the others. Set-up stores the
 * save fields on the object and then hands over to the post-initialise pass. That pass walks the
 * sub-tree once to collect the post-initialisers, sorts them by order and runs them one by one,
 * logging failures as it goes.
 */
#include "scene/database/BrelNSS.h"

#include <algorithm>

#include <fmt/format.h>

#include "scene/ids/MyListPool.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/ObjectGuid.h"
#include "scene/saveable/SaveableObject.h"

namespace QV::Brel::Core {

namespace {

// An entry without a mark sorts by the attribute's default order, so marked entries can be placed
// before or after it.
int OrderOf(const IPostInitializeAfterHierarchyInitialized& entry) {
    auto mark = entry.PostInitializeMark();
    return mark ? mark->GetOrder() : JX::FromBrel::Utils::SortedActionAttribute::GetDefaultOrder();
}

// Read without the id's own error lines: this is already a report of another failure.
std::string IdText(const SaveableObject& object) {
    // Reading through NSSGetObjectID would throw without an id component, and a throw from inside
    // the catch block would end the loop for the remaining entries.
    const auto& id = object.CachedObjectGuid().Component();
    return id ? id->ObjectID().ToString() : std::string();
}

} // namespace

void Database::BrelNSS::SetupUserSpawnedObject(SaveableObject& saveableObject, int defaultLocationId,
                                               ContentAccessType contentAccessType) {
    // All three values are in place before the pass below, so post-initialisers can already read
    // them.
    saveableObject.NSSSetDefaultLocationID(defaultLocationId);
    saveableObject.NSSSetContentAccessType(contentAccessType);
    saveableObject.NSSSetUserSpawned();
    PostInitialize(saveableObject);
}

void Database::BrelNSS::PostInitialize(SaveableObject& saveableObject) {
    using Entry = engine::Ref<IPostInitializeAfterHierarchyInitialized>;
    auto entries = Utility::MyListPool::Alloc<Entry>();
    LocalSceneManager::NSSTraverse(
        saveableObject, nullptr, 0,
        [&entries](SaveableObject& obj, SaveableObject*, int, int) { obj.GetPostInitializers(entries); }, {}, 0);
    // Empty references must go first, because the comparison dereferences both sides.
    std::erase_if(entries, [](const Entry& entry) { return !entry; });
    // Stable, so equal orders keep the walk's order: orders 2, 1, 2 run as 1, then the first 2,
    // then the second.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return OrderOf(*a) < OrderOf(*b); });
    for (const Entry& entry : entries) {
        // Looked up again for each entry, since an earlier post-initialiser may have destroyed
        // this one.
        IPostInitializeAfterHierarchyInitialized* live = entry.Get();
        if (!live) continue;
        try {
            live->PostInitializeAfterHierarchyInitialized();
        } catch (const std::exception& error) {
            // Only saveable objects are worth a line; the others are passed over quietly.
            if (auto* object = dynamic_cast<SaveableObject*>(live)) {
                GameLogger::LogError(Database::BrelNSS::ClassName,
                                     "Exception caught when perform post initialize on " +
                                         fmt::format("ItemDraggable {0} {1}", object->Name(), IdText(*object)),
                                     object);
                GameLogger::LogException(error, object);
            }
        }
    }
    Utility::MyListPool::Release(entries);
}

} // namespace QV::Brel::Core
