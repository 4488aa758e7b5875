#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/reflect/Type.h"
#include "graph_bridge/helpers/GraphType.h"

namespace QV::Brel::Core {
class SaveableObject;
}

namespace QV::Brel::Core::VisualScripting {

/// Type and enumeration tests for graphs. The enumeration tests log what is wrong with their arguments and answer
/// false, or an empty list, instead of failing.
struct TypeGraphHelper {
    static constexpr std::string_view ClassName = "TypeGraphHelper";

    // The object's exact registered type: a subclass is not its base.
    static bool IsType(const engine::Object& obj, const engine::TypeInfo& type);
    // Of that type or derived from it.
    static bool IsInstanceOfType(const SaveableObject& saveableObject, const engine::TypeInfo& type);

    static std::vector<std::any> EnumGetValues(const GraphType& type);
    // Every bit of B is set in A.
    static bool EnumHasFlag(const GraphType* enumType, const std::any& enumA, const std::any& enumB);
    // A and B share a bit.
    static bool EnumFlagIntersects(const GraphType* enumType, const std::any& enumA, const std::any& enumB);

private:
    static bool CheckFlags(const GraphType* enumType, const std::any& enumA, const std::any& enumB);
};

} // namespace QV::Brel::Core::VisualScripting
