#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace engine {

/// Named values, in the order they were read or made.
struct VariableList {
    std::vector<std::pair<std::string, Value>> entries;
};

/// An entity's named variables, set by content and read and written by its graphs. A variable keeps its kind: storing
/// a value of another kind throws InvalidCastError (a whole number may go into a float one).
class Variables : public Component {
public:
    static void Describe(Type<Variables>& type);

    bool Has(std::string_view name) const;
    // Throws std::out_of_range naming a variable that does not exist.
    const Value& Get(std::string_view name) const;
    template <class T>
    T Get(std::string_view name) const {
        return Get(name).Get<T>();
    }
    // Makes the variable when it does not exist yet.
    void Set(std::string_view name, Value value);
    std::span<const std::pair<std::string, Value>> All() const { return _values.entries; }

private:
    VariableList _values;
};

} // namespace engine
