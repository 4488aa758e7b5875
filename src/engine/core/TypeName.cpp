/*
 * Demangles C++ type names with the ABI's demangler, and falls back to the mangled text when that
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>

#include <cxxabi.h>

namespace engine {

std::string TypeName(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : mangled;
    // The demangler allocates with malloc; freeing null does nothing.
    std::free(name);
    return readable;
}

std::string TypeName(const std::type_info& type) {
    return TypeName(type.name());
}

} // namespace engine
