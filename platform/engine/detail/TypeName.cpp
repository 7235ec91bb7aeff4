/*
 * Turns a compiler's type name into readable text, which the short form then trims of its leading
 * scopes.
 */
#include "platform/engine/detail/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = DemangledTypeName(type);
    // Cut before the first template argument list, then after the last scope.
    std::string::size_type end = name.find('<');
    // Stopping at '<' ignores scopes inside the arguments: a::B<c::D> gives B<c::D>.
    std::string::size_type scope = name.rfind("::", end);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace engine::detail
