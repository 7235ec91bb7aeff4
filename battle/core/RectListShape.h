#pragma once

#include <vector>

#include "battle/core/RectListShapeBase.h"

namespace game {

// Rectangles placed relative to the owner: each group of four numbers is an offset
// (turned with the facing), a width and a height, and every rectangle faces the owner's
// way. The offset point is each rectangle's centre (centre-expand) or the middle of its
// bottom edge.
class RectListShape final : public RectListShapeBase {
public:
    // A non-empty list whose count is not a multiple of 4 is logged and changes nothing.
    void Init(engine::Vector2 pos, engine::Vector2 dir, const std::vector<float>& rectListInfo, bool isCenterExpand);

    void Clear() override;
    void GetGraphic(ListRecycle<Rectangle>& list) override;

private:
    void Rebuild();

    // A copy of the caller's numbers: design-table lists never change after loading.
    std::vector<float> m_RectListInfo;
    bool m_IsCenterExpand = false;
    std::vector<Rectangle> m_RectList;
};

}  // namespace game
