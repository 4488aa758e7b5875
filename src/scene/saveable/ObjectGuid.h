#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "scene/saveable/Guid.h"

namespace QV::Brel::Core::Database {

class ObjectGuid;

/// Maps the ids of live objects to the objects, across every loaded scene.
class ObjectGuidRegistry {
public:
    // The live object registered under the id; none for the empty id or an unknown one.
    static engine::Ref<ObjectGuid> Resolve(const Guid& id);
    static void Register(const Guid& id, ObjectGuid& component);
    // Only removes the entry while it still names this component: a later holder of the same id keeps it.
    static void Unregister(const Guid& id, const ObjectGuid& component);
    static std::size_t Count();

private:
    static std::unordered_map<Guid, engine::Ref<ObjectGuid>>& Entries();
};

/// The persistent id of a saved object, authored with its scene or template and registered while the object lives.
/// An object that comes without one makes one for itself.
class ObjectGuid final : public engine::Component {
public:
    static void Describe(engine::Type<ObjectGuid>& type);

    static constexpr std::string_view ClassName = "ObjectGuid";

    // Makes every new id; tests may replace it.
    static inline std::function<Guid()> NewObjectGuidDelegate = [] { return Guid::NewGuid(); };
    const std::function<Guid()>& NewGuidDelegate() const { return NewObjectGuidDelegate; }

    const Guid& ObjectID() const { return _guid; }
    void SetObjectID(const Guid& objectID);
    void RemoveObjectIDFromManager();
    void RenewGuid();

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    Guid _guid;
};

} // namespace QV::Brel::Core::Database
