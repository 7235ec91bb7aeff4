#pragma once

// The top part of the battle panel, held by the panel through this base: the normal top
// panel or the damage-test one. Both show oil (skill points), gold (battle coins), the
// elapsed time, the PVE round and level names, the crew lines and one HUD part; the
// shared labels, the crew lines, the HUD part and their handlers live here.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/events/Timer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ITopHudPart.h"
#include "ui/battle/UICICPart.h"

namespace UI {

class UITopBasePanel {
public:
    UITopBasePanel() = default;
    UITopBasePanel(const UITopBasePanel&) = delete;
    UITopBasePanel& operator=(const UITopBasePanel&) = delete;
    virtual ~UITopBasePanel() = default;

    // Milliseconds: the last battle time shown.
    int32_t BattleDurTime() const { return m_BattleDurTime; }
    int32_t CurRoundIndex() const { return m_CurRoundIndex; }
    virtual void Dispose() = 0;
    virtual void Init(engine::Transform* transTopPanel) = 0;

    UICICPart* CICPart() const { return com_CICPart.get(); }
    ITopHudPart* TopHudPart() const { return com_TopHudPart.get(); }

protected:
    // The labels, the crew lines on "cicLayout" and the fade mask ("mask" beside the node).
    void BindCommon(engine::Transform* transTopPanel);
    // Area, stage and round texts, shown in PVE only.
    void InitRoundShow();
    void ShowCurrentSpAndCoins();
    void RegisterCommon();
    void UnRegisterCommon();
    // False when the time equals the last one shown; otherwise shows "mm:ss".
    bool ShowDurTime(int32_t battleDurTime);
    virtual void UpdateBattleDurTime(int32_t battleDurTime) = 0;
    // The crew lines and the HUD part disposed and dropped; the skip timer cancelled.
    void DisposeCommon();
    // The HUD part made and initialised with its child of the node.
    void InitTopHudCom(std::unique_ptr<ITopHudPart> part, const char* child);

    engine::Ref<engine::Transform> m_TransTopPanel;
    engine::Ref<engine::Text> tex_OilNum;
    engine::Ref<engine::Text> tex_GoldNum;
    engine::Ref<engine::Text> tex_DurTime;
    engine::Ref<engine::Text> tex_RoundProgress;
    engine::Ref<engine::Text> tex_AreaName;
    engine::Ref<engine::Text> tex_BarrierName;
    engine::Ref<engine::CanvasGroup> canvasgroup_mask;
    int32_t m_CurRoundIndex = 0;
    int32_t m_RoundMaxIndex = 0;
    std::unique_ptr<UICICPart> com_CICPart;
    std::unique_ptr<ITopHudPart> com_TopHudPart;
    game::Zarn::Utils::Timer::Handle skipTimerHandle;

private:
    void RoundChanged(int32_t curRoundId);
    void BattleSPChange(int32_t totalSp);
    void BattleCoinChange(int32_t coinNum);
    void ShowRoundText();

    int32_t m_BattleDurTime = 0;
    // The whole seconds the time label shows (none before the first write).
    std::optional<int32_t> m_ShownSeconds;
};

}  // namespace UI
