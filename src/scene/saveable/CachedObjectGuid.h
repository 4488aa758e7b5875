#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/Object.h"
#include "scene/saveable/Guid.h"

namespace QV::Brel::Core {

namespace Database {
class ObjectGuid;
}
class SaveableObject;

/// A call that the object's current make-up does not allow, such as asking the id of an object without one.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A saveable object's way to its id component, looked up once. Every operation on an object without one logs
/// and throws InvalidOperationError.
class CachedObjectGuid {
public:
    static constexpr std::string_view ClassName = "CachedObjectGuid";

    explicit CachedObjectGuid(const SaveableObject& component);

    const engine::Ref<Database::ObjectGuid>& Component() const { return _cachedObjectGuid; }

    Database::Guid NSSGetObjectID() const;
    void NSSSetObjectID(const Database::Guid& guid) const;
    void NSSRemoveObjectIDFromManager() const;
    void NSSRenewGuid() const;

private:
    Database::ObjectGuid& Required() const;

    engine::Ref<Database::ObjectGuid> _cachedObjectGuid;
    engine::ObjectId _owner;
};

} // namespace QV::Brel::Core
