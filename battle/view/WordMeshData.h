#pragma once

// One prepared shape of a damage number: n glyph quads side by side, centred on the
// object's origin, with room for their texture coordinates. The shapes of 1 to 8 glyphs
// are shared by every word; each word rewrites the coordinates before it copies them.
//
// The digit atlas has 11 columns (0-9, then the plus sign) and 3 rows: hp digits on
// top, shield digits in the middle, digits of words with a plus at the bottom.

#include <cstdint>
#include <vector>

#include "battle/view/IntSeparation.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class WordMeshData {
public:
    static constexpr float WIDTH_INTERVAL = 0.75f;
    static constexpr float HEIGHT = 1.3f;
    static constexpr float UV_X_INTERVAL = 0.09090909f;
    static constexpr float UV_Y_INTERVAL = 0.33333334f;

    explicit WordMeshData(int32_t wordCount);

    const std::vector<engine::Vector3>& GetVertices() const { return m_Vertices; }
    const std::vector<int32_t>& GetTriangles() const { return m_Triangles; }
    // The coordinates of the digits on the atlas row of `type` (1 hp, 2 shield), or on
    // the plus row behind a plus sign; null, with an error, when the digit count does
    // not fit the shape or the type is neither.
    const std::vector<engine::Vector2>* GetUV(const IntSeparation& intSeparation, int32_t type, bool hasAdd);

    int32_t WordCount() const { return m_WordCount; }

    // Element i has i + 1 glyphs.
    static std::vector<WordMeshData>& WordMeshDatas();

private:
    void SetGlyph(int32_t glyph, float u0, float u1, float v0);

    std::vector<engine::Vector3> m_Vertices;
    std::vector<int32_t> m_Triangles;
    std::vector<engine::Vector2> m_UV;
    int32_t m_WordCount = 0;
};

}  // namespace game
