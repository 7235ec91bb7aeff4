#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/Object.h"

namespace engine {

// A texture of the content: its pixel size and its encoded image bytes (nothing is
// decoded or drawn).
class Texture2D : public Object {
public:
    Texture2D(int32_t width, int32_t height, std::string encoded = {})
        : m_Width(width), m_Height(height), m_Encoded(std::move(encoded)) {}

    int32_t width() const { return m_Width; }
    int32_t height() const { return m_Height; }
    std::span<const uint8_t> encodedBytes() const {
        return {reinterpret_cast<const uint8_t*>(m_Encoded.data()), m_Encoded.size()};
    }

private:
    int32_t m_Width;
    int32_t m_Height;
    std::string m_Encoded;
};

}  // namespace engine
