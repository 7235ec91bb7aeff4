/*
 * Builds the quads of a word once and fills in their texture coordinates per number. The
 * constructor lays out vertices and triangles, which stay fixed; GetUV picks the atlas row and has
 * SetGlyph write one cell per glyph. The result points into the shape's own buffer, so the next
 * GetUV on that shared shape overwrites it.
 */
#include "battle/view/WordMeshData.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <fmt/format.h>

#include "core/log/Log.h"

namespace game {
namespace {

constexpr float kHalfHeight = WordMeshData::HEIGHT * 0.5f;
// The plus is column 10 of 11, so it starts at 10/11. v grows upward, so the hp row at the top
// starts at 2/3.
constexpr float kPlusU = 0.90909094f;
constexpr float kHpRow = 0.6666667f;
constexpr float kShieldRow = 0.33333334f;

}  // namespace

WordMeshData::WordMeshData(int32_t wordCount)
    : m_Vertices(static_cast<size_t>(4 * wordCount)),
      m_Triangles(static_cast<size_t>(6 * wordCount)),
      m_UV(static_cast<size_t>(4 * wordCount)),
      m_WordCount(wordCount) {
    // Three glyphs start at -1.125 and end at 1.125.
    const float left = -static_cast<float>(wordCount) * 0.5f * WIDTH_INTERVAL;
    for (int32_t q = 0; q < wordCount; ++q) {
        const float x0 = left + static_cast<float>(q) * WIDTH_INTERVAL;
        const float x1 = left + static_cast<float>(q + 1) * WIDTH_INTERVAL;
        const auto corner = static_cast<size_t>(4 * q);
        m_Vertices[corner] = {x0, -kHalfHeight, 0.0f};
        m_Vertices[corner + 1] = {x1, -kHalfHeight, 0.0f};
        m_Vertices[corner + 2] = {x1, kHalfHeight, 0.0f};
        m_Vertices[corner + 3] = {x0, kHalfHeight, 0.0f};
        const int32_t v = 4 * q;
        // Both triangles run clockwise with x right and y up, sharing the diagonal from corner 0
        // to corner 2.
        const int32_t triangles[6] = {v, v + 2, v + 1, v, v + 3, v + 2};
        for (int32_t i = 0; i < 6; ++i) {
            m_Triangles[static_cast<size_t>(6 * q + i)] = triangles[i];
        }
    }
}

std::vector<WordMeshData>& WordMeshData::WordMeshDatas() {
    static std::vector<WordMeshData> shapes = [] {
        std::vector<WordMeshData> made;
        for (int32_t n = 1; n <= IntSeparation::kMaxDigits; ++n) {
            made.emplace_back(n);
        }
        return made;
    }();
    return shapes;
}

void WordMeshData::SetGlyph(int32_t glyph, float u0, float u1, float v0) {
    const auto corner = static_cast<size_t>(4 * glyph);
    const float v1 = v0 + UV_Y_INTERVAL;
    m_UV[corner] = {u0, v0};
    m_UV[corner + 1] = {u1, v0};
    m_UV[corner + 2] = {u1, v1};
    m_UV[corner + 3] = {u0, v1};
}

const std::vector<engine::Vector2>* WordMeshData::GetUV(const IntSeparation& intSeparation, int32_t type, bool hasAdd) {
    HOTFIX_HOOK(methods::WordMeshData::GetUV, const std::vector<engine::Vector2>*, this, intSeparation, type, hasAdd);
    const int32_t length = intSeparation.Length();
    if (length + (hasAdd ? 1 : 0) != m_WordCount) {
        Log::err("num位数与WordMeshData.m_WordCount不一致");
        return nullptr;
    }
    // Stays 0, the bottom row, for a word with a plus, where type is not looked at.
    float row = 0.0f;
    if (!hasAdd) {
        if (type == 1) {
            row = kHpRow;
        } else if (type == 2) {
            row = kShieldRow;
        } else {
            Log::err(fmt::format("WordMeshData.GetUV输入类型不支持{0}", type));
            return nullptr;
        }
    }
    const int32_t first = hasAdd ? 1 : 0;
    if (hasAdd) {
        SetGlyph(0, kPlusU, 1.0f, 0.0f);
    }
    for (int32_t i = 0; i < length; ++i) {
        // Read from the last element back, so the ones digit must be stored first: 250 held as 0,
        // 5, 2 puts the 2 in the leftmost digit quad, with u from 2/11 to 3/11.
        const auto d = static_cast<float>(intSeparation.Separation()[static_cast<size_t>(length - 1 - i)]);
        SetGlyph(first + i, d * UV_X_INTERVAL, (d + 1.0f) * UV_X_INTERVAL, row);
    }
    return &m_UV;
}

}  // namespace game
