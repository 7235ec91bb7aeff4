/*
 * Fills the target panel at the top of the battle screen for three modes. The base class runs a
 * fixed sequence (bind widgets, show the first target, listen for events), and the modes override
 * the steps. A target enters through ShowTargetInfo, which stores its ids and calls the mode's
 * RefreshTargetInfo; from then on the change events update the bars against the maxima stored
 * there. The PVE part shows boss monsters, the freedom part the enemy main ship with an extra buff
 * shield bar, and the damage test part a name, a timer and damage per second.
 */
#include "ui/battle/TopHudParts.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleUtils.h"
#include "battle/core/IFighter.h"
#include "battle/core/IFighterVitals.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/AirShipBase.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/pool/ListRecycle.h"
#include "core/ui/GameTools.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/HudFighters.h"
#include "ui/battle/HudPercent.h"
#include "ui/battle/LangText.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;
using TargetMethod = game::methods::UITargetHudPart;
using PveMethod = game::methods::UIPVETopHudPart;
using FreedomMethod = game::methods::UIFreedomTopHudPart;
using DamageTestMethod = game::methods::UIDamageTestTopHudPart;

constexpr int32_t kBossMonsterType = 3;

// Either widget may be missing from a template; its half is then skipped.
void SetBar(const engine::Ref<engine::Image>& fill, const engine::Ref<engine::Text>& info, const HudPercent& percent) {
    if (fill) fill->SetFillAmount(percent.fill);
    if (info) info->SetText(percent.text);
}

// Unlike the path version in NodeLookup.h, this looks on the given transform itself; null gives an
// empty reference, so the result of Child can be passed in unchecked.
template <class T>
engine::Ref<T> ComponentAt(engine::Transform* transform) {
    return transform != nullptr ? engine::Ref<T>(transform->GetComponent<T>()) : engine::Ref<T>();
}

// "{ship name} {level's stage name}".
std::string ShipAndStageName(int32_t shipConfigId) {
    // A missing config row falls back to text id 0, so the name is still put together from
    // whatever the scripts return for 0.
    const auto ship = game::CSV::CSVAirShipConfig::Get(shipConfigId);
    const auto level = game::CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID());
    return Lang(ship ? ship->iName : 0) + " " + Lang(level ? level->iBarrierName : 0);
}

}  // namespace

void UITargetHudPart::Init(engine::Transform* partTrans) {
    HOTFIX_HOOK(TargetMethod::Init, void, this);
    // The order matters: Child needs the part's transform, InitShow writes to widgets that InitCom
    // has bound, and events are registered last so that no handler runs on a half-built part.
    trans_PartTrans = partTrans;
    InitCom();
    InitShow();
    Register();
}

void UITargetHudPart::Dispose() {
    HOTFIX_HOOK(TargetMethod::Dispose, void, this);
    // Takes the handlers out of the event center, which would otherwise keep delegates to this
    // object.
    Unregister();
}

engine::Transform* UITargetHudPart::Child(const char* path) const {
    return trans_PartTrans ? trans_PartTrans->Find(path) : nullptr;
}

// Binds only the name, the one widget all modes use. The bars are bound separately in BindBars,
// because the damage test part has none.
void UITargetHudPart::InitCom() {
    HOTFIX_HOOK(TargetMethod::InitCom, void, this);
    tex_TargetName = ComponentAt<engine::Text>(Child("targetNameTex"));
}

// Must run before the first ShowTargetInfo of a mode with bars. Where it is never called the
// references stay empty and SetBar does nothing.
void UITargetHudPart::BindBars() {
    HOTFIX_HOOK(TargetMethod::BindBars, void, this);
    img_ShieldFilled = ComponentAt<engine::Image>(Child("shieldFill/fillImg"));
    img_HpFilled = ComponentAt<engine::Image>(Child("hpFill/fillImg"));
    tex_SheiedInfo = ComponentAt<engine::Text>(Child("shieldFill/infoTex"));
    tex_HpInfo = ComponentAt<engine::Text>(Child("hpFill/infoTex"));
}

// The ids are stored first because RefreshTargetInfo and the event filters read them. The panel is
// activated last, so it appears with the new target's data, and this also brings it back after a
// defeated target has hidden it.
void UITargetHudPart::ShowTargetInfo(uint32_t targetSrl, int32_t targetConfigId) {
    HOTFIX_HOOK(TargetMethod::ShowTargetInfo, void, this, targetSrl, targetConfigId);
    m_ShowTargetSrl = targetSrl;
    m_ShowTargetConfigId = targetConfigId;
    RefreshTargetInfo();
    if (trans_PartTrans) trans_PartTrans->gameObject()->SetActive(true);
}

// RefreshTargetInfo must have set both maxima before this call. The refresh form drops the
// decimals: 1 of 8 is 0.125 and shows as 12 percent, whereas the change form used by the events
// gives 12.5.
void UITargetHudPart::ShowBars(float hp, float shield) {
    HOTFIX_HOOK(TargetMethod::ShowBars, void, this, hp, shield);
    SetBar(img_HpFilled, tex_HpInfo, RefreshPercent(hp, m_TargetMaxHp));
    SetBar(img_ShieldFilled, tex_SheiedInfo, RefreshPercent(shield, m_TargetMaxShield));
}

void UITargetHudPart::HpChanged(uint32_t srl, int32_t hp) {
    HOTFIX_HOOK(TargetMethod::HpChanged, void, this, srl, hp);
    // The event is raised for other fighters as well, so those not on display are ignored.
    if (srl != m_ShowTargetSrl) return;
    SetBar(img_HpFilled, tex_HpInfo, ChangePercent(static_cast<float>(hp), m_TargetMaxHp));
    // At zero hp the whole panel goes, not just the bar, and it stays hidden until the next
    // ShowTargetInfo.
    if (hp <= 0 && trans_PartTrans) trans_PartTrans->gameObject()->SetActive(false);
}

void UITargetHudPart::ShieldChanged(uint32_t srl, int32_t shield) {
    HOTFIX_HOOK(TargetMethod::ShieldChanged, void, this, srl, shield);
    // Same filter as for hp, but an empty shield leaves the panel visible, since the target is
    // still alive.
    if (srl != m_ShowTargetSrl) return;
    SetBar(img_ShieldFilled, tex_SheiedInfo, ChangePercent(static_cast<float>(shield), m_TargetMaxShield));
}

void UITargetHudPart::ShowEnemyMainShip(int32_t freeBattleId) {
    HOTFIX_HOOK(TargetMethod::ShowEnemyMainShip, void, this, freeBattleId);
    // A dungeon id must be positive. Otherwise the level's id is logged and the panel is left as
    // it is.
    if (freeBattleId <= 0) {
        const auto level = game::CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID());
        game::Log::err(fmt::format("当前关卡FreeBattleId数据不>0，请检查!!!  {0}", level ? level->iBarrierID : 0));
        return;
    }
    const auto dungeon = game::CSV::CSVFreedomBattleDungeon::Get(freeBattleId);
    // A missing row, or a dungeon whose iIsHpBarshow is not 1, means no target display; this is a
    // normal case and is not logged.
    if (!dungeon || dungeon->iIsHpBarshow != 1) return;
    game::FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // A missing registry and a missing main ship both end up as null here and share the error
    // below.
    game::IAirShipFighter* enemy = registry != nullptr ? registry->GetEnemyMainAirShip() : nullptr;
    if (enemy == nullptr) {
        game::Log::err("TopHud: the battle has no enemy main ship to show");
        return;
    }
    ShowTargetInfo(enemy->Srl(), enemy->ConfigID());
}

void UIPVETopHudPart::InitShow() {
    HOTFIX_HOOK(PveMethod::InitShow, void, this);
    // The bars are bound first, because showing a boss below leads through RefreshTargetInfo to
    // ShowBars straight away.
    BindBars();
    game::FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // Leaving here only means no boss at the start; one that appears later still arrives through
    // the BossBron event.
    if (registry == nullptr) return;
    game::ListRecycle<game::IFighter*> monsters;
    registry->GetFightersByTypes(game::EFactionType::Attacker, game::EFighterType::Monster, monsters);
    // The loop does not stop at the first boss. If several are present, each is shown in turn and
    // the last in the list stays on display.
    for (int32_t i = 0; i < monsters.Count(); ++i) {
        game::IFighter* monster = monsters[i];
        const auto row = game::CSV::CSVMonsterConfig_N::Get(monster->ConfigID());
        if (row && row->iMonsterType == kBossMonsterType) ShowTargetInfo(monster->Srl(), monster->ConfigID());
    }
}

void UIPVETopHudPart::RefreshTargetInfo() {
    HOTFIX_HOOK(PveMethod::RefreshTargetInfo, void, this);
    // A dynamic_cast of null gives null, so a fighter that no longer exists and one without vitals
    // take the same branch. The bars and name then keep their previous content.
    const auto* monster = dynamic_cast<const game::IFighterVitals*>(FighterOf(m_ShowTargetSrl));
    if (monster == nullptr) {
        game::Log::err("UIPVETopHudPart: the boss " + std::to_string(m_ShowTargetSrl) + " is not a monster");
        return;
    }
    // The maxima are kept as members because later hp and shield events carry only the current
    // value. They must be set before ShowBars divides by them.
    m_TargetMaxHp = static_cast<float>(monster->MaxHp());
    m_TargetMaxShield = static_cast<float>(monster->MaxShield());
    ShowBars(static_cast<float>(monster->HP()), static_cast<float>(monster->Shield()));
    const auto row = game::CSV::CSVMonsterConfig_N::Get(m_ShowTargetConfigId);
    if (tex_TargetName) tex_TargetName->SetText(Lang(row ? row->iName : 0));
}

// A new boss replaces the current target at once, even if that one is still alive, and its hp
// events are ignored from then on.
void UIPVETopHudPart::BossBron(uint32_t srl, int32_t monsterId) {
    HOTFIX_HOOK(PveMethod::BossBron, void, this, srl, monsterId);
    ShowTargetInfo(srl, monsterId);
}

// HpChanged and ShieldChanged are the base handlers; each mode only chooses which events feed
// them, here the monster ones.
void UIPVETopHudPart::Register() {
    HOTFIX_HOOK(PveMethod::Register, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::BossBron, ENGINE_DELEGATE(this, &UIPVETopHudPart::BossBron));
    events.RegisterEvent(GameEventID::MonsterHpChanged, ENGINE_DELEGATE(this, &UIPVETopHudPart::HpChanged));
    events.RegisterEvent(GameEventID::MonsterShieldChanged, ENGINE_DELEGATE(this, &UIPVETopHudPart::ShieldChanged));
}

// Must mirror Register exactly, with the same event ids and the same handlers. A handler added to
// one belongs in the other too.
void UIPVETopHudPart::Unregister() {
    HOTFIX_HOOK(PveMethod::Unregister, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::BossBron, ENGINE_DELEGATE(this, &UIPVETopHudPart::BossBron));
    events.UnRegisterEvent(GameEventID::MonsterHpChanged, ENGINE_DELEGATE(this, &UIPVETopHudPart::HpChanged));
    events.UnRegisterEvent(GameEventID::MonsterShieldChanged, ENGINE_DELEGATE(this, &UIPVETopHudPart::ShieldChanged));
}

void UIFreedomTopHudPart::InitCom() {
    HOTFIX_HOOK(FreedomMethod::InitCom, void, this);
    // The base version binds the name text, which this override would otherwise leave empty.
    UITargetHudPart::InitCom();
    BindBars();
    trans_buffShield = Child("buffShieldFill");
    img_BuffShieldFilled = ComponentAt<engine::Image>(Child("buffShieldFill/fillImg"));
    tex_BuffSheiedInfo = ComponentAt<engine::Text>(Child("buffShieldFill/infoTex"));
    // Hidden until ShowBuffShield finds an active buff shield, so a target without one shows only
    // the two normal bars.
    if (trans_buffShield) trans_buffShield->gameObject()->SetActive(false);
}

void UIFreedomTopHudPart::InitShow() {
    HOTFIX_HOOK(FreedomMethod::InitShow, void, this);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    // The id in the battle data takes precedence, and the level table is asked only if that id is
    // missing or not positive. With 0 in the battle data and 12 in the level row, 12 is used; if
    // both fail, ShowEnemyMainShip logs the error.
    int32_t freeBattleId = mgr.BattleData() != nullptr ? mgr.BattleData()->FreeBattleId : 0;
    if (freeBattleId <= 0) {
        const auto level = game::CSV::CSVLevelDataConfig::Get(mgr.DungeonID());
        freeBattleId = level ? level->iFreeBattleId : 0;
    }
    ShowEnemyMainShip(freeBattleId);
}

void UIFreedomTopHudPart::RefreshTargetInfo() {
    HOTFIX_HOOK(FreedomMethod::RefreshTargetInfo, void, this);
    game::AirShipBase* ship = ShipOf(m_ShowTargetSrl);
    // A target whose ship is not found is shown with zero values, while the name still appears
    // because it comes from the stored config id.
    m_TargetMaxHp = ship != nullptr ? static_cast<float>(ship->MaxHp()) : 0.0f;
    m_TargetMaxShield = ship != nullptr ? static_cast<float>(ship->MaxShield()) : 0.0f;
    ShowBars(ship != nullptr ? static_cast<float>(ship->HP()) : 0.0f,
             ship != nullptr ? static_cast<float>(ship->Shield()) : 0.0f);
    if (tex_TargetName) tex_TargetName->SetText(ShipAndStageName(m_ShowTargetConfigId));
    // The buff shield is read here too, so one that was already active when the target is first
    // shown does not wait for an event.
    const game::AirShipBase::BuffShieldValue buffShield =
        ship != nullptr ? ship->GetBuffShieldValue() : game::AirShipBase::BuffShieldValue{};
    ShowBuffShield(buffShield.hasShield, buffShield.value, buffShield.maxValue);
}

// The event carries only the ship's number, so the values are read from the ship itself.
void UIFreedomTopHudPart::BuffShieldChanged(uint32_t srl) {
    HOTFIX_HOOK(FreedomMethod::BuffShieldChanged, void, this, srl);
    if (srl != m_ShowTargetSrl) return;
    game::AirShipBase* ship = ShipOf(srl);
    if (ship == nullptr) return;
    const game::AirShipBase::BuffShieldValue buffShield = ship->GetBuffShieldValue();
    // ShowBuffShield stores what it last drew, and an event that changes neither the active flag
    // nor the current value ends here without touching the widgets.
    if (buffShield.hasShield == m_BuffShieldActive && buffShield.value == m_BuffShieldCurrent) return;
    ShowBuffShield(buffShield.hasShield, buffShield.value, buffShield.maxValue);
}

// The one place that writes the buff shield state, so the stored values and the widgets stay in
// step. It uses the one-decimal change form even on a refresh, unlike the other two bars.
void UIFreedomTopHudPart::ShowBuffShield(bool active, int32_t current, int32_t maximum) {
    HOTFIX_HOOK(FreedomMethod::ShowBuffShield, void, this, active, current, maximum);
    m_BuffShieldActive = active;
    m_BuffShieldCurrent = current;
    m_BuffShieldMax = maximum;
    if (trans_buffShield) trans_buffShield->gameObject()->SetActive(active);
    SetBar(img_BuffShieldFilled, tex_BuffSheiedInfo,
           ChangePercent(static_cast<float>(current), static_cast<float>(maximum)));
}

// Listens to the air ship events in place of the monster ones and adds the buff shield, which the
// PVE part does not have.
void UIFreedomTopHudPart::Register() {
    HOTFIX_HOOK(FreedomMethod::Register, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::AirShipHpChanged, ENGINE_DELEGATE(this, &UIFreedomTopHudPart::HpChanged));
    events.RegisterEvent(GameEventID::AirShipShieldChanged, ENGINE_DELEGATE(this, &UIFreedomTopHudPart::ShieldChanged));
    events.RegisterEvent(GameEventID::AirShipBuffShieldChanged,
                         ENGINE_DELEGATE(this, &UIFreedomTopHudPart::BuffShieldChanged));
}

void UIFreedomTopHudPart::Unregister() {
    HOTFIX_HOOK(FreedomMethod::Unregister, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::AirShipHpChanged, ENGINE_DELEGATE(this, &UIFreedomTopHudPart::HpChanged));
    events.UnRegisterEvent(GameEventID::AirShipShieldChanged,
                           ENGINE_DELEGATE(this, &UIFreedomTopHudPart::ShieldChanged));
    events.UnRegisterEvent(GameEventID::AirShipBuffShieldChanged,
                           ENGINE_DELEGATE(this, &UIFreedomTopHudPart::BuffShieldChanged));
}

void UIDamageTestTopHudPart::InitCom() {
    HOTFIX_HOOK(DamageTestMethod::InitCom, void, this);
    UITargetHudPart::InitCom();
    // The timer's widgets are optional as a group: without the node all three references stay
    // empty and OnDungeonTimeChange skips them. When present, the timer is hidden until the first
    // time event.
    if (engine::Transform* timeFill = Child("timeFill")) {
        go_timeFill = timeFill->gameObject();
        img_TimeFilled = ComponentAt<engine::Image>(timeFill->Find("fillImg"));
        tex_TimeInfo = ComponentAt<engine::Text>(timeFill->Find("infoTex"));
        go_timeFill->SetActive(false);
    }
    tex_dpsTex = ComponentAt<engine::Text>(Child("dpsTex"));
    // Clears the template's placeholder, since the first figure arrives only with a time event.
    if (tex_dpsTex) tex_dpsTex->SetText("");
}

void UIDamageTestTopHudPart::InitShow() {
    HOTFIX_HOOK(DamageTestMethod::InitShow, void, this);
    const auto level = game::CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID());
    // Takes the id from the level table alone, without the battle data lookup of the freedom part.
    // A missing level row passes 0, which is logged there.
    ShowEnemyMainShip(level ? level->iFreeBattleId : 0);
}

// Writes only the name: this mode binds no bars and registers for no hp or shield events, so the
// maxima are not needed.
void UIDamageTestTopHudPart::RefreshTargetInfo() {
    HOTFIX_HOOK(DamageTestMethod::RefreshTargetInfo, void, this);
    if (tex_TargetName) tex_TargetName->SetText(ShipAndStageName(m_ShowTargetConfigId));
}

void UIDamageTestTopHudPart::OnDungeonTimeChange(int32_t curTime, int32_t totalTime) {
    HOTFIX_HOOK(DamageTestMethod::OnDungeonTimeChange, void, this, curTime, totalTime);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    // The active state is tested first, so the node is switched on once and not on each time
    // event.
    if (go_timeFill && !go_timeFill->activeSelf()) go_timeFill->SetActive(true);
    // The event gives the time already passed, while the display counts down: 15000 of 60000 ms
    // leaves 45000, and the bar stands at 0.75.
    const int32_t left = totalTime - curTime;
    if (tex_TimeInfo) {
        tex_TimeInfo->SetText(
            game::BattleUtils::MillisecondsToMinutesSeconds(left, engine::Mathf::ToInt32Truncate(mgr.GetTimeScale())));
    }
    if (img_TimeFilled) img_TimeFilled->SetFillAmount(static_cast<float>(left) / static_cast<float>(totalTime));
    auto* statistics = dynamic_cast<game::PlayerFightDataCtrl*>(mgr.GetPlayerFightDataCtrl());
    const game::PlayerFightInfo* player = statistics != nullptr ? statistics->GetPlayer() : nullptr;
    // Without player statistics the text keeps its last value rather than dropping to zero.
    if (tex_dpsTex && player != nullptr) {
        tex_dpsTex->SetText(fmt::format("秒伤：{0}/秒", game::GameTools::GameTools::FormatNumber(player->damageDps)));
    }
}

// The dungeon time is this part's only event; it drives both the countdown and the damage figure,
// so the latter is refreshed at the pace of the clock.
void UIDamageTestTopHudPart::Register() {
    HOTFIX_HOOK(DamageTestMethod::Register, void, this);
    GameEventCenter::Instance().RegisterEvent(GameEventID::DungeonTime,
                                              ENGINE_DELEGATE(this, &UIDamageTestTopHudPart::OnDungeonTimeChange));
}

void UIDamageTestTopHudPart::Unregister() {
    HOTFIX_HOOK(DamageTestMethod::Unregister, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::DungeonTime,
                                                ENGINE_DELEGATE(this, &UIDamageTestTopHudPart::OnDungeonTimeChange));
}

}  // namespace UI
