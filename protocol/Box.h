#pragma once
// Box<T>: a nullable owner with value semantics (copies copy the object), the
// storage of single message fields and of the extension store. T may be
// incomplete where the Box is declared.
#include <cstdint>
#include <utility>
#include <vector>

namespace game::protocol {

// The untyped face the codec uses; Box<T> adds nothing but the typed owner.
class BoxBase {
public:
    void* RawGet() const { return m_Ptr; }

protected:
    void* m_Ptr = nullptr;
    friend class BoxAccess;  // fills an empty box through MessageOps::create
};

template <class T>
class Box : public BoxBase {
public:
    Box() = default;
    Box(const Box& other) { m_Ptr = other.m_Ptr ? new T(*other.Get()) : nullptr; }
    Box(Box&& other) noexcept { m_Ptr = std::exchange(other.m_Ptr, nullptr); }
    Box& operator=(const Box& other) {
        if (this != &other) Reset(other.m_Ptr ? new T(*other.Get()) : nullptr);
        return *this;
    }
    Box& operator=(Box&& other) noexcept {
        if (this != &other) Reset(static_cast<T*>(std::exchange(other.m_Ptr, nullptr)));
        return *this;
    }
    ~Box() { delete Get(); }

    T* Get() const { return static_cast<T*>(m_Ptr); }
    T& Emplace() {
        if (!m_Ptr) m_Ptr = new T();
        return *Get();
    }
    void Set(T value) {
        if (m_Ptr)
            *Get() = std::move(value);
        else
            m_Ptr = new T(std::move(value));
    }
    void Reset(T* object = nullptr) {
        delete Get();
        m_Ptr = object;
    }
};

// The extension store: the key and raw value of every field that a decode met
// but the class does not declare, in arrival order.
class Extension {
public:
    std::vector<uint8_t>& Bytes() { return m_Bytes; }
    const std::vector<uint8_t>& Bytes() const { return m_Bytes; }

private:
    std::vector<uint8_t> m_Bytes;
};

// Every generated class holds this as its first member, so the codec finds it
// at offset 0 of any message.
class ExtensionBox : public Box<Extension> {
public:
    Extension* Get(bool createIfMissing) {
        if (createIfMissing) return &Emplace();
        return Box<Extension>::Get();
    }
    const Extension* Get() const { return Box<Extension>::Get(); }
};

}  // namespace game::protocol
