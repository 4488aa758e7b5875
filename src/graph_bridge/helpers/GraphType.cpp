/*
 * Turns the mangled names of typeid into readable ones and cuts them down to their last part.
 */
#include "graph_bridge/helpers/GraphType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QV::Brel::Core::VisualScripting {

std::string_view GraphType::Name() const {
    std::string_view full = _fullName;
    // Template arguments have names of their own.
    full = full.substr(0, full.find('<'));
    // ns::Box<ns::Item> has become ns::Box by now and gives Box; searched whole, it would give
    // Item>.
    size_t last = full.rfind("::");
    return last == std::string_view::npos ? full : full.substr(last + 2);
}

std::string GraphType::Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so free has to release it. A failure yields
    // the raw name.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(name);
}

} // namespace QV::Brel::Core::VisualScripting
