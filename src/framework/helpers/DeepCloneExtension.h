#pragma once

#include <string>

#include "engine/reflect/Json.h"

namespace QVCommon {

/// Copies through the JSON form: the copy holds exactly what that form holds, so fields left out of it come back at
/// their defaults and objects shared inside the source come back as separate copies.
class DeepCloneExtension {
public:
    template <class T>
    static T DeepClone(const T& source) {
        T copy{};
        engine::Serialize::FromJson(engine::Serialize::ToJson(source), copy, "DeepClone");
        return copy;
    }
};

} // namespace QVCommon
