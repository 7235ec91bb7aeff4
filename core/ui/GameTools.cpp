/*
 * Fits screens to the device and turns counts and durations into short texts. The sizing, mask and
 * notch calls share one record of the scene's UI root, which the first of them fills and a later
 * one refills once that root is gone. While the scene has no usable UI root they log an error and
 * leave the screen as it is. AdaptivePanel collects the tagged rectangles before it moves the
 * first of them. The number and duration texts use none of this state.
 */
#include "core/ui/GameTools.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/ui/DeviceNotch.h"
#include "core/ui/UiMethodNumbers.h"
#include "core/util/EngineObjectExtention.h"
#include "core/util/RectTransformExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::GameTools {
namespace {

using Method = methods::GameTools;

using engine::RectTransform;
using engine::Vector2;

// Compiled formats: the battle's fight rows make a count text at every change of their
// numbers, and the runtime format read "{0}" again each time (about 420 instructions).
template <class Int>
std::string CountText(Int num) {
    // A negative number is below the first limit and is written out in full. The divisions cut and
    // do not round: 123456 gives 12万, 999999999 gives 99999万 and 1999999999 gives 19亿.
    if (num <= 99999) return fmt::format(FMT_COMPILE("{}"), num);
    if (num <= 999999999) return fmt::format(FMT_COMPILE("{}万"), num / 10000);
    return fmt::format(FMT_COMPILE("{}亿"), num / 100000000);
}

// The anchors, pivot and size set in one layout of the panel's subtree, where each set
// in turn would lay it out four times (a battle screen's 247 objects at every opening).
void CenterOn(RectTransform& panel, Vector2 center, Vector2 size) {
    // Starting from the current layout keeps the values that are not set here. With both anchors
    // on one point, sizeDelta is the panel's size itself.
    engine::RectLayout layout = panel.layout();
    layout.anchorMin = center;
    layout.anchorMax = center;
    layout.pivot = center;
    layout.sizeDelta = size;
    panel.SetLayout(layout);
}

// Null for a transform without the tag and for a tagged one that is no RectTransform.
RectTransform* TaggedRect(engine::Transform* trans) {
    return trans->CompareTag(GameTools::targetTag) ? dynamic_cast<RectTransform*>(trans) : nullptr;
}

}  // namespace

bool GameTools::UIPanelAdaptiveData::InitData() {
    HOTFIX_HOOK(Method::InitData, bool, this);
    engine::GameObject* root = engine::GameObject::Find("UIRoot");
    auto* rootRect = root != nullptr ? dynamic_cast<RectTransform*>(root->transform()) : nullptr;
    if (rootRect == nullptr) {
        Log::err("GameTools: the scene has no UIRoot with a RectTransform");
        return false;
    }
    UIRootTrans = rootRect;
    engine::Transform* mask = rootRect->Find("blackMask");
    BlackMask = mask != nullptr ? mask->gameObject() : nullptr;
    CenterAnchor = Vector2(0.5f, 0.5f);
    // A root of 1500 by 2700 gives a panel size of 1420 by 2596 and a black band of 104; a notch
    // of 120 then leaves 16 to move by, one of 90 leaves -14. Up to a root height of 2596 the band
    // is 0 and both notch values are equal.
    const Vector2 size = rootRect->rect().size();
    CurSizeData = Vector2(engine::Mathf::Min(size.x, MaxWidth), engine::Mathf::Min(size.y, MaxHeight));
    TopBlackHeight = size.y > MaxHeight ? engine::Mathf::FloorToInt(size.y - MaxHeight) : 0;
    NotchHeight = DeviceNotch::Height();
    NotchHeight_SubTopBlackHeight = NotchHeight - TopBlackHeight;
    return true;
}

GameTools::UIPanelAdaptiveData* GameTools::m_UIPanelAdaptiveData() {
    if (adaptiveData && adaptiveData->UIRootTrans) return &*adaptiveData;
    // Filled apart and stored only on success, so a failed search leaves nothing half set and the
    // next call searches again.
    UIPanelAdaptiveData data;
    if (!data.InitData()) return nullptr;
    adaptiveData = std::move(data);
    return &*adaptiveData;
}

void GameTools::SetPanelSizeDelta(RectTransform* panelTrans) {
    HOTFIX_HOOK(Method::SetPanelSizeDelta, void, panelTrans);
    RectTransform& panel = EngineObjectExtention::Checked(panelTrans, "panel");
    if (UIPanelAdaptiveData* data = m_UIPanelAdaptiveData()) CenterOn(panel, data->CenterAnchor, data->CurSizeData);
}

void GameTools::SetSizeDeltaByUIRoot(RectTransform* panelTrans) {
    HOTFIX_HOOK(Method::SetSizeDeltaByUIRoot, void, panelTrans);
    RectTransform& panel = EngineObjectExtention::Checked(panelTrans, "panel");
    if (UIPanelAdaptiveData* data = m_UIPanelAdaptiveData()) {
        // The root's rectangle is read at this call, whereas CurSizeData is a copy made by
        // InitData.
        CenterOn(panel, data->CenterAnchor, data->UIRootTrans->rect().size());
    }
}

void GameTools::SetBlackMaskEnable(bool isEnable) {
    HOTFIX_HOOK(Method::SetBlackMaskEnable, void, isEnable);
    UIPanelAdaptiveData* data = m_UIPanelAdaptiveData();
    if (data == nullptr) return;
    if (!data->BlackMask) {
        Log::err("GameTools: the UIRoot has no child blackMask");
        return;
    }
    data->BlackMask->SetActive(isEnable);
}

void GameTools::AdaptivePanel(engine::Transform* panelTrans, bool isAdaptiveFullScreen) {
    HOTFIX_HOOK(Method::AdaptivePanel, void, panelTrans, isAdaptiveFullScreen);
    engine::Transform& panel = EngineObjectExtention::Checked(panelTrans, "panel");
    UIPanelAdaptiveData* data = m_UIPanelAdaptiveData();
    if (data == nullptr) return;
    const int32_t height = isAdaptiveFullScreen ? data->NotchHeight : data->NotchHeight_SubTopBlackHeight;
    // Stored before the check below, so LiuhaipingHeight also gives a height under 1 that moved
    // nothing.
    liuhaipingHeight = height;
    if (height < 1) return;
    std::vector<RectTransform*> rects;
    if (RectTransform* own = TaggedRect(&panel)) rects.push_back(own);
    GetRectTransByTag(&panel, rects);
    for (RectTransform* rect : rects) AdaptiveRect(rect, height);
}

// Tests the children of `trans` but not `trans` itself, which is why AdaptivePanel adds the
// panel's own rectangle first. The search goes on below tagged and untagged children alike, and
// the list is appended to, not cleared.
void GameTools::GetRectTransByTag(engine::Transform* trans, std::vector<RectTransform*>& rectTransList) {
    HOTFIX_HOOK(Method::GetRectTransByTag, void, trans, rectTransList);
    for (int32_t i = 0; i < trans->childCount(); ++i) {
        engine::Transform* child = trans->GetChild(i);
        if (RectTransform* rect = TaggedRect(child)) rectTransList.push_back(rect);
        GetRectTransByTag(child, rectTransList);
    }
}

void GameTools::AdaptiveRect(RectTransform* rectTrans, int32_t liuhaiping_height) {
    HOTFIX_HOOK(Method::AdaptiveRect, void, rectTrans, liuhaiping_height);
    const auto lowered = static_cast<float>(liuhaiping_height);
    // A rectangle anchored over its parent's full height only has its top edge lowered: with a
    // height of 80, an offsetMax.y of 0 becomes -80 and the bottom stays. Any other rectangle
    // moves whole and keeps its size. Both moves start from the present position, so a second call
    // lowers the rectangle again.
    if (engine::Mathf::Approximately(rectTrans->anchorMin().y, 0.0f) &&
        engine::Mathf::Approximately(rectTrans->anchorMax().y, 1.0f)) {
        const Vector2 offsetMax = rectTrans->offsetMax();
        rectTrans->SetOffsetMax(Vector2(offsetMax.x, offsetMax.y - lowered));
    } else {
        RectTransformExtensions::SetAnchoredPosY(rectTrans, rectTrans->anchoredPosition().y - lowered);
    }
}

std::string GameTools::FormatNumber(int32_t num) {
    HOTFIX_HOOK(Method::FormatNumberInt, std::string, num);
    return CountText(num);
}

std::string GameTools::FormatNumber(int64_t num) {
    HOTFIX_HOOK(Method::FormatNumberLong, std::string, num);
    return CountText(num);
}

std::string GameTools::FormatTime(int64_t time) {
    HOTFIX_HOOK(Method::FormatTime, std::string, time);
    constexpr int64_t Day = 86400;
    constexpr int64_t Hour = 3600;
    constexpr int64_t Minute = 60;
    if (time >= 11 * Day) return "大于10天";
    std::string text;
    int64_t rest = time;
    // 93784 seconds give 1天2小时3分, and the 4 seconds left over are dropped. Under a minute, or for
    // a negative time, the text stays empty.
    if (rest >= Day) text += fmt::format("{0}天", rest / Day);
    rest %= Day;
    if (rest >= Hour) text += fmt::format("{0}小时", rest / Hour);
    rest %= Hour;
    if (rest >= Minute) text += fmt::format("{0}分", rest / Minute);
    engine::Debug::Log(fmt::format("{0}   {1}", text, time));
    return text;
}

}  // namespace game::GameTools
