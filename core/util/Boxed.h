#pragma once

// A value of any type with its text form: the "object" that callbacks and scripts hand
// around (a timer's argument, for one). An absent value reads as "", an array of boxed
// values as the text forms of its items joined by ", ".

#include <any>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/TextForm.h"

namespace game {

class Boxed {
public:
    Boxed() = default;

    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, Boxed>)
    explicit Boxed(T&& value) : m_Value(std::forward<T>(value)), m_Text(&TextOf<std::decay_t<T>>) {}

    bool HasValue() const { return m_Value.has_value(); }

    // The value when it has exactly type T, else nullptr.
    template <class T>
    const T* Get() const {
        return std::any_cast<T>(&m_Value);
    }

    std::string ToString() const { return m_Text != nullptr ? m_Text(m_Value) : std::string(); }

private:
    template <class T>
    static std::string TextOf(const std::any& value) {
        const T& typed = *std::any_cast<T>(&value);
        if constexpr (std::is_same_v<T, std::vector<Boxed>>) {
            std::string joined;
            for (std::size_t i = 0; i < typed.size(); ++i) {
                joined += (i == 0 ? "" : ", ") + typed[i].ToString();
            }
            return joined;
        } else {
            return ToText(typed);
        }
    }

    std::any m_Value;
    std::string (*m_Text)(const std::any&) = nullptr;
};

}  // namespace game
