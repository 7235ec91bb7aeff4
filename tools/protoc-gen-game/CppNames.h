#pragma once
// Spelling of schema names and values in the generated C++.
#include <cstdint>
#include <string>

namespace protogen {

bool IsCppKeyword(const std::string& name);
// "type" -> "Type": the part after Set / Mutable / Clear.
std::string Raised(const std::string& name);
std::string CppStringLiteral(const std::string& bytes);
std::string Int32Literal(int32_t value);
std::string Int64Literal(int64_t value);
std::string FloatLiteral(float value);
std::string DoubleLiteral(double value);

}  // namespace protogen
