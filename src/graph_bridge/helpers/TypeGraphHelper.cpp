/*
 * Answers type and enum questions for graphs from values whose types are known only at run time.
 * Object types go through the engine's registry or the object itself, while enum values arrive as
 * std::any. Both flag tests pass through CheckFlags first, and only its success makes their
 * integer conversions valid.
 */
#include "graph_bridge/helpers/TypeGraphHelper.h"

#include <typeindex>

#include "scene/kernel/GameLogger.h"
#include "scene/saveable/SaveableObject.h"

namespace QV::Brel::Core::VisualScripting {

bool TypeGraphHelper::IsType(const engine::Object& obj, const engine::TypeInfo& type) {
    // Compares addresses, not contents, so the type passed in must be the registry's own entry; an
    // equal copy would not match.
    return &engine::Registry::Entry(std::type_index(typeid(obj))) == &type;
}

bool TypeGraphHelper::IsInstanceOfType(const SaveableObject& saveableObject, const engine::TypeInfo& type) {
    return saveableObject.IsInstanceOfType(type);
}

std::vector<std::any> TypeGraphHelper::EnumGetValues(const GraphType& type) {
    if (!type.IsEnum()) {
        GameLogger::LogError(ClassName, "Expected System.Enum but " + std::string(type.Name()) + " got!");
        return {};
    }
    return type.EnumValues();
}

bool TypeGraphHelper::CheckFlags(const GraphType* enumType, const std::any& enumA, const std::any& enumB) {
    if (!enumType) {
        GameLogger::LogError(ClassName, "null enum type");
        return false;
    }
    if (!enumType->IsEnum()) {
        GameLogger::LogError(ClassName, enumType->FullName() + " is not an enum");
        return false;
    }
    if (!enumA.has_value() || !enumB.has_value()) {
        GameLogger::LogError(ClassName, "null enum");
        return false;
    }
    // The stored type must match exactly, so an any holding a plain int is refused even when its
    // number is a member's value.
    if (std::type_index(enumA.type()) != enumType->Index() || std::type_index(enumB.type()) != enumType->Index()) {
        GameLogger::LogError(ClassName, "enum type mismatch");
        return false;
    }
    return true;
}

bool TypeGraphHelper::EnumHasFlag(const GraphType* enumType, const std::any& enumA, const std::any& enumB) {
    if (!CheckFlags(enumType, enumA, enumB)) return false;
    int32_t a = enumType->ToInt(enumA);
    int32_t b = enumType->ToInt(enumB);
    // With A = 6, B = 4 gives true and B = 5 gives false, as 6 & 5 is 4. B = 0 gives true for any
    // A.
    return (a & b) == b;
}

bool TypeGraphHelper::EnumFlagIntersects(const GraphType* enumType, const std::any& enumA, const std::any& enumB) {
    if (!CheckFlags(enumType, enumA, enumB)) return false;
    // Unlike EnumHasFlag, A = 6 and B = 5 pass through the shared bit 4, and a zero on either side
    // gives false.
    return (enumType->ToInt(enumA) & enumType->ToInt(enumB)) != 0;
}

} // namespace QV::Brel::Core::VisualScripting
