#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/engine/ExactCast.h"
#include "platform/engine/Object.h"

namespace engine {

// Raised when code reaches through a Ref whose object is gone (or that never had one).
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A handle to an engine object that reads false once the object is destroyed.
// Two Refs are equal when they reach the same live object; every Ref to a destroyed
// object equals the empty Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit, as a null pointer converts
    Ref(T* object)          // NOLINT: implicit, so engine calls returning T* fill a Ref
        : m_Life(object != nullptr ? object->Life() : nullptr), m_Object(object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT: implicit upcast
            : m_Life(other.Life()), m_Object(other.RawPointer()) {}

        T* get() const { return m_Life != nullptr && m_Life->object != nullptr ? m_Object : nullptr; }
        explicit operator bool() const { return get() != nullptr; }

        T* operator->() const { return Checked(); }
        T& operator*() const { return *Checked(); }

        // A Ref of the derived type when the object is one, else an empty Ref.
        template <class U>
        Ref<U> As() const {
            return Ref<U>(FastCast<U>(get()));
        }

        template <class U>
        friend bool operator==(const Ref& a, const Ref<U>& b) {
            return static_cast<const void*>(static_cast<const Object*>(a.get())) ==
                   static_cast<const void*>(static_cast<const Object*>(b.get()));
        }
        friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
        friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

        // For conversions between Ref types; not for use across frames.
        const std::shared_ptr<detail::ObjectLife>& Life() const { return m_Life; }
        T* RawPointer() const { return m_Object; }

    private:
        T* Checked() const {
            T* object = get();
            if (object == nullptr) {
                throw MissingReferenceException(
                    m_Object == nullptr
                        ? std::string("The object reference is empty.")
                        : std::string("The object has been destroyed but you are still trying to access it."));
            }
            return object;
        }

        std::shared_ptr<detail::ObjectLife> m_Life;
        T* m_Object = nullptr;
};

}  // namespace engine
