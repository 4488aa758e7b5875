#pragma once

// How checked variants and variable lists are stored. Plain JSON values keep their kind (true, 3, 2.5, "text", null);
// two or three numbers are a Vector2 or Vector3; {"float": 2}, {"color": "#F7C948"} and the like name a kind.

#include "engine/graph/Variables.h"
#include "engine/reflect/Codec.h"

namespace engine {

template <>
struct Codec<Value> {
    static void Write(Writer& w, const Value& v);
    static void Read(Reader& r, Value& v);
};

// An object of variables, in the order written.
template <>
struct Codec<VariableList> {
    static void Write(Writer& w, const VariableList& v);
    static void Read(Reader& r, VariableList& v);
};

} // namespace engine
