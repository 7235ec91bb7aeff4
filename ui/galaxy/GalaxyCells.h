#pragma once

// Design cells and message texts as the galaxy screens read them: an absent text reads
// as the empty text, an absent list as the empty list.

#include <optional>
#include <string>
#include <vector>

namespace UI {

inline std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }
inline const std::string& Text(const std::string& text) { return text; }

template <class T>
const std::vector<T>& List(const std::optional<std::vector<T>>& list) {
    static const std::vector<T> none;
    return list ? *list : none;
}

}  // namespace UI
