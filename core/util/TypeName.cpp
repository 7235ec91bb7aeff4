/*
 * Makes readable type names and cuts qualified ones down to their last component, so the result of
 * the first function can be passed to the second.
 */
#include "core/util/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler's buffer comes from malloc, so free has to release it.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string_view SimpleNameOf(std::string_view qualifiedName) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualifiedName.size(); ++i) {
        char c = qualifiedName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && (c == '.' || c == '+' || c == ':')) {
            // Separators inside template arguments are skipped, so "a::B<c::D>" gives "B<c::D>";
            // of the two colons in "::" the second sets the final start.
            start = i + 1;
        }
    }
    return qualifiedName.substr(start);
}

}  // namespace game
