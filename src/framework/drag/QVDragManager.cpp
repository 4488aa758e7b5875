/*
 * Keeps a single manager and has it call the listed drags, one list for frames and one for physics
 * steps. Drags enter and leave through the register calls, and the walks pass over references that
 * no longer resolve.
 */
#include "framework/drag/QVDragManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/drag/QVDrag.h"

namespace QVCommon {

void QVDragManager::Describe(engine::Type<QVDragManager>&) {}

QVDragManager& QVDragManager::Instance() {
    // A manager that is gone (the runtime was reset) counts as none.
    if (initialized && instance) return *instance;
    engine::Entity& entity = engine::Entity::Create("QVDragManager");
    engine::SceneManager::KeepAcrossScenes(entity);
    QVDragManager& manager = entity.AddComponent<QVDragManager>();
    // Recorded here too, so the result holds whether or not OnMade has run by now.
    instance = engine::Ref<QVDragManager>(manager);
    initialized = true;
    return manager;
}

void QVDragManager::OnMade() {
    listQVUpdate.reserve(maximumTouchesCount);
    listQVFixedUpdate.reserve(maximumTouchesCount);
    // A second manager destroys its whole entity and leaves the first in charge; the identity test
    // lets through one that is already recorded.
    if (initialized && instance && instance.Get() != this) {
        engine::Runtime::Destroy(GetEntity());
        return;
    }
    instance = engine::Ref<QVDragManager>(this);
    initialized = true;
}

void QVDragManager::RegisterQVUpdate(QVDrag& drag) {
    listQVUpdate.emplace_back(drag);
}

void QVDragManager::UnRegisterQVUpdate(QVDrag& drag) {
    auto found = std::find(listQVUpdate.begin(), listQVUpdate.end(), engine::Ref<QVDrag>(drag));
    if (found != listQVUpdate.end()) listQVUpdate.erase(found);
}

void QVDragManager::RegisterQVFixedUpdate(QVDrag& drag) {
    listQVFixedUpdate.emplace_back(drag);
}

void QVDragManager::UnRegisterQVFixedUpdate(QVDrag& drag) {
    auto found = std::find(listQVFixedUpdate.begin(), listQVFixedUpdate.end(), engine::Ref<QVDrag>(drag));
    if (found != listQVFixedUpdate.end()) listQVFixedUpdate.erase(found);
}

// Walked in place, the count read at every step: a drag registered during the walk is served in it.
void QVDragManager::OnUpdate() {
    // An index stays valid when a call registers a drag and the vector reallocates; an iterator
    // would not.
    for (size_t i = 0; i < listQVUpdate.size(); ++i)
        if (QVDrag* drag = listQVUpdate[i].Get()) drag->QVUpdate();
}

void QVDragManager::OnFixedUpdate() {
    for (size_t i = 0; i < listQVFixedUpdate.size(); ++i)
        if (QVDrag* drag = listQVFixedUpdate[i].Get()) drag->QVFixedUpdate();
}

} // namespace QVCommon

ENGINE_REGISTER(QVCommon::QVDragManager)
