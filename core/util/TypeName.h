#pragma once

// Type names for object names and log texts. A type whose name is observable declares
// `static std::string_view TypeName()` with its documented full name ("Ns.Type");
// other types fall back to their C++ name.

#include <string>
#include <string_view>
#include <typeinfo>

namespace game {

std::string DemangledName(const std::type_info& type);
// The last component of a qualified name ("a.b.C", "a::b::C", "Outer+Inner" give C, C, Inner).
std::string_view SimpleNameOf(std::string_view qualifiedName);

template <class T>
std::string FullTypeName() {
    if constexpr (requires {
                      { T::TypeName() } -> std::convertible_to<std::string_view>;
                  }) {
        return std::string(std::string_view(T::TypeName()));
    } else {
        return DemangledName(typeid(T));
    }
}

template <class T>
std::string SimpleTypeName() {
    return std::string(SimpleNameOf(FullTypeName<T>()));
}

}  // namespace game
