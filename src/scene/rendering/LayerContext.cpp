/*
 * Moves a subtree of entities to one layer and later puts the former layers back. A move first
 * walks the hierarchy into a record and then changes the layers. The instance methods push that
 * record on a stack kept under the root's id, and restoring pops the newest; the static pair
 * leaves the record with the caller.
 */
#include "scene/rendering/LayerContext.h"

#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

// The predicates act separately: an entity refused by `shouldRecord` still has its children
// visited, while a child refused by `shouldTraverse` is left out with its whole subtree. The
// starting root is never put to `shouldTraverse`.
void LayerContext::RecordInternal(RecordObject& record, engine::Entity& root, const Predicate& shouldRecord,
                                  const Predicate& shouldTraverse) {
    if (InvokePredicate(shouldRecord, root)) record.Layers.emplace_back(root, root.Layer());
    for (const auto& child : root.Children())
        if (InvokePredicate(shouldTraverse, *child)) RecordInternal(record, *child, shouldRecord, shouldTraverse);
}

std::shared_ptr<LayerContext::IRecordObject> LayerContext::StaticRecordAndSetLayer(engine::Entity& root, int layer,
                                                                                   const Predicate& shouldRecordAndSet,
                                                                                   const Predicate& shouldTraverse) {
    auto record = std::make_shared<RecordObject>();
    RecordInternal(*record, root, shouldRecordAndSet, shouldTraverse);
    // The walk is finished before the first layer changes, so predicates that look at layers see
    // the former ones.
    for (auto& [entity, former] : record->Layers)
        if (entity) entity->SetLayer(layer);
    return record;
}

void LayerContext::StaticRestoreLayer(const IRecordObject* recordObject) {
    const auto* record = dynamic_cast<const RecordObject*>(recordObject);
    if (!record) {
        GameLogger::LogError(ClassName, "Not a record object");
        return;
    }
    for (const auto& [entity, former] : record->Layers)
        if (entity) entity->SetLayer(former);
}

void LayerContext::RecordAndSetLayer(engine::Entity& root, int layer, const Predicate& shouldRecordAndSet,
                                     const Predicate& shouldTraverse) {
    // The downcast holds because the static method creates its record as a `RecordObject`.
    auto record = std::static_pointer_cast<RecordObject>(
        StaticRecordAndSetLayer(root, layer, shouldRecordAndSet, shouldTraverse));
    _recorded[root.Id()]._stack.push(std::move(record));
}

void LayerContext::RestoreAndClear(engine::Entity& root) {
    auto found = _recorded.find(root.Id());
    if (found == _recorded.end()) return;
    Record& record = found->second;
    if (!record.Empty()) {
        // This copy keeps the record alive after the pop. For a root moved from layer 0 to 5 and
        // then to 8, the first restore gives 5 and the second 0.
        std::shared_ptr<RecordObject> top = record._stack.top();
        record._stack.pop();
        StaticRestoreLayer(top.get());
    }
    // Dropping the emptied entry keeps `HasRecordFor` true only while there is a move left to
    // undo.
    if (record.Empty()) _recorded.erase(found);
}

} // namespace QV::Brel::Core
