#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/reflect/Type.h"

namespace engine {

enum class CallArgument { None, Bool, Int, Float, String, Object };
constexpr auto Describe(CallArgument) {
    using E = EnumName<CallArgument>;
    return std::array{E{CallArgument::None, "None"},     E{CallArgument::Bool, "Bool"},
                      E{CallArgument::Int, "Int"},       E{CallArgument::Float, "Float"},
                      E{CallArgument::String, "String"}, E{CallArgument::Object, "Object"}};
}

/// A call that content wires up: a method, by name, on another object, with at most one fixed argument.
/// The target is an entity (by path) or a component; `component` names a component type on that entity, and when it
/// is empty the first component that has the method takes the call.
struct PersistentCall {
    static void Describe(Type<PersistentCall>& type);

    Ref<Object> target;
    std::string component;
    std::string method;
    CallArgument argument = CallArgument::None;
    bool boolArgument = false;
    int intArgument = 0;
    float floatArgument = 0.0f;
    std::string stringArgument;
    Ref<Object> objectArgument;

    Value Argument() const;
    // Throws NullReferenceError for a dead target and InvalidCastError for a missing method or a wrong argument.
    void Invoke() const;
};

/// The content-wired calls of an event; each runs guarded, so that one failing call does not stop the others.
struct PersistentCallList {
    static void Describe(Type<PersistentCallList>& type);

    std::vector<PersistentCall> calls;

    void Invoke() const;
    bool Empty() const { return calls.empty(); }
};

} // namespace engine
