/*
 * Drives one super-weapon button from the weapon's skill timers. Battle-time events and the
 * player's own use both lead to RefreshSkillInfo, which reads the skill and passes total and
 * remaining time through RefreshState to the shared countdown. The countdown reports back through
 * StateChanged, which switches the cooldown display and the ready effect. Its skillInCd flag is
 * what ItemClickHandler tests, so clicks follow the last refresh and not the live skill. Init must
 * come before the events matter, and Dispose must end it.
 */
#include "ui/battle/UICosmicTreasureItem.h"

#include "battle/core/SuperWeaponInfo.h"
#include "battle/weapons/SkillComponent.h"
#include "battle/weapons/SkillRuntime.h"
#include "battle/weapons/SuperWeaponLogic.h"
#include "config/tables/CSVSoundGirlConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/HudFighters.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UIRightPanel.h"
#include "ui/battle/UiBattleMethodNumbers4.h"

namespace UI {
namespace {

using game::GameEventCenter;
using game::GameEventID;
using Method = game::methods::UICosmicTreasureItem;

// The least battle time between two event-driven refreshes: after one at 10000, an event at 10400
// is skipped and one at 10500 is taken.
constexpr int32_t kRefreshIntervalMs = 500;

}  // namespace

void UICosmicTreasureItem::Init(engine::Transform* itemTrans, UICosmicTreasurePart* part,
                                game::SuperWeaponLogic* weapon) {
    HOTFIX_HOOK(Method::Init, void, this);
    m_ItemTrans = itemTrans;
    com_CosmicTreasurePart = part;
    // Serial 0 stands for no weapon. Unlike the weapon, the info is kept as a plain pointer, so it
    // must stay alive as long as this item uses it.
    m_SuperWeaponLogic = weapon != nullptr ? weapon->Srl() : 0;
    m_SuperWeaponInfo = weapon != nullptr ? weapon->GetSuperWeaponInfo() : nullptr;
    go_EmptyBox = ObjectAt(itemTrans, "emptyBox");
    go_CosmicTreasure = ObjectAt(itemTrans, "cosmicTreasure");
    tex_cdTex = ComponentAt<engine::Text>(itemTrans, "cdTex");
    img_CdMask = ComponentAt<engine::Image>(itemTrans, "cdMaskImg");
    img_CosmicTreasure = ComponentAt<engine::Image>(itemTrans, "cosmicTreasure/cosmicTreasureIcon");
    btn_Item = ComponentAt<engine::Button>(itemTrans, "cosmicTreasure/cosmicTreasureIcon");
    ps_CanUse = ComponentAt<engine::ParticleSystem>(itemTrans, "ui_skill_a");
    ps_Used = ComponentAt<engine::ParticleSystem>(itemTrans, "ui_skill_b");
    if (btn_Item) btn_Item->onClick().AddListener(ENGINE_DELEGATE(this, &UICosmicTreasureItem::ItemClickHandler));
    GameEventCenter::Instance().RegisterEvent(GameEventID::UpdateBattleDurTime,
                                              ENGINE_DELEGATE(this, &UICosmicTreasureItem::UpdateBattleDurTime));
    m_Registered = true;
    Refresh();
}

void UICosmicTreasureItem::Refresh() {
    HOTFIX_HOOK(Method::Refresh, void, this);
    if (m_SuperWeaponInfo == nullptr) return;
    const auto girl = game::CSV::CSVSoundGirlConfig::Get(m_SuperWeaponInfo->SuperWeaponId);
    // The icon load is started and not awaited, so the rest of the item works before the picture
    // is there.
    if (girl) tasks::Forget(LoadSpriteInto(img_CosmicTreasure, girl->sIcon.value_or("")));
}

game::SuperWeaponLogic* UICosmicTreasureItem::Weapon() const {
    // The cast also yields null when the serial belongs to a fighter that is not a super weapon,
    // so callers have one null check for both cases.
    return m_SuperWeaponLogic != 0 ? dynamic_cast<game::SuperWeaponLogic*>(FighterOf(m_SuperWeaponLogic)) : nullptr;
}

void UICosmicTreasureItem::ItemClickHandler() {
    HOTFIX_HOOK(Method::ItemClickHandler, void, this);
    if (!m_Countdown.skillInCd) UseSkill();
}

void UICosmicTreasureItem::UseSkill() {
    HOTFIX_HOOK(Method::UseSkill, void, this);
    game::SuperWeaponLogic* weapon = Weapon();
    if (weapon == nullptr || m_SuperWeaponInfo == nullptr) return;
    // A refused use leaves the item marked as ready. The refresh below runs in both cases and
    // shows the skill's real timers at once, without waiting for the next battle-time event.
    if (!weapon->UseSkillByID(m_SuperWeaponInfo->SkillId)) m_Countdown.skillInCd = false;
    RefreshSkillInfo();
}

void UICosmicTreasureItem::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::UpdateBattleDurTime, void, this, battleDurTime);
    // A hidden item returns before the time is recorded, so the first event after it is shown
    // again is usually due immediately.
    if (!m_ItemTrans || !m_ItemTrans->gameObject()->activeInHierarchy()) return;
    // A last time of 0 means no refresh yet and lets the first event through whatever the battle
    // time is.
    if (m_LastRefershTime != 0 && battleDurTime - m_LastRefershTime < kRefreshIntervalMs) return;
    m_LastRefershTime = battleDurTime;
    RefreshSkillInfo();
}

void UICosmicTreasureItem::RefreshSkillInfo() {
    HOTFIX_HOOK(Method::RefreshSkillInfo, void, this);
    game::SuperWeaponLogic* weapon = Weapon();
    game::SkillComponent* skills = weapon != nullptr ? weapon->GetSkillCmp() : nullptr;
    game::SkillRuntime* skill =
        skills != nullptr && m_SuperWeaponInfo != nullptr ? skills->GetSkillByID(m_SuperWeaponInfo->SkillId) : nullptr;
    if (skill == nullptr) return;
    // The sweep needs the total that belongs to the running countdown: the reload time while the
    // skill reloads, the ordinary cooldown otherwise.
    RefreshState(skill->IsRoload ? skill->ReloadTime() : skill->CD(), skill->CountDown);
}

void UICosmicTreasureItem::RefreshState(int32_t totalCd, int32_t curCd) {
    HOTFIX_HOOK(Method::RefreshState, void, this, totalCd, curCd);
    m_Countdown.Refresh(
        totalCd, curCd, tex_cdTex, img_CdMask, [this](bool isCd) { StateChanged(isCd); },
        [this] { PlayCellEffect(ps_Used, true); });
}

void UICosmicTreasureItem::StateChanged(bool isCd) {
    HOTFIX_HOOK(Method::StateChanged, void, this, isCd);
    SetShown(tex_cdTex, isCd);
    SetShown(img_CdMask, isCd);
    if (isCd) {
        // The ready effect stops with every cooldown but restarts only in the Manual state; in
        // Auto the item fires without the player, so it is not advertised.
        StopCellEffect(ps_CanUse);
    } else if (com_CosmicTreasurePart != nullptr &&
               com_CosmicTreasurePart->CosmicTreasureState() == ECosmicTreasureState::Manual) {
        PlayCellEffect(ps_CanUse, true);
    }
}

void UICosmicTreasureItem::AutoStateChanged() {
    HOTFIX_HOOK(Method::AutoStateChanged, void, this);
    if (com_CosmicTreasurePart != nullptr &&
        com_CosmicTreasurePart->CosmicTreasureState() == ECosmicTreasureState::Auto) {
        // Going through the click handler keeps the cooldown check, so switching to Auto during a
        // cooldown fires nothing.
        ItemClickHandler();
    }
}

void UICosmicTreasureItem::SetActive(bool active) {
    HOTFIX_HOOK(Method::SetActive, void, this, active);
    if (m_ItemTrans) m_ItemTrans->gameObject()->SetActive(active);
}

void UICosmicTreasureItem::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    if (btn_Item) btn_Item->onClick().RemoveAllListeners();
    // The flag keeps a second Dispose, or one without Init, from unregistering a handler that is
    // not registered.
    if (m_Registered) {
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::UpdateBattleDurTime,
                                                    ENGINE_DELEGATE(this, &UICosmicTreasureItem::UpdateBattleDurTime));
    }
    m_Registered = false;
    m_LastRefershTime = 0;
}

}  // namespace UI
