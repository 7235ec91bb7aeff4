#pragma once

// Text forms of values as the game's logs and scripts show them: "True"/"False" for
// bools, the shortest text that reads back to the same float or double, enumerations
// by their name where a ToString(E) exists, nothing for an absent object, and the type's
// name for an object that has no text form of its own.

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "core/util/TypeName.h"

namespace game {

std::string ToText(bool value);
std::string ToText(float value);
std::string ToText(double value);

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) {
            return std::string();
        }
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return ToText(*value);
        }
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return value.what();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires {
                          { ToString(value) } -> std::convertible_to<std::string_view>;
                      }) {
            return std::string(std::string_view(ToString(value)));
        } else {
            return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
        }
    } else if constexpr (requires {
                             { value.ToString() } -> std::convertible_to<std::string>;
                         }) {
        return value.ToString();
    } else if constexpr (std::is_null_pointer_v<T>) {
        return std::string();
    } else if constexpr (requires {
                             value == nullptr;
                             *value;
                         }) {  // smart pointers
        return value == nullptr ? std::string() : ToText(*value);
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        return value.has_value() ? ToText(*value) : std::string();
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return DemangledName(typeid(T));  // an object without a text form shows its type
    }
}

}  // namespace game
