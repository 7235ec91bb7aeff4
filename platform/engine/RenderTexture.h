#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace engine {

enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7
};

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

// A texture a camera draws into. Headless nothing is drawn: it is the size and
// format a camera takes its aspect and pixel rectangle from. Created with
// NewObject<RenderTexture>(...) (engine-owned, gone on Destroy) or borrowed
// from the temporary pool.
class RenderTexture : public Object {
public:
    // Sizes below 1 become 1. depth is the depth-buffer bits (0, 16 or 24).
    RenderTexture(int32_t width, int32_t height, int32_t depth,
                  RenderTextureFormat format = RenderTextureFormat::Default);

    int32_t width() const { return m_Width; }
    int32_t height() const { return m_Height; }
    int32_t depth() const { return m_Depth; }
    RenderTextureFormat format() const { return m_Format; }
    FilterMode filterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }

    // The GPU side; a camera that draws into it creates it on demand.
    bool Create() { return m_Created = true; }
    void Release() { m_Created = false; }
    bool IsCreated() const { return m_Created; }

    // A texture of that size and format from the pool (a new one when none is
    // free). Give it back with ReleaseTemporary; the pool keeps it for reuse.
    static RenderTexture* GetTemporary(int32_t width, int32_t height, int32_t depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::Default);
    // Back to the pool; a texture that is not a borrowed temporary is ignored.
    static void ReleaseTemporary(RenderTexture* texture);

private:
    struct Temporary {
        Ref<RenderTexture> texture;
        bool inUse = false;
    };
    static std::vector<Temporary>& TemporaryPool();

    int32_t m_Width;
    int32_t m_Height;
    int32_t m_Depth;
    RenderTextureFormat m_Format;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    bool m_Created = false;
};

}  // namespace engine
