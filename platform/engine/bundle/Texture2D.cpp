/*
 * Stores and samples a texture's pixels as one row-major array.
 */
#include "platform/engine/bundle/Texture2D.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace engine {

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // Multiplied in 64 bits, as 65536 x 65536 would overflow int32_t.
    if (static_cast<int64_t>(pixels.size()) != static_cast<int64_t>(m_Width) * m_Height) {
        Debug::LogErrorFormat("Texture {0} is {1} x {2}: {3} pixels do not fill it", name(), m_Width, m_Height,
                              pixels.size());
        return;
    }
    m_Pixels = std::move(pixels);
}

Color32 Texture2D::GetPixel(int32_t x, int32_t y) const {
    if (!isReadable()) return {};
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    // In a texture 4 wide, (1, 2) reads index 2 * 4 + 1 = 9.
    return m_Pixels[static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)];
}

}  // namespace engine
