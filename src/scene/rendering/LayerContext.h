#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"

namespace QV::Brel::Core {

/// Moves an object's hierarchy to another entity layer and back, keeping a stack of former layers per root so that
/// nested moves are undone in reverse order.
class LayerContext {
public:
    static constexpr std::string_view ClassName = "LayerContext";
    // None accepts every object.
    using Predicate = std::function<bool(engine::Entity&)>;

    /// What a move changed; handed out only by `StaticRecordAndSetLayer`.
    class IRecordObject {
    public:
        virtual ~IRecordObject() = default;
    };

    /// The former layer of each object that a move changed.
    class RecordObject : public IRecordObject {
    public:
        // In the order visited; dead objects are skipped on restoring.
        std::vector<std::pair<engine::Ref<engine::Entity>, int>> Layers;
    };

    /// The moves made on one root, latest on top.
    class Record {
    public:
        bool Empty() const { return _stack.empty(); }
        std::stack<std::shared_ptr<RecordObject>> _stack;
    };

    void RecordAndSetLayer(engine::Entity& root, int layer, const Predicate& shouldRecordAndSet = {},
                           const Predicate& shouldTraverse = {});
    void RestoreAndClear(engine::Entity& root);
    bool HasRecordFor(const engine::Entity& root) const { return _recorded.contains(root.Id()); }

    static std::shared_ptr<IRecordObject> StaticRecordAndSetLayer(engine::Entity& root, int layer,
                                                                  const Predicate& shouldRecordAndSet = {},
                                                                  const Predicate& shouldTraverse = {});
    static void StaticRestoreLayer(const IRecordObject* recordObject);
    static bool InvokePredicate(const Predicate& predicate, engine::Entity& go) { return !predicate || predicate(go); }
    static void RecordInternal(RecordObject& record, engine::Entity& root, const Predicate& shouldRecord,
                               const Predicate& shouldTraverse);

private:
    std::map<engine::ObjectId, Record> _recorded;
};

} // namespace QV::Brel::Core
