/*
 * Picks patrol points in a rectangle that moves and turns with a ship. Init parses the corners and
 * derives the centre and the sizes from them; OnAirShipPosDirChanged stores the ship's pose.
 * GetNextPatrolPos works in the rectangle's own coordinates and applies the pose only at the end,
 * through RegionToMap, so a stale pose shifts the returned point but not the choice.
 */
#include "battle/units/PatrolRegion.h"

#include <vector>

#include <fmt/format.h>

#include "battle/core/RandomUtils.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PatrolRegion;

// Bounds the random draws of one patrol choice: five tries cost at most ten.
constexpr int32_t kCandidates = 5;
constexpr float kMinPatrolDistance = 5.0f;

engine::Vector2 CornerOf(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '#');
    float x = 0.0f;
    float y = 0.0f;
    // One bad number discards the whole corner: "4#a" gives (0, 0), not (4, 0). Parts after the
    // second are ignored.
    if (parts.size() < 2 || !TryParseFloat(parts[0], x) || !TryParseFloat(parts[1], y)) {
        Log::err(fmt::format("patrol corner {0} is not x#y: (0, 0) is used", text));
        return engine::Vector2::zero();
    }
    return {x, y};
}

}  // namespace

void PatrolRegion::Init(const std::string& leftBottom, const std::string& rightTop) {
    HOTFIX_HOOK(Method::Init, void, this, leftBottom, rightTop);
    // The first corner must hold the smaller x and y, because RandomPosInRegion adds the sizes to
    // it and CheckPosInRect uses it as the lower bound.
    m_LeftBottom = CornerOf(leftBottom);
    m_RightTop = CornerOf(rightTop);
    m_LeftTop = {m_LeftBottom.x, m_RightTop.y};
    m_RightBottom = {m_RightTop.x, m_LeftBottom.y};
    m_Center = (m_LeftBottom + m_RightTop) * 0.5f;
    // The corners "-10#-5" and "10#15" give a width and a height of 20 and the centre (0, 5).
    m_Width = engine::Mathf::Abs(m_RightTop.x - m_LeftBottom.x);
    m_Height = engine::Mathf::Abs(m_RightTop.y - m_LeftBottom.y);
}

void PatrolRegion::OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::OnAirShipPosDirChanged, void, this, airShipPos, airShipDir);
    m_AirShipPos = airShipPos;
    m_AirShipDir = airShipDir;
}

engine::Vector2 PatrolRegion::RandomPosInRegion() const {
    HOTFIX_HOOK(Method::RandomPosInRegion, engine::Vector2, const_cast<PatrolRegion*>(this));
    // x is drawn before y; swapping the two draws would give other points from the same random
    // stream.
    const float r1 = RandomUtils::RandomRange(0.0f, 1.0f);
    const float r2 = RandomUtils::RandomRange(0.0f, 1.0f);
    return {m_LeftBottom.x + m_Width * r1, m_LeftBottom.y + m_Height * r2};
}

bool PatrolRegion::CheckPosOutRadius(engine::Vector2 pos1, engine::Vector2 pos2, float radius) {
    HOTFIX_HOOK(Method::CheckPosOutRadius, bool, pos1, pos2, radius);
    // Comparing squares avoids a square root. A point exactly at the radius does not count as
    // outside.
    return (pos1 - pos2).sqrMagnitude() > radius * radius;
}

bool PatrolRegion::CheckPosInRect(engine::Vector2 pos) const {
    HOTFIX_HOOK(Method::CheckPosInRect, bool, const_cast<PatrolRegion*>(this), pos);
    return m_LeftBottom.x < pos.x && pos.x < m_RightTop.x && m_LeftBottom.y < pos.y && pos.y < m_RightTop.y;
}

int32_t PatrolRegion::CheckPosInWhichQuadrant(engine::Vector2 pos) const {
    HOTFIX_HOOK(Method::CheckPosInWhichQuadrant, int32_t, const_cast<PatrolRegion*>(this), pos);
    // The order of the tests settles the ties: the centre itself and points straight above or
    // right of it give 1, points straight left or below give 3. With the centre (0, 5), the point
    // (-3, 5) gives 3.
    if (pos.x >= m_Center.x && pos.y >= m_Center.y) return 1;
    if (pos.x < m_Center.x && pos.y > m_Center.y) return 2;
    if (pos.x <= m_Center.x && pos.y <= m_Center.y) return 3;
    return 4;
}

engine::Vector2 PatrolRegion::GetSpecialPosOutRadius(engine::Vector2 pos, float radius) const {
    HOTFIX_HOOK(Method::GetSpecialPosOutRadius, engine::Vector2, const_cast<PatrolRegion*>(this), pos, radius);
    const engine::Vector2 toCenter = (m_Center - pos).normalized() * radius;
    if (CheckPosInRect(toCenter)) {
        return toCenter;
    }
    engine::Vector2 corner;
    switch (CheckPosInWhichQuadrant(pos)) {
        case 1: corner = m_LeftBottom; break;
        case 2: corner = m_RightBottom; break;
        case 3: corner = m_RightTop; break;
        default: corner = m_LeftTop; break;
    }
    return (corner - pos).normalized() * radius;
}

engine::Vector2 PatrolRegion::GetNextPatrolPos(engine::Vector2 pos) const {
    HOTFIX_HOOK(Method::GetNextPatrolPos, engine::Vector2, const_cast<PatrolRegion*>(this), pos);
    engine::Vector2 c;
    bool taken = false;
    // Stops at the first candidate farther than kMinPatrolDistance from pos, so the number of
    // draws varies from two to ten. The fallback after the loop draws nothing.
    for (int32_t i = 0; i < kCandidates && !taken; ++i) {
        c = RandomPosInRegion();
        taken = CheckPosOutRadius(pos, c, kMinPatrolDistance);
    }
    if (!taken) {
        c = GetSpecialPosOutRadius(pos, kMinPatrolDistance);
    }
    return RegionToMap(c);
}

engine::Vector2 PatrolRegion::RegionToMap(engine::Vector2 c) const {
    HOTFIX_HOOK(Method::RegionToMap, engine::Vector2, const_cast<PatrolRegion*>(this), c);
    const engine::Vector2 d = m_AirShipDir;
    // Turns c by the ship's facing, then adds its position. With the ship at (10, 10) facing (1,
    // 0), c = (2, 3) lands on (13, 8): 3 ahead along x and 2 to the right, which is down in y. The
    // facing must have length 1, or the offset is scaled as well.
    return {m_AirShipPos.x + c.x * d.y + c.y * d.x, m_AirShipPos.y - c.x * d.x + c.y * d.y};
}

}  // namespace game
