#pragma once

#include <string>
#include <typeinfo>

namespace engine::detail {

// The readable name of a type ("engine::Transform").
std::string DemangledTypeName(const std::type_info& type);
// The same without namespaces ("Transform").
std::string SimpleTypeName(const std::type_info& type);

}  // namespace engine::detail
