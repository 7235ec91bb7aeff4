#pragma once

#include <any>
#include <memory>
#include <vector>

namespace game {

// The parameters a screen is opened with: values of any kind, in the order the opener
// gives them (a screen reads the kinds it expects).
using ScreenParams = std::vector<std::any>;

// A parameter that is a T or a shared pointer to one (the result controllers hand their
// messages shared); null for any other kind.
template <class T>
const T* MessageOf(const std::any& value) {
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&value)) return shared->get();
    return std::any_cast<T>(&value);
}

}  // namespace game
