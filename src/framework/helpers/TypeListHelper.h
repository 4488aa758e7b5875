#pragma once

#include <vector>

#include "engine/reflect/Type.h"

namespace General {

/// The registered types that derive from a type.
class TypeListHelper {
public:
    // Types whose descriptions name T among their bases, directly or not; T itself is left out.
    template <class T>
    static std::vector<const engine::TypeInfo*> GetAllClassInherited() {
        const engine::TypeInfo& base = engine::Registry::Of<T>();
        std::vector<const engine::TypeInfo*> found;
        for (const engine::TypeInfo* type : engine::Registry::All())
            if (type != &base && type->IsA(base)) found.push_back(type);
        return found;
    }
};

} // namespace General
