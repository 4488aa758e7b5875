#include "engine/core/Object.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/reflect/Registry.h"

namespace engine {

// The slot tables are never freed: an object held by a static (a data-asset singleton) may die at exit after them.
namespace {
std::vector<uint32_t>& FreeSlots() {
    static auto* free = new std::vector<uint32_t>;
    return *free;
}
} // namespace

std::vector<detail::ObjectSlot>& detail::ObjectSlots() {
    // Slot 0 stays empty: it is the null id.
    static auto* slots = new std::vector<ObjectSlot>(1);
    return *slots;
}

void detail::ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError(fmt::format("The {} is missing or has been destroyed", TypeName(type)));
}

void detail::ThrowInvalidCast(const Object* object, const std::type_info& type) {
    throw InvalidCastError(fmt::format("{} is not a {}", object->DebugName(), TypeName(type)));
}

Object::Object() {
    auto& slots = detail::ObjectSlots();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    detail::ObjectSlot& entry = slots[slot];
    entry.object = this;
    _id = {slot, entry.generation};
}

Object::~Object() {
    auto& slots = detail::ObjectSlots();
    detail::ObjectSlot& entry = slots[_id.slot];
    entry.object = nullptr;
    ++entry.generation;
    FreeSlots().push_back(_id.slot);
}

const TypeInfo& Object::GetType() const {
    return Registry::Of(typeid(*this));
}

std::string Object::DebugName() const {
    return TypeName(typeid(*this));
}

} // namespace engine
