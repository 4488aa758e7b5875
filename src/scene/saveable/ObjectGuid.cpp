/*
 * Keeps a process-wide map from ids to live components in step with the id that each component
 * holds. A component enters the map when it is made or given an id, and leaves it when destroyed
 * or stripped of its id. The map's references can go dead, so a lookup or a count drops the stale
 * entries it meets.
 */
#include "scene/saveable/ObjectGuid.h"

namespace QV::Brel::Core::Database {

std::unordered_map<Guid, engine::Ref<ObjectGuid>>& ObjectGuidRegistry::Entries() {
    static std::unordered_map<Guid, engine::Ref<ObjectGuid>> entries;
    return entries;
}

engine::Ref<ObjectGuid> ObjectGuidRegistry::Resolve(const Guid& id) {
    if (id.IsEmpty()) return {};
    auto found = Entries().find(id);
    if (found == Entries().end()) return {};
    if (!found->second) {
        Entries().erase(found);
        return {};
    }
    return found->second;
}

void ObjectGuidRegistry::Register(const Guid& id, ObjectGuid& component) {
    if (id.IsEmpty()) return;
    // With a duplicate id the latest component registered takes the entry, and the earlier one no
    // longer resolves.
    Entries()[id] = engine::Ref<ObjectGuid>(component);
}

void ObjectGuidRegistry::Unregister(const Guid& id, const ObjectGuid& component) {
    auto found = Entries().find(id);
    if (found == Entries().end()) return;
    if (!found->second || found->second.Get() == &component) Entries().erase(found);
}

std::size_t ObjectGuidRegistry::Count() {
    std::erase_if(Entries(), [](const auto& entry) { return !entry.second; });
    return Entries().size();
}

void ObjectGuid::Describe(engine::Type<ObjectGuid>& type) {
    type.Field("_guid", &ObjectGuid::_guid);
}

void ObjectGuid::SetObjectID(const Guid& objectID) {
    // Must run before the id changes, since the entry is found by the old id, which would
    // otherwise still resolve to this object.
    ObjectGuidRegistry::Unregister(_guid, *this);
    _guid = objectID;
    ObjectGuidRegistry::Register(_guid, *this);
}

void ObjectGuid::RemoveObjectIDFromManager() {
    ObjectGuidRegistry::Unregister(_guid, *this);
    _guid = Guid::Empty();
}

void ObjectGuid::RenewGuid() {
    SetObjectID(NewGuidDelegate()());
}

void ObjectGuid::OnMade() {
    if (_guid.IsEmpty())
        RenewGuid();
    else
        ObjectGuidRegistry::Register(_guid, *this);
}

void ObjectGuid::OnDestroy() {
    ObjectGuidRegistry::Unregister(_guid, *this);
}

} // namespace QV::Brel::Core::Database

ENGINE_REGISTER(QV::Brel::Core::Database::ObjectGuid)
