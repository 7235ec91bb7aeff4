/*
 * Turns a flat list of numbers into rectangles placed around the owner, and does so lazily. Init
 * stores the numbers and marks the shape stale; the next GetGraphic rebuilds the rectangles and
 * clears the mark, and later calls reuse them until IsNeedRecalGraphic is set again.
 */
#include "battle/core/RectListShape.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/math/Vector3.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr std::size_t kGroupSize = 4;

}  // namespace

void RectListShape::Init(engine::Vector2 pos, engine::Vector2 dir, const std::vector<float>& rectListInfo,
                         bool isCenterExpand) {
    HOTFIX_HOOK(methods::RectListShape::Init, void, this, pos, dir, rectListInfo, isCenterExpand);
    // Checked before any member is assigned, so a rejected list leaves the earlier shape intact.
    // An empty list is accepted and yields no rectangles.
    if (!rectListInfo.empty() && rectListInfo.size() % kGroupSize != 0) {
        Log::err(fmt::format("RectListShape参数数量不正确 Count={0}", rectListInfo.size()));
        return;
    }
    m_RectListInfo = rectListInfo;
    m_IsCenterExpand = isCenterExpand;
    SetPos(pos);
    SetDir(dir);
    IsNeedRecalGraphic = true;
}

void RectListShape::Clear() {
    HOTFIX_HOOK(methods::RectListShape::Clear, void, this);
    ShapeBase::Clear();
    m_RectList.clear();
    m_RectListInfo.clear();
    m_IsCenterExpand = false;
}

void RectListShape::GetGraphic(ListRecycle<Rectangle>& list) {
    HOTFIX_HOOK(methods::RectListShape::GetGraphic, void, this, list);
    if (IsNeedRecalGraphic) {
        Rebuild();
        IsNeedRecalGraphic = false;
    }
    list.Clone(m_RectList);
}

void RectListShape::Rebuild() {
    HOTFIX_HOOK(methods::RectListShape::Rebuild, void, this);
    m_RectList.clear();
    // Eight numbers give two rectangles, read from i = 0 and i = 4.
    for (std::size_t i = 0; i + kGroupSize <= m_RectListInfo.size(); i += kGroupSize) {
        engine::Vector3 offset(m_RectListInfo[i], m_RectListInfo[i + 1], 0.0f);
        float width = m_RectListInfo[i + 2];
        float height = m_RectListInfo[i + 3];
        engine::Vector2 at = m_Pos + engine::Vector2(m_Quaternion * offset);
        // Argument order selects the constructor: size first centres the rectangle on the point,
        // direction first puts the point on its bottom edge.
        m_RectList.push_back(m_IsCenterExpand ? Rectangle(width, height, at, m_Dir)
                                              : Rectangle(m_Dir, at, width, height));
    }
}

}  // namespace game
