#pragma once

// The patrol area of a plane form: a rectangle in its mother ship's frame (y along the
// ship's facing, x to its right), given by two corners "x#y", and the ship's last
// position and facing, which carry a point of the area onto the map. Each candidate
// point costs two draws of the battle's stream. Pooled; owned by its form.

#include <cstdint>
#include <string>

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class PatrolRegion final : public IClear {
public:
    // A corner that is not two numbers is logged and reads as (0, 0).
    void Init(const std::string& leftBottom, const std::string& rightTop);
    void OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    // A point of the area, in its own coordinates: two draws.
    engine::Vector2 RandomPosInRegion() const;
    static bool CheckPosOutRadius(engine::Vector2 pos1, engine::Vector2 pos2, float radius);
    // Strictly inside.
    bool CheckPosInRect(engine::Vector2 pos) const;
    int32_t CheckPosInWhichQuadrant(engine::Vector2 pos) const;
    engine::Vector2 GetSpecialPosOutRadius(engine::Vector2 pos, float radius) const;
    // A point of the area on the map, by the ship's last position and facing.
    engine::Vector2 RegionToMap(engine::Vector2 c) const;
    // The next patrol point on the map for a plane at `pos`.
    engine::Vector2 GetNextPatrolPos(engine::Vector2 pos) const;
    void Clear() override {}

    engine::Vector2 Center() const { return m_Center; }
    float Width() const { return m_Width; }
    float Height() const { return m_Height; }

private:
    engine::Vector2 m_Center;
    engine::Vector2 m_LeftBottom;
    engine::Vector2 m_LeftTop;
    engine::Vector2 m_RightBottom;
    engine::Vector2 m_RightTop;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    engine::Vector2 m_AirShipPos;
    engine::Vector2 m_AirShipDir;
};

}  // namespace game
