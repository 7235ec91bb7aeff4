#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Color32.h"

namespace engine {

// A texture of the content: its pixel size and its encoded image bytes (nothing is
// decoded or drawn). A texture given pixels (SetPixels32) is readable: its pixels can be
// sampled, as an alpha hit test does.
class Texture2D : public Object {
public:
    Texture2D(int32_t width, int32_t height, std::string encoded = {})
        : m_Width(width), m_Height(height), m_Encoded(std::move(encoded)) {}

    int32_t width() const { return m_Width; }
    int32_t height() const { return m_Height; }
    std::span<const uint8_t> encodedBytes() const {
        return {reinterpret_cast<const uint8_t*>(m_Encoded.data()), m_Encoded.size()};
    }

    bool isReadable() const { return !m_Pixels.empty(); }
    // Row by row from the bottom-left corner, width × height of them; another count is
    // logged and leaves the texture as it was.
    void SetPixels32(std::vector<Color32> pixels);
    // The pixel at (x, y), each clamped to the texture; clear when it is not readable.
    Color32 GetPixel(int32_t x, int32_t y) const;

private:
    std::vector<Color32> m_Pixels;
    int32_t m_Width;
    int32_t m_Height;
    std::string m_Encoded;
};

}  // namespace engine
