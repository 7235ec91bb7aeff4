#pragma once

#include <vector>

#include "battle/core/RectListShapeBase.h"
#include "platform/engine/math/Vector2.h"

namespace game {

// One straight segment of a reflecting laser: it stands on bottom and runs along dir
// (unit or zero) for height.
struct FanSheJiGuangRect {
    engine::Vector2 bottom;
    engine::Vector2 dir;
    float height = 0.0f;
};

// The reflecting laser: one rectangle of the beam's width per segment of its path.
class RectListShape_FanSheJiGuang final : public RectListShapeBase {
public:
    // The beam's width and its configured total length.
    void Init(float sizeX, float sizeY);
    // The path through the points, one segment per consecutive pair, each 0.1 longer than
    // the distance between them. Fewer than two points are logged and leave no segments.
    void Change(const std::vector<engine::Vector2>& points);
    float Height() const { return m_Height; }

    void Clear() override;
    void GetGraphic(ListRecycle<Rectangle>& list) override;

private:
    std::vector<FanSheJiGuangRect> m_RectListInfo;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    std::vector<Rectangle> m_RectList;
};

}  // namespace game
