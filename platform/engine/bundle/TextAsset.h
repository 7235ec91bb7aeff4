#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Object.h"

namespace engine {

// The bytes of a text or binary file of the content (scripts, tables, sound banks).
class TextAsset : public Object {
public:
    explicit TextAsset(std::string bytes = {}) : m_Bytes(std::move(bytes)) {}

    const std::string& text() const { return m_Bytes; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(m_Bytes.data()), m_Bytes.size()};
    }
    int64_t dataSize() const { return static_cast<int64_t>(m_Bytes.size()); }

private:
    std::string m_Bytes;
};

}  // namespace engine
