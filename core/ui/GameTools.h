#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace game::GameTools {

// Screen adaptation shared by the screen base classes (panel size on tall screens,
// the black mask, content moved out from under a camera notch) and the count and
// duration texts of battle and galaxy screens. Main thread only.
class GameTools {
public:
    // What the adaptation reads of the UI root, taken once when first needed (again
    // when that UI root is gone).
    struct UIPanelAdaptiveData {
        static constexpr float MaxWidth = 1420.0f;
        static constexpr float MaxHeight = 2596.0f;

        engine::Ref<engine::RectTransform> UIRootTrans;
        engine::Ref<engine::GameObject> BlackMask;
        int32_t TopBlackHeight = 0;
        engine::Vector2 CenterAnchor;
        engine::Vector2 CurSizeData;
        int32_t NotchHeight = 0;
        int32_t NotchHeight_SubTopBlackHeight = 0;

        // From the scene object "UIRoot" and its child "blackMask"; false, with an
        // error in the log, when there is no UI root with a rectangle.
        bool InitData();
    };

    // Marks the rectangles that move below the notch.
    static constexpr const char* targetTag = "Adaptive";

    // The notch height the last AdaptivePanel applied.
    static int32_t LiuhaipingHeight() { return liuhaipingHeight; }

    // Centre anchors and pivot; the UI root's size capped at 1420 by 2596.
    static void SetPanelSizeDelta(engine::RectTransform* panelTrans);
    // Centre anchors and pivot; the UI root's size now, uncapped.
    static void SetSizeDeltaByUIRoot(engine::RectTransform* panelTrans);
    static void SetBlackMaskEnable(bool isEnable);
    // Moves the panel's rectangles tagged "Adaptive" (its own first) down by the notch
    // height, less the black band above a capped UI root unless `isAdaptiveFullScreen`.
    static void AdaptivePanel(engine::Transform* panelTrans, bool isAdaptiveFullScreen);

    // Up to 99999 as it is, then whole ten-thousands with "万" up to 999999999, then
    // whole hundred-millions with "亿".
    static std::string FormatNumber(int32_t num);
    static std::string FormatNumber(int64_t num);
    // Whole days "天", hours "小时" and minutes "分" of `time` seconds, zero parts left
    // out; "大于10天" from eleven days on.
    static std::string FormatTime(int64_t time);

    // The shared adaptation data; null when the scene has no UI root yet.
    static UIPanelAdaptiveData* m_UIPanelAdaptiveData();

private:
    // Every descendant whose rectangle carries the tag, depth first in child order.
    static void GetRectTransByTag(engine::Transform* trans, std::vector<engine::RectTransform*>& rectTransList);
    static void AdaptiveRect(engine::RectTransform* rectTrans, int32_t liuhaiping_height);

    static inline std::optional<UIPanelAdaptiveData> adaptiveData;
    static inline int32_t liuhaipingHeight = 0;
};

}  // namespace game::GameTools
