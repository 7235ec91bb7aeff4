#pragma once

// A super-weapon button on a fixed slot of a template instead of a list cell: the same
// icon, countdown and sweep, "ready" and "used" effects as the list cell, bound to its
// node's children ("emptyBox", "cosmicTreasure", "cdTex", "cdMaskImg",
// "cosmicTreasure/cosmicTreasureIcon" with its button, "ui_skill_a", "ui_skill_b"). It
// looks its weapon up by serial at every refresh, so a weapon that left the battle
// refreshes nothing. No battle screen places one; whoever does disposes it before the
// part it reads the auto state of.

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/SuperWeaponCountdown.h"

namespace game {
class SuperWeaponLogic;
struct SuperWeaponInfo;
}  // namespace game

namespace UI {

class UICosmicTreasurePart;

class UICosmicTreasureItem {
public:
    UICosmicTreasureItem() = default;
    UICosmicTreasureItem(const UICosmicTreasureItem&) = delete;
    UICosmicTreasureItem& operator=(const UICosmicTreasureItem&) = delete;

    void Init(engine::Transform* itemTrans, UICosmicTreasurePart* part, game::SuperWeaponLogic* weapon);
    void ItemClickHandler();
    void UpdateBattleDurTime(int32_t battleDurTime);
    void RefreshSkillInfo();
    void RefreshState(int32_t totalCd, int32_t curCd);
    // A click when the part fires by itself.
    void AutoStateChanged();
    void SetActive(bool active);
    // Leaves the click and the battle time; the next refresh is due at once.
    void Dispose();

    bool SkillInCd() const { return m_Countdown.skillInCd; }

private:
    void Refresh();
    void UseSkill();
    void StateChanged(bool isCd);
    game::SuperWeaponLogic* Weapon() const;

    engine::Ref<engine::Transform> m_ItemTrans;
    engine::Ref<engine::GameObject> go_EmptyBox;
    engine::Ref<engine::GameObject> go_CosmicTreasure;
    engine::Ref<engine::Button> btn_Item;
    engine::Ref<engine::Text> tex_cdTex;
    engine::Ref<engine::Image> img_CosmicTreasure;
    engine::Ref<engine::Image> img_CdMask;
    engine::Ref<engine::ParticleSystem> ps_CanUse;
    engine::Ref<engine::ParticleSystem> ps_Used;
    // m_LastCdTime and m_SkillInCd.
    SuperWeaponCountdown m_Countdown;
    int32_t m_LastRefershTime = 0;
    const game::SuperWeaponInfo* m_SuperWeaponInfo = nullptr;
    // The weapon by serial: it goes back to its pool when it leaves the battle.
    uint32_t m_SuperWeaponLogic = 0;
    UICosmicTreasurePart* com_CosmicTreasurePart = nullptr;
    bool m_Registered = false;
};

}  // namespace UI
