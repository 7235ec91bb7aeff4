#pragma once

// The type test for a final class. A dynamic_cast walks the object's class tree and
// compares type names at each level, a few hundred instructions for the deep classes of
// components and pooled game objects; an object is of a final class exactly when its own
// type is that class, which one compare of type descriptors tells. A class reached
// through a virtual base, or across the tree, is left to dynamic_cast.

#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

template <class T, class From>
T* ExactCast(From* object) {
    static_assert(std::is_final_v<std::remove_cv_t<T>>, "ExactCast tests for a final class");
    if constexpr (requires { static_cast<T*>(std::declval<From*>()); }) {
        return object != nullptr && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

// dynamic_cast<T*>, through the type compare when T is final.
template <class T, class From>
T* FastCast(From* object) {
    if constexpr (std::is_final_v<std::remove_cv_t<T>>) {
        return ExactCast<T>(object);
    } else {
        return dynamic_cast<T*>(object);
    }
}

}  // namespace engine
