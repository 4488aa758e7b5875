/*
 * Copies an accepted type description into the attribute, so EnumType points at its own member and
 * the caller's object may go away.
 */
#include "framework/helpers/SingleEnumFlagSelectAttribute.h"

#include "engine/core/Log.h"

namespace Brel::CustomAttributes::Runtime {

void SingleEnumFlagSelectAttribute::SetEnumType(const TypeRef* type) {
    constexpr std::string_view className = "SingleEnumFlagSelectAttribute";
    if (!type) {
        engine::Log::Error("{}: EnumType cannot be null", className);
        return;
    }
    if (!type->IsEnum) {
        engine::Log::Error("{}: EnumType is {} this is not an enum", className, type->Name);
        return;
    }
    // Nothing resets the two flags, so a later rejected type leaves this one in force.
    _enumType = *type;
    _hasType = true;
    _isValid = true;
}

} // namespace Brel::CustomAttributes::Runtime
