#pragma once

// The right part of the battle panel: the local player's super-weapon buttons (one cell
// per own super weapon with a skill of its own, in a recycling list) and the auto switch
// that lets them fire by themselves. Every battle starts in auto; with no such weapon the
// part stays manual and hidden. A cell shows the cooldown left in whole seconds and its
// sweep, refreshed from battle time at most every 500 ms, a "ready" effect when a
// manual weapon may fire and a "used" effect when a use starts a new countdown.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/EFactionType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/SuperWeaponCountdown.h"
#include "ui/framework/LoopListView.h"

namespace game {
class SkillComponent;
class SkillRuntime;
class SuperWeaponLogic;
struct SuperWeaponInfo;
}  // namespace game

namespace UI {

class UIBottomPanel;
class UICosmicTreasurePart;

enum class ECosmicTreasureState : int32_t { Auto = 0, Manual = 1 };

// The cell of one super weapon. Its widgets are found below the cell when it wakes:
// "cdTex", "cdMaskImg", "icon", "ui_skill_a" (ready) and "ui_skill_b" (used); the button
// is on the cell's own node.
class SkillItemListItem : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void SetItemData(UICosmicTreasurePart* part, game::SuperWeaponLogic* weapon, int32_t index);
    void ItemClickHandler();
    void UpdateBattleDurTime(int32_t battleDurTime);
    void RefreshSkillInfo();
    void RefreshState(int32_t totalCd, int32_t curCd);
    // Forgets the part and the weapon: the part is disposed, the cell waits for its end.
    void Detach();

    bool IsInited() const { return m_Inited; }
    void MarkInited() { m_Inited = true; }
    bool SkillInCd() const { return m_Countdown.skillInCd; }
    game::SuperWeaponLogic* Weapon() const { return m_SuperWeaponLogic; }

private:
    void Refresh();
    void UseSkill();
    void StateChanged(bool isCd);

    UICosmicTreasurePart* m_CosmicTreasurePart = nullptr;
    int32_t m_ItemIndex = 0;
    // m_LastCdTime and m_SkillInCd.
    SuperWeaponCountdown m_Countdown;
    int32_t m_LastRefreshTime = 0;
    game::SkillComponent* m_SkillComponent = nullptr;
    game::SkillRuntime* m_SkillRuntime = nullptr;
    const game::SuperWeaponInfo* m_SuperWeaponInfo = nullptr;
    game::SuperWeaponLogic* m_SuperWeaponLogic = nullptr;
    engine::Ref<engine::Text> m_CdText;
    engine::Ref<engine::Button> m_ItemBtn;
    engine::Ref<engine::Image> m_CdMaskImg;
    engine::Ref<engine::Image> m_SkillIcon;
    engine::Ref<engine::ParticleSystem> m_CanUsePs;
    engine::Ref<engine::ParticleSystem> m_UsedPs;
    bool m_Inited = false;
    bool m_Registered = false;
};

class UICosmicTreasurePart {
public:
    UICosmicTreasurePart() = default;
    UICosmicTreasurePart(const UICosmicTreasurePart&) = delete;
    UICosmicTreasurePart& operator=(const UICosmicTreasurePart&) = delete;

    void Init(engine::Transform* node);
    void Dispose();
    void AutoBtnClickHandler();
    void OnSuperWeaponDead(uint32_t srl, game::EFactionType faction);
    engine::GameObject* OnGetItemByIndex(LoopListView& list, int32_t index);

    ECosmicTreasureState CosmicTreasureState() const { return m_State; }
    const std::vector<game::SuperWeaponLogic*>& SuperWeaponLogics() const { return m_SuperWeaponLogics; }

private:
    void InitCom(engine::Transform* node);
    void InitCosmicTreasureItems();
    void RefreshPartByState();
    void Register();
    void FillSuperWeapons();

    engine::Ref<engine::Transform> trans_CosmicTreasure;
    engine::Ref<engine::Button> btn_AutoBtn;
    engine::Ref<engine::Text> tex_AutoStateTex;
    engine::Ref<LoopListView> m_ListView;
    ECosmicTreasureState m_State = ECosmicTreasureState::Manual;
    std::vector<game::SuperWeaponLogic*> m_SuperWeaponLogics;
    bool m_NoActiveSkill = false;
};

class UIRightPanel {
public:
    UIRightPanel() = default;
    UIRightPanel(const UIRightPanel&) = delete;
    UIRightPanel& operator=(const UIRightPanel&) = delete;

    void Init(engine::Transform* transRightPanel, UIBottomPanel* uiBottomPanel);
    void Dispose();
    UICosmicTreasurePart* CosmicTreasurePart() const { return com_CosmicTreasurePart.get(); }

private:
    UIBottomPanel* com_UIBottomPanel = nullptr;
    std::unique_ptr<UICosmicTreasurePart> com_CosmicTreasurePart;
};

}  // namespace UI
