/*
 * Shows the defending side's super weapons as a list of skill cells with a switch between manual
 * and automatic use. The part collects the weapons from the battle's fighter registry, the list
 * view asks it for cells by index, and each cell is bound to one weapon and its skill. Battle time
 * events then drive the cells' cooldown display, and a weapon's death makes the part collect
 * again. Cells read the manual or automatic state through a plain pointer to the part, so Dispose
 * must detach them before the part is destroyed.
 */
#include "ui/battle/UIRightPanel.h"

#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/weapons/SkillComponent.h"
#include "battle/weapons/SkillRuntime.h"
#include "battle/weapons/SuperWeaponLogic.h"
#include "config/tables/CSVSoundGirlConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/ListViewItemParticleMask.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using game::GameEventCenter;
using game::GameEventID;

// Runs during static initialization, so the list's cell template can name this component when it
// is built.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<SkillItemListItem>("SkillItemListItem");
    return true;
}();

// Both the effect and its mask component are optional; a cell lacking either simply gets no mask.
void AddMaskTo(const engine::Ref<engine::ParticleSystem>& effect) {
    if (!effect) return;
    if (auto* mask = effect->gameObject()->GetComponent<ListViewItemParticleMask>()) mask->AddMask();
}

}  // namespace

// ---- SkillItemListItem

void SkillItemListItem::Awake() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::Awake, void, this);
    engine::Transform* node = transform();
    m_CdText = ComponentAt<engine::Text>(node, "cdTex");
    // The button sits on the cell's own object, while the other widgets are children found by
    // name. Any of them may be absent, which is why later uses go through null checks or helpers.
    m_ItemBtn = gameObject()->GetComponent<engine::Button>();
    m_CdMaskImg = ComponentAt<engine::Image>(node, "cdMaskImg");
    m_SkillIcon = ComponentAt<engine::Image>(node, "icon");
    m_CanUsePs = ComponentAt<engine::ParticleSystem>(node, "ui_skill_a");
    m_UsedPs = ComponentAt<engine::ParticleSystem>(node, "ui_skill_b");
}

// Called once per cell object, guarded by IsInited in OnGetItemByIndex. List cells are bound
// repeatedly, and a second call would add the click and time handlers again.
void SkillItemListItem::Init() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::Init, void, this);
    if (m_ItemBtn) m_ItemBtn->onClick().AddListener(ENGINE_DELEGATE(this, &SkillItemListItem::ItemClickHandler));
    GameEventCenter::Instance().RegisterEvent(GameEventID::UpdateBattleDurTime,
                                              ENGINE_DELEGATE(this, &SkillItemListItem::UpdateBattleDurTime));
    m_Registered = true;
    AddMaskTo(m_CanUsePs);
    AddMaskTo(m_UsedPs);
}

void SkillItemListItem::OnDestroy() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::OnDestroy, void, this);
    if (m_ItemBtn) m_ItemBtn->onClick().RemoveAllListeners();
    // A cell destroyed before Init was never registered for the time event, so the flag keeps the
    // unregistering paired with the registering.
    if (m_Registered) {
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::UpdateBattleDurTime,
                                                    ENGINE_DELEGATE(this, &SkillItemListItem::UpdateBattleDurTime));
    }
    m_Registered = false;
}

// Rebinds the cell to another weapon. Each pointer is taken from the one before it, so a null
// weapon clears the whole chain instead of leaving parts of the previous weapon behind.
void SkillItemListItem::SetItemData(UICosmicTreasurePart* part, game::SuperWeaponLogic* weapon, int32_t index) {
    HOTFIX_HOOK(game::methods::SkillItemListItem::SetItemData, void, this, index);
    m_CosmicTreasurePart = part;
    m_ItemIndex = index;
    m_SuperWeaponLogic = weapon;
    m_SuperWeaponInfo = weapon != nullptr ? weapon->GetSuperWeaponInfo() : nullptr;
    m_SkillComponent = weapon != nullptr ? weapon->GetSkillCmp() : nullptr;
    m_SkillRuntime = m_SkillComponent != nullptr && m_SuperWeaponInfo != nullptr
                         ? m_SkillComponent->GetSkillByID(m_SuperWeaponInfo->SkillId)
                         : nullptr;
    Refresh();
}

void SkillItemListItem::Refresh() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::Refresh, void, this);
    // Plays the ready effect at binding time if the skill can already be used, without waiting for
    // the next time event.
    if (m_SkillRuntime != nullptr && m_SkillRuntime->CheckIsCool()) PlayCellEffect(m_CanUsePs, false);
    if (m_SuperWeaponInfo == nullptr) return;
    const auto girl = game::CSV::CSVSoundGirlConfig::Get(m_SuperWeaponInfo->SuperWeaponId);
    if (girl) tasks::Forget(LoadSpriteInto(m_SkillIcon, girl->sIcon.value_or("")));
}

void SkillItemListItem::ItemClickHandler() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::ItemClickHandler, void, this);
    // Clicks during a cooldown are dropped here; the flag is kept by the countdown that
    // RefreshState updates.
    if (!m_Countdown.skillInCd) UseSkill();
}

void SkillItemListItem::UseSkill() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::UseSkill, void, this);
    if (m_SuperWeaponLogic == nullptr || m_SuperWeaponInfo == nullptr) return;
    // A refused use clears the cooldown flag, so the next click is not blocked. The refresh that
    // follows shows the new countdown at once instead of waiting for the next time step.
    if (!m_SuperWeaponLogic->UseSkillByID(m_SuperWeaponInfo->SkillId)) m_Countdown.skillInCd = false;
    RefreshSkillInfo();
}

void SkillItemListItem::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(game::methods::SkillItemListItem::UpdateBattleDurTime, void, this, battleDurTime);
    // Hidden cells and cells without a living weapon do no work, though they stay registered for
    // the event.
    if (!gameObject()->activeInHierarchy() || m_SuperWeaponLogic == nullptr || !m_SuperWeaponLogic->IsExist()) return;
    // Limits refreshes to one per 500 units of battle time: after a refresh at 1000, 1499 is
    // skipped and 1500 passes. A stored 0 means no refresh has happened yet, so the first event
    // always gets through.
    if (m_LastRefreshTime != 0 && battleDurTime - m_LastRefreshTime < 500) return;
    m_LastRefreshTime = battleDurTime;
    RefreshSkillInfo();
}

void SkillItemListItem::RefreshSkillInfo() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::RefreshSkillInfo, void, this);
    if (m_SkillRuntime == nullptr) return;
    // The total has to match what the countdown is measuring: the reload time while the skill
    // reloads, its cooldown otherwise. A cooldown of 8000 with 2000 on the countdown is passed on
    // as (8000, 2000).
    RefreshState(m_SkillRuntime->IsRoload ? m_SkillRuntime->ReloadTime() : m_SkillRuntime->CD(),
                 m_SkillRuntime->CountDown);
}

void SkillItemListItem::RefreshState(int32_t totalCd, int32_t curCd) {
    HOTFIX_HOOK(game::methods::SkillItemListItem::RefreshState, void, this, totalCd, curCd);
    // The countdown decides when the state changes and calls back: the first callback switches the
    // widgets through StateChanged, the second plays the effect of a used skill.
    m_Countdown.Refresh(
        totalCd, curCd, m_CdText, m_CdMaskImg, [this](bool isCd) { StateChanged(isCd); },
        [this] { PlayCellEffect(m_UsedPs, false); });
}

// Text and mask are visible only during a cooldown. When it ends, the ready effect is played only
// in manual mode, where the player has to tap; in automatic mode the weapon uses the skill itself.
void SkillItemListItem::StateChanged(bool isCd) {
    HOTFIX_HOOK(game::methods::SkillItemListItem::StateChanged, void, this, isCd);
    SetShown(m_CdText, isCd);
    SetShown(m_CdMaskImg, isCd);
    if (isCd) {
        StopCellEffect(m_UsedPs);
    } else if (m_CosmicTreasurePart != nullptr &&
               m_CosmicTreasurePart->CosmicTreasureState() == ECosmicTreasureState::Manual) {
        PlayCellEffect(m_CanUsePs, false);
    }
}

// Leaves the cell alive but inert: time events stop at the null weapon check and clicks stop in
// UseSkill. The event registration remains until OnDestroy.
void SkillItemListItem::Detach() {
    HOTFIX_HOOK(game::methods::SkillItemListItem::Detach, void, this);
    m_CosmicTreasurePart = nullptr;
    m_SuperWeaponLogic = nullptr;
    m_SuperWeaponInfo = nullptr;
    m_SkillComponent = nullptr;
    m_SkillRuntime = nullptr;
}

// ---- UICosmicTreasurePart

void UICosmicTreasurePart::Init(engine::Transform* node) {
    // The order matters. The weapons are collected first because InitCom hides the node when there
    // are none and InitCosmicTreasureItems sizes the list by them. The state starts as Manual
    // because the latter then toggles it.
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::Init, void, this);
    m_State = ECosmicTreasureState::Manual;
    FillSuperWeapons();
    m_NoActiveSkill = m_SuperWeaponLogics.empty();
    InitCom(node);
    InitCosmicTreasureItems();
    Register();
}

void UICosmicTreasurePart::FillSuperWeapons() {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::FillSuperWeapons, void, this);
    // Cleared before the registry is checked, so without a registry the part has no weapons rather
    // than outdated pointers.
    m_SuperWeaponLogics.clear();
    game::ListRecycle<game::IFighter*> weapons;
    game::FighterLogicColletion* registry = game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
    if (registry == nullptr) return;
    registry->GetSuperWeapon(game::EFactionType::Defense, weapons);
    for (game::IFighter* fighter : weapons.List()) {
        // Fighters that are not super weapon logics are left out. The position in this vector is
        // the index the list view later asks for.
        if (auto* weapon = dynamic_cast<game::SuperWeaponLogic*>(fighter)) m_SuperWeaponLogics.push_back(weapon);
    }
}

void UICosmicTreasurePart::InitCom(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::InitCom, void, this);
    trans_CosmicTreasure = node;
    btn_AutoBtn = ComponentAt<engine::Button>(node, "autoBtn");
    if (btn_AutoBtn) tex_AutoStateTex = btn_AutoBtn->gameObject()->GetComponentInChildren<engine::Text>(true);
    m_ListView = ComponentAt<LoopListView>(node, "listView");
    if (m_ListView) {
        // The list starts empty and only learns here how to get a cell. The callback captures the
        // part by address, so it must not be called once the part is gone.
        m_ListView->InitListView(0,
                                 [this](LoopListView& list, int32_t index) { return OnGetItemByIndex(list, index); });
    }
    if (node != nullptr) node->gameObject()->SetActive(!m_SuperWeaponLogics.empty());
}

void UICosmicTreasurePart::InitCosmicTreasureItems() {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::InitCosmicTreasureItems, void, this);
    if (m_ListView) m_ListView->SetListItemCount(static_cast<int32_t>(m_SuperWeaponLogics.size()), true);
    // Calls the click handler directly to leave Manual: with two weapons the battle starts in Auto
    // and both are told to use their skills; with none it stays Manual.
    AutoBtnClickHandler();
}

void UICosmicTreasurePart::Register() {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::Register, void, this);
    if (btn_AutoBtn)
        btn_AutoBtn->onClick().AddListener(ENGINE_DELEGATE(this, &UICosmicTreasurePart::AutoBtnClickHandler));
    GameEventCenter::Instance().RegisterEvent(GameEventID::SuperWeaponDead,
                                              ENGINE_DELEGATE(this, &UICosmicTreasurePart::OnSuperWeaponDead));
}

void UICosmicTreasurePart::AutoBtnClickHandler() {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::AutoBtnClickHandler, void, this);
    // Without weapons at the start there is nothing to automate, so a click cannot leave Manual.
    if (m_NoActiveSkill) {
        m_State = ECosmicTreasureState::Manual;
    } else {
        m_State = m_State == ECosmicTreasureState::Manual ? ECosmicTreasureState::Auto : ECosmicTreasureState::Manual;
    }
    // The new state must reach the weapons themselves, since they do the automatic firing; the
    // label below only reports it.
    for (game::SuperWeaponLogic* weapon : m_SuperWeaponLogics)
        weapon->SetAutoUseSkill(m_State == ECosmicTreasureState::Auto);
    RefreshPartByState();
}

void UICosmicTreasurePart::RefreshPartByState() {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::RefreshPartByState, void, this);
    if (!tex_AutoStateTex) return;
    // In manual mode the white label offers automatic use; in automatic mode the green one says it
    // is running.
    if (m_State == ECosmicTreasureState::Manual) {
        tex_AutoStateTex->SetText("自动");
        tex_AutoStateTex->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
        tex_AutoStateTex->SetText("自动中");
        tex_AutoStateTex->SetColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    }
}

void UICosmicTreasurePart::OnSuperWeaponDead(uint32_t srl, game::EFactionType faction) {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::OnSuperWeaponDead, void, this, srl);
    if (faction != game::EFactionType::Defense) return;
    // Collects the whole list again instead of removing one entry. A weapon that drops out shifts
    // the index of those behind it, so the vector and the list's item count have to be renewed
    // together.
    FillSuperWeapons();
    if (m_ListView) m_ListView->SetListItemCount(static_cast<int32_t>(m_SuperWeaponLogics.size()), true);
}

engine::GameObject* UICosmicTreasurePart::OnGetItemByIndex(LoopListView& list, int32_t index) {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::OnGetItemByIndex, engine::GameObject*, this, index);
    // Guards the vector access below; a null return means there is no cell for this index.
    if (index < 0 || index >= static_cast<int32_t>(m_SuperWeaponLogics.size())) return nullptr;
    if (list.Templates().empty() || !list.Templates().front()) return nullptr;
    // New cells are requested by the name of the list's first template, so the template needs the
    // skill cell component to be filled at all.
    engine::GameObject* cell = list.NewListViewItem(list.Templates().front()->name());
    auto* item = cell != nullptr ? cell->GetComponent<SkillItemListItem>() : nullptr;
    if (item == nullptr) return cell;
    if (!item->IsInited()) {
        item->Init();
        item->MarkInited();
    }
    // Runs on each request, also for a cell used before, because the same cell object may now
    // stand for a different weapon.
    item->SetItemData(this, m_SuperWeaponLogics[static_cast<size_t>(index)], index);
    return cell;
}

void UICosmicTreasurePart::Dispose() {
    HOTFIX_HOOK(game::methods::UICosmicTreasurePart::Dispose, void, this);
    if (btn_AutoBtn) btn_AutoBtn->onClick().RemoveAllListeners();
    // Without this the event center would keep calling a part that UIRightPanel is about to
    // destroy.
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::SuperWeaponDead,
                                                ENGINE_DELEGATE(this, &UICosmicTreasurePart::OnSuperWeaponDead));
    if (m_ListView) {
        // Shown cells still point to this part and its weapons and keep receiving time events, so
        // they are cut loose here.
        for (const auto& cell : m_ListView->ShownItems()) {
            if (auto* item = cell ? cell->GetComponent<SkillItemListItem>() : nullptr) item->Detach();
        }
    }
}

// ---- UIRightPanel

void UIRightPanel::Init(engine::Transform* transRightPanel, UIBottomPanel* uiBottomPanel) {
    HOTFIX_HOOK(game::methods::UIRightPanel::Init, void, this);
    com_CosmicTreasurePart = std::make_unique<UICosmicTreasurePart>();
    com_CosmicTreasurePart->Init(NodeAt(transRightPanel, "cosmicTreasure"));
    com_UIBottomPanel = uiBottomPanel;
}

void UIRightPanel::Dispose() {
    HOTFIX_HOOK(game::methods::UIRightPanel::Dispose, void, this);
    // Dispose must precede the reset, as it needs the living part to unregister and detach the
    // cells. After the reset the pointer is empty, so a second call does nothing.
    if (com_CosmicTreasurePart) com_CosmicTreasurePart->Dispose();
    com_CosmicTreasurePart.reset();
}

}  // namespace UI
