#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// A C++ type's readable name, "engine::Transform", for messages.
std::string TypeName(const std::type_info& type);
// The same from a mangled name.
std::string TypeName(const char* mangled);

} // namespace engine
