/*
 * Forwards id operations to a component that is looked up once, at construction. Each operation
 * passes through one check, which logs and throws when that component is absent.
 */
#include "scene/saveable/CachedObjectGuid.h"

#include "scene/kernel/GameLogger.h"
#include "scene/saveable/ObjectGuid.h"
#include "scene/saveable/SaveableObject.h"

namespace QV::Brel::Core {

CachedObjectGuid::CachedObjectGuid(const SaveableObject& component)
    : _cachedObjectGuid(component.GetComponent<Database::ObjectGuid>()), _owner(component.Id()) {}

Database::ObjectGuid& CachedObjectGuid::Required() const {
    // The reference is tested on each call, since the component may have been destroyed after the
    // lookup. The owner is kept by id only to give the log entry its object.
    if (auto* component = _cachedObjectGuid.Get()) return *component;
    GameLogger::LogError(ClassName, "No ObjectGuid attached", engine::FindObject(_owner));
    throw InvalidOperationError("No ObjectGuid attached");
}

Database::Guid CachedObjectGuid::NSSGetObjectID() const {
    return Required().ObjectID();
}

void CachedObjectGuid::NSSSetObjectID(const Database::Guid& guid) const {
    Required().SetObjectID(guid);
}

void CachedObjectGuid::NSSRemoveObjectIDFromManager() const {
    Required().RemoveObjectIDFromManager();
}

void CachedObjectGuid::NSSRenewGuid() const {
    Required().RenewGuid();
}

} // namespace QV::Brel::Core
