/*
 * Keeps an entity's variables as an ordered list searched by name from the front. Set changes the
 * entry with that name or appends a new one, so names stay unique and keep their order.
 */
#include "engine/graph/Variables.h"

#include "engine/graph/ValueCodec.h"

namespace engine {

void Variables::Describe(Type<Variables>& type) {
    type.Field("values", &Variables::_values);
}

bool Variables::Has(std::string_view name) const {
    for (const auto& entry : _values.entries)
        if (entry.first == name) return true;
    return false;
}

// The reference points into the list, so a Set that appends a variable can leave it dangling.
const Value& Variables::Get(std::string_view name) const {
    for (const auto& entry : _values.entries)
        if (entry.first == name) return entry.second;
    throw std::out_of_range(fmt::format("{} has no variable \"{}\"", GetEntity().Path(), name));
}

void Variables::Set(std::string_view name, Value value) {
    for (auto& [key, current] : _values.entries) {
        if (key != name) continue;
        // A None variable has no kind yet and takes that of the first value stored.
        if (current.IsNone() || current.Kind() == value.Kind()) {
            current = std::move(value);
        } else if (current.Kind() == ValueKind::Float && value.Kind() == ValueKind::Int) {
            // Int 3 put into a Float variable is stored as 3.0, so the kind stays Float.
            current = value.Get<float>();
        } else {
            throw InvalidCastError(fmt::format("{}: the variable \"{}\" holds a {}, not a {}", GetEntity().Path(), name,
                                               Value::KindName(current.Kind()), Value::KindName(value.Kind())));
        }
        return;
    }
    _values.entries.emplace_back(std::string(name), std::move(value));
}

} // namespace engine

ENGINE_REGISTER(engine::Variables)
