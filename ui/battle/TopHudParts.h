#pragma once

// The HUD parts that show one target under the top panel: the current boss in PVE, the
// enemy main ship in freedom battles, and the target with the remaining time and the
// damage per second in the damage test. Each binds its children, picks its first
// target, follows the events of that target and removes exactly those handlers on
// Dispose. Events for other serials are ignored.

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ITopHudPart.h"

namespace UI {

class UITargetHudPart : public ITopHudPart {
public:
    void Init(engine::Transform* partTrans) override;
    void Dispose() override;
    void ShowTargetInfo(uint32_t targetSrl, int32_t targetConfigId);

    uint32_t ShowTargetSrl() const { return m_ShowTargetSrl; }

protected:
    virtual void InitCom();
    virtual void InitShow() = 0;
    virtual void RefreshTargetInfo() = 0;
    virtual void Register() = 0;
    virtual void Unregister() = 0;

    // Hp and shield bars of the target: "hpFill" and "shieldFill" with "fillImg" and "infoTex".
    void BindBars();
    void HpChanged(uint32_t srl, int32_t hp);
    void ShieldChanged(uint32_t srl, int32_t shield);
    void ShowBars(float hp, float shield);
    // The enemy main ship when the level's freedom dungeon asks for its bar.
    void ShowEnemyMainShip(int32_t freeBattleId);
    engine::Transform* Child(const char* path) const;

    engine::Ref<engine::Transform> trans_PartTrans;
    engine::Ref<engine::Text> tex_TargetName;
    engine::Ref<engine::Image> img_ShieldFilled;
    engine::Ref<engine::Image> img_HpFilled;
    engine::Ref<engine::Text> tex_SheiedInfo;
    engine::Ref<engine::Text> tex_HpInfo;
    uint32_t m_ShowTargetSrl = 0;
    int32_t m_ShowTargetConfigId = 0;
    float m_TargetMaxHp = 0.0f;
    float m_TargetMaxShield = 0.0f;
};

class UIPVETopHudPart final : public UITargetHudPart {
protected:
    void InitShow() override;
    void RefreshTargetInfo() override;
    void Register() override;
    void Unregister() override;

private:
    void BossBron(uint32_t srl, int32_t monsterId);
};

class UIFreedomTopHudPart final : public UITargetHudPart {
protected:
    void InitCom() override;
    void InitShow() override;
    void RefreshTargetInfo() override;
    void Register() override;
    void Unregister() override;

private:
    void BuffShieldChanged(uint32_t srl);
    void ShowBuffShield(bool active, int32_t current, int32_t maximum);

    engine::Ref<engine::Transform> trans_buffShield;
    engine::Ref<engine::Image> img_BuffShieldFilled;
    engine::Ref<engine::Text> tex_BuffSheiedInfo;
    bool m_BuffShieldActive = false;
    int32_t m_BuffShieldCurrent = 0;
    int32_t m_BuffShieldMax = 0;
};

class UIDamageTestTopHudPart final : public UITargetHudPart {
protected:
    void InitCom() override;
    void InitShow() override;
    void RefreshTargetInfo() override;
    void Register() override;
    void Unregister() override;

private:
    void OnDungeonTimeChange(int32_t curTime, int32_t totalTime);

    engine::Ref<engine::GameObject> go_timeFill;
    engine::Ref<engine::Image> img_TimeFilled;
    engine::Ref<engine::Text> tex_TimeInfo;
    engine::Ref<engine::Text> tex_dpsTex;
};

}  // namespace UI
