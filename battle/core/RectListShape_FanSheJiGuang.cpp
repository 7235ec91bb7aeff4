/*
 * Turns the path of a reflecting laser into rectangles in two steps. Change stores one segment per
 * pair of neighbouring points, and GetGraphic builds the rectangles from those segments and the
 * width given to Init. Init and Change raise the dirty flag, so queries between changes reuse
 * m_RectList.
 */
#include "battle/core/RectListShape_FanSheJiGuang.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr float kSegmentOverlap = 0.1f;

}  // namespace

void RectListShape_FanSheJiGuang::Init(float sizeX, float sizeY) {
    HOTFIX_HOOK(methods::RectListShape_FanSheJiGuang::Init, void, this, sizeX, sizeY);
    m_Width = sizeX;
    // Only handed back by Height(); the rectangles take their lengths from the path.
    m_Height = sizeY;
    IsNeedRecalGraphic = true;
}

void RectListShape_FanSheJiGuang::Change(const std::vector<engine::Vector2>& points) {
    HOTFIX_HOOK(methods::RectListShape_FanSheJiGuang::Change, void, this, points);
    m_RectListInfo.clear();
    // Raised before the count check, so that a path that is too short also drops the previous
    // rectangles.
    IsNeedRecalGraphic = true;
    if (points.size() < 2) {
        Log::err(fmt::format("反射激光Shape数量不正确 {0}", points.size()));
        return;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        engine::Vector2 segment = points[i + 1] - points[i];
        // Points (0, 0) and (3, 4) give direction (0.6, 0.8) and height 5.1, which reaches past
        // the second point.
        m_RectListInfo.push_back({points[i], segment.normalized(), segment.magnitude() + kSegmentOverlap});
    }
}

void RectListShape_FanSheJiGuang::Clear() {
    HOTFIX_HOOK(methods::RectListShape_FanSheJiGuang::Clear, void, this);
    ShapeBase::Clear();
    m_RectList.clear();
    m_RectListInfo.clear();
}

void RectListShape_FanSheJiGuang::GetGraphic(ListRecycle<Rectangle>& list) {
    HOTFIX_HOOK(methods::RectListShape_FanSheJiGuang::GetGraphic, void, this, list);
    if (IsNeedRecalGraphic) {
        m_RectList.clear();
        for (const FanSheJiGuangRect& segment : m_RectListInfo) {
            m_RectList.emplace_back(segment.dir, segment.bottom, m_Width, segment.height);
        }
        IsNeedRecalGraphic = false;
    }
    list.Clone(m_RectList);
}

}  // namespace game
