/*
 * Lends out temporary render textures from one process-wide pool, matching size, depth and format
 * exactly. Borrowing marks an entry as in use and releasing clears the mark.
 */
#include "platform/engine/RenderTexture.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Depth(depth), m_Format(format) {}

std::vector<RenderTexture::Temporary>& RenderTexture::TemporaryPool() {
    static std::vector<Temporary> pool;
    return pool;
}

RenderTexture* RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format) {
    std::vector<Temporary>& pool = TemporaryPool();
    // Textures destroyed behind the pool's back are forgotten.
    std::erase_if(pool, [](const Temporary& entry) { return !entry.texture; });
    for (Temporary& entry : pool) {
        // Never null here, since entries with destroyed textures were erased above.
        RenderTexture* texture = entry.texture.get();
        // Clamped as in the constructor: a 0 by 0 request is stored as 1 by 1, and compared raw it
        // would never match, adding a texture on each call.
        if (!entry.inUse && texture->m_Width == std::max(width, 1) && texture->m_Height == std::max(height, 1) &&
            texture->m_Depth == depth && texture->m_Format == format) {
            // A reused texture keeps the filter mode and created state its last borrower left.
            entry.inUse = true;
            return texture;
        }
    }
    RenderTexture* texture = NewObject<RenderTexture>(width, height, depth, format);
    pool.push_back({texture, true});
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    for (Temporary& entry : TemporaryPool()) {
        if (entry.texture == texture) entry.inUse = false;
    }
}

}  // namespace engine
