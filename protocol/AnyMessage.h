#pragma once
// AnyMessage: an owned message object of a class known only at run time (from
// the registry by name or by command id).
#include <utility>

#include "protocol/Codec.h"
#include "protocol/MessageInfo.h"

namespace game::protocol {

class AnyMessage {
public:
    AnyMessage() = default;
    explicit AnyMessage(const MessageInfo& info) : m_Info(&info), m_Object(info.ops.create()) {}
    AnyMessage(const AnyMessage& other)
        : m_Info(other.m_Info), m_Object(other.m_Object ? other.m_Info->ops.clone(other.m_Object) : nullptr) {}
    AnyMessage(AnyMessage&& other) noexcept
        : m_Info(std::exchange(other.m_Info, nullptr)), m_Object(std::exchange(other.m_Object, nullptr)) {}
    AnyMessage& operator=(AnyMessage other) noexcept {
        std::swap(m_Info, other.m_Info);
        std::swap(m_Object, other.m_Object);
        return *this;
    }
    ~AnyMessage() {
        if (m_Object) m_Info->ops.destroy(m_Object);
    }

    explicit operator bool() const { return m_Object != nullptr; }
    const MessageInfo* Info() const { return m_Info; }
    void* Get() { return m_Object; }
    const void* Get() const { return m_Object; }

    // The object as its class, or nullptr when it is of another class.
    template <class T>
    T* As() {
        return m_Info == &T::Info() ? static_cast<T*>(m_Object) : nullptr;
    }
    template <class T>
    const T* As() const {
        return m_Info == &T::Info() ? static_cast<const T*>(m_Object) : nullptr;
    }

private:
    const MessageInfo* m_Info = nullptr;
    void* m_Object = nullptr;
};

// A new object of `info`'s class read from `bytes`; empty on a decoding failure.
inline AnyMessage DecodeAny(const MessageInfo& info, ByteView bytes, DecodeError* error = nullptr) {
    AnyMessage message(info);
    if (!DecodeMessage(info, message.Get(), bytes, error)) return {};
    return message;
}

inline std::vector<uint8_t> EncodeAny(const AnyMessage& message) {
    std::vector<uint8_t> out;
    if (message) EncodeMessage(*message.Info(), message.Get(), out);
    return out;
}

}  // namespace game::protocol
