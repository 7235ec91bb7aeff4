/*
 * Carries out the shared behaviour of ships: each tick Update reads the joystick, regenerates
 * shield and hp, then runs the AI, the buffs and the subclass step, in that order. The AI and
 * push-backs move the ship through SetPosAndDir, which clamps the position and then brings shapes,
 * turrets, shield collider, view and registry into line with it. Hits enter through OnDamage,
 * where a buff may swallow them before shield and hp are touched. Hp and shield live in
 * m_AirShipData, so the getters tolerate its absence while the setters need it. Clear hands pooled
 * parts back and drops the event handlers, but leaves m_AirShipData to be released separately.
 */
#include "battle/units/AirShipBase.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/CannonInitData.h"
#include "battle/core/EFighterAttrChangeCause.h"
#include "battle/core/EFighterAttrType.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/ICarriedCannon.h"
#include "battle/core/PlayerFightInfo.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/ShapeBase.h"
#include "battle/core/ISkillComponent.h"
#include "battle/units/AirShipAIMgr.h"
#include "battle/units/AirShipData.h"
#include "battle/units/ShieldShapes.h"
#include "battle/units/ShipBattleAttrData.h"
#include "battle/units/ShipJoystick.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/weapons/BuffComponent.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVCicConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/Arithmetic.h"
#include "core/util/Exceptions.h"
#include "network/PlayerManager.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::AirShipBase;

// ECtrlFlag LimitMove.
constexpr int32_t kLimitMove = 2;
// A squared length, so it stands for a distance of 1e-5. It decides both whether a move is worth
// passing on and whether the joystick is at rest.
constexpr float kSameSqr = 1e-10f;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

// Takes the pointer by reference so that the caller's field is nulled along with the return to the
// pool. A second call on the same field then does nothing, which lets Clear run on a ship that is
// only partly built.
template <class T>
void Despawn(T*& item) {
    if (item != nullptr) {
        Pools().DespawnClass(item);
        item = nullptr;
    }
}

// Without a bridge the call is dropped, so battle logic runs the same with no view attached.
template <class... Args>
void RunPresenter(EBattleFieldPresenterFunc id, const Args&... args) {
    if (PresenterBridge* bridge = Battle().GetPresenterBridge()) {
        bridge->Run(id, args...);
    }
}

}  // namespace

AirShipBase::AirShipBase() = default;

// A ship deleted instead of pooled (a registry destroyed without its disposal) still
// returns what it took from the pools.
AirShipBase::~AirShipBase() {
    // After Clear the serial is 0, but the data pointer survives it, so either one being set means
    // something is still held. The data goes last because Clear does not release it.
    if (m_Srl != 0 || m_AirShipData != nullptr) {
        AirShipBase::Clear();
        Despawn(m_AirShipData);
    }
}

// Without data HP() is 0, so a ship that has lost its data counts as not existing whatever the
// flag says.
bool AirShipBase::IsExist() const { return m_IsExist && HP() > 0; }

int32_t AirShipBase::AttackBaseValue() const { return m_AirShipData != nullptr ? m_AirShipData->Attack : 0; }

BattleAttrDataBase* AirShipBase::BattleAttrData() const { return m_BattleAttrData; }

engine::Vector2 AirShipBase::GetBarrelPos() const {
    throw NotImplementedException("AirShip不实现GetBulletInitPos接口");
}

void AirShipBase::GetFightersInView(ERelationType, const std::vector<EFighterType>&, ListRecycle<IFighter*>&) {
    throw NotImplementedException("AirShip不实现GetFightersInView接口");
}

// Looks the row up by config id on each call. A missing row reads as "not a supply ship" rather
// than as an error.
bool AirShipBase::IsSupplyShipType() const {
    HOTFIX_HOOK(Method::IsSupplyShipType, bool, const_cast<AirShipBase*>(this));
    CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(m_ConfigID);
    return row && row->iShipType == 1;
}

int64_t AirShipBase::PlayerId() const { return m_AirShipData != nullptr ? m_AirShipData->PlayerId : 0; }

int32_t AirShipBase::PosIndex() const { return m_AirShipData != nullptr ? m_AirShipData->PosIndex : 0; }

// Without data this answers true, unlike the neighbouring getters, which fall back to 0.
bool AirShipBase::nomalAttack() const { return m_AirShipData == nullptr || m_AirShipData->nomalAttack; }

int32_t AirShipBase::HP() const { return m_AirShipData != nullptr ? m_AirShipData->Hp() : 0; }

int32_t AirShipBase::MaxHp() const { return m_AirShipData != nullptr ? m_AirShipData->MaxHp() : 0; }

int32_t AirShipBase::Shield() const { return m_AirShipData != nullptr ? m_AirShipData->Shield() : 0; }

int32_t AirShipBase::MaxShield() const { return m_AirShipData != nullptr ? m_AirShipData->MaxShield() : 0; }

// Requires m_AirShipData to be set; unlike HP() there is no fallback. Callers read HP() again
// afterwards instead of trusting the value they passed in.
void AirShipBase::SetHP(int32_t value) {
    HOTFIX_HOOK(Method::SetHP, void, this, value);
    m_AirShipData->SetHp(value);
}

void AirShipBase::SetShield(int32_t value) {
    HOTFIX_HOOK(Method::SetShield, void, this, value);
    m_AirShipData->SetShield(value);
}

bool AirShipBase::IsDefenseMainShip() const { return m_FactionType == EFactionType::Defense && m_IsMainShip; }

bool AirShipBase::CheckIsCanMove() const {
    HOTFIX_HOOK(Method::CheckIsCanMove, bool, const_cast<AirShipBase*>(this));
    // A ship without a buff component has nothing to limit it, so it may move.
    return m_BuffComp == nullptr || !m_BuffComp->HasCtrlFlag(kLimitMove);
}

AirShipBase::BuffShieldValue AirShipBase::GetBuffShieldValue() const {
    HOTFIX_HOOK(Method::GetBuffShieldValue, BuffShieldValue, const_cast<AirShipBase*>(this));
    Buff::BuffShield* shield = m_BuffComp != nullptr ? m_BuffComp->GetBuffShield() : nullptr;
    if (shield == nullptr) {
        // The empty value has hasShield false and both numbers 0, so callers can tell "no buff
        // shield" from a shield worn down to 0.
        return {};
    }
    return {true, shield->ShieldValue(), shield->ShieldMaxValue()};
}

void AirShipBase::SetTactics(EShipTactics tactics) {
    HOTFIX_HOOK(Method::SetTactics, void, this, tactics);
    m_Tactics = tactics;
    if (tactics == EShipTactics::Free) {
        m_TacticsFollowShipSrl = 0;
    }
}

void AirShipBase::SetSrl(uint32_t srl) {
    HOTFIX_HOOK(Method::SetSrl, void, this, srl);
    m_Srl = srl;
}

void AirShipBase::SetPos(engine::Vector2 pos) {
    HOTFIX_HOOK(Method::SetPos, void, this, pos);
    // Each axis is clamped by itself, so a ship pushed diagonally into an edge slides along it.
    // With x limited to 0..10, a request for (12, 4) ends at (10, 4).
    const engine::Rect& range = m_PlaneActivityRange;
    if (pos.x < range.xMin()) {
        pos.x = range.xMin();
    } else if (pos.x > range.xMax()) {
        pos.x = range.xMax();
    }
    if (pos.y < range.yMin()) {
        pos.y = range.yMin();
    } else if (pos.y > range.yMax()) {
        pos.y = range.yMax();
    }
    m_Pos = pos;
}

engine::Vector2 AirShipBase::ShapeCentre() const {
    // The shield circle is recognised by pointer identity: InitShapes makes both pointers equal,
    // and they differ only while another shape stands in for the body.
    const bool shieldUp = m_Shape != nullptr && m_Shape != m_InitShape;
    return shieldUp ? m_Pos + BuffEffectOffset() : m_Pos;
}

void AirShipBase::SetPosAndDir(engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::SetPosAndDir, void, this, pos, dir);
    // Compared after the clamp, so a ship held at the edge of its range stays at rest.
    const engine::Vector2 before = m_Pos;
    SetPos(pos);
    if ((m_Pos - before).sqrMagnitude() < kSameSqr && (dir - m_Dir).sqrMagnitude() < kSameSqr) {
        // Puts the old position back so that a tiny drift is not kept in m_Pos while the shapes,
        // turrets and view stay where they were. The new facing is dropped too, as m_Dir has not
        // been written yet.
        m_Pos = before;
        return;
    }
    m_Dir = dir;
    // The hit shape follows ShapeCentre, which may be shifted by the effect offset, while the
    // collision circle below stays on the ship's own position.
    if (m_Shape != nullptr) {
        m_Shape->SetDir(m_Dir);
        m_Shape->SetPos(ShapeCentre());
    }
    if (m_ColliderShape != nullptr) {
        m_ColliderShape->SetDir(m_Dir);
        m_ColliderShape->SetPos(m_Pos);
    }
    // Turrets are handed the clamped position, so they cannot drift away from a hull held at the
    // edge of its range.
    for (ICarriedCannon* cannon : m_CannonLogicDic.Values()) {
        cannon->OnAirShipPosOrDirChanged(m_Pos, m_Dir);
    }
    m_ShieldCollider.MoveTo(m_Pos + BuffEffectOffset());
    // Runs once shapes, turrets and shield collider are in place, so an override that reads them
    // sees the new state. The view and the registry are told after it.
    OnPosAndDirChanged(pos, dir);
    RunPresenter(EBattleFieldPresenterFunc::AirShipSyncDir, m_Srl, m_Dir);
    RunPresenter(EBattleFieldPresenterFunc::AirShipSyncPos, m_Srl, m_Pos);
    if (FighterLogicColletion* registry = Battle().GetFighterLogicCollection()) {
        registry->OnFighterMoveOrRotate(this);
    }
}

void AirShipBase::MoveByBackAffact(engine::Vector2 pos) {
    HOTFIX_HOOK(Method::MoveByBackAffact, void, this, pos);
    SetPosAndDir(pos, m_Dir);
}

void AirShipBase::StartAI() {
    HOTFIX_HOOK(Method::StartAI, void, this);
    if (m_AIMgr != nullptr) {
        m_AIMgr->SetRunningState(true);
    }
}

void AirShipBase::SetJoystickAIStateIsOn(bool isOn) {
    HOTFIX_HOOK(Method::SetJoystickAIStateIsOn, void, this, isOn);
    m_JoystickAIStateIsOn = isOn;
}

void AirShipBase::InitShapes(int32_t shapeType, const std::vector<float>& shapeParam,
                             const std::vector<float>& colliderParam) {
    HOTFIX_HOOK(Method::InitShapes, void, this, shapeType, shapeParam, colliderParam);
    // The shapes are built at m_Pos and m_Dir, so both must be set before this call. The body
    // shape is then held by two pointers to one object, which ShapeCentre and Clear depend on.
    m_Shape = ShapeBase::Create(static_cast<EShapeType>(shapeType), m_Pos, m_Dir, shapeParam, true);
    m_InitShape = m_Shape;
    m_ColliderShape = ShapeBase::Create(EShapeType::Circle, m_Pos, m_Dir, colliderParam, false);
}

void AirShipBase::SpawnCannon(const CannonInitData& cannonInitData) {
    HOTFIX_HOOK(Method::SpawnCannon, void, this, &cannonInitData);
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    if (registry == nullptr) {
        return;
    }
    // The registry gets the address of this local copy, so the fields of the caller's const struct
    // are not the ones handed out for writing.
    CannonInitData initData = cannonInitData;
    auto* cannon =
        dynamic_cast<ICarriedCannon*>(registry->SpawnCannon(&initData, m_AirShipData, m_FactionType, m_Pos, m_Dir));
    // The serial used as key belongs to the IFighter side, hence the second cast. A dynamic_cast
    // of null gives null, so the one check below covers both a failed spawn and a turret of the
    // wrong type.
    auto* fighter = dynamic_cast<IFighter*>(cannon);
    if (fighter == nullptr) {
        return;
    }
    // The list is extended only after the dictionary accepts the serial. A duplicate is logged and
    // left out of both, which keeps the two collections holding the same turrets.
    if (!m_CannonLogicDic.TryAdd(fighter->Srl(), cannon)) {
        Log::err("重复生成炮台");
        return;
    }
    m_CannonLogicList.push_back(cannon);
}

ICarriedCannon* AirShipBase::GetCannonByID(int32_t cannonID) const {
    HOTFIX_HOOK(Method::GetCannonByID, ICarriedCannon*, const_cast<AirShipBase*>(this), cannonID);
    // Turrets are searched in spawn order, so when two share a config id the one spawned first is
    // returned.
    for (ICarriedCannon* cannon : m_CannonLogicList) {
        if (cannon->ConfigID() == cannonID) {
            return cannon;
        }
    }
    return nullptr;
}

void AirShipBase::GetCannonSkillsByCannonID(int32_t cannonID, const std::vector<int32_t>& skillIDs,
                                            ListRecycle<ISkillRuntime*>& result) const {
    HOTFIX_HOOK(Method::GetCannonSkillsByCannonID, void, const_cast<AirShipBase*>(this), cannonID, skillIDs, &result);
    for (ICarriedCannon* cannon : m_CannonLogicList) {
        // A cannonID of 0 or below switches the filter off and asks all turrets. Matches are added
        // to result without clearing it: two turrets that both have skill 7 add two entries for
        // skillIDs {7}.
        if (cannonID > 0 && cannon->ConfigID() != cannonID) {
            continue;
        }
        ISkillComponent* skills = cannon->GetSkillCmp();
        if (skills == nullptr) {
            continue;
        }
        for (int32_t skillID : skillIDs) {
            if (ISkillRuntime* skill = skills->GetSkillByID(skillID)) {
                result.Add(skill);
            }
        }
    }
}

void AirShipBase::OnDamage(DamageInfo damageInfo) {
    HOTFIX_HOOK(Method::OnDamage, void, this, damageInfo);
    const int32_t shieldDamage = damageInfo.ShieldDamage;
    const int32_t hpDamage = damageInfo.HpDamage;
    // The buff component sees both parts of the hit as one sum. When it returns true the hit ends
    // here: shield and hp stay as they are, and no damage is credited to the player's record.
    if (m_BuffComp != nullptr && m_BuffComp->OnDamage(WrapAdd(hpDamage, shieldDamage))) {
        GameEventCenter::Instance().Post(GameEventID::AirShipBuffShieldChanged, m_Srl);
        return;
    }
    // This has to come before the subtraction, because the record depends on what was left before
    // the hit. With shield 10 and hp 30, a hit of 40 shield and 50 hp damage records 40 and then
    // 30.
    if (auto* playerInfo = dynamic_cast<PlayerFightInfo*>(Battle().GetPlayerFightInfo(PlayerId()))) {
        // A shield takes the whole shield part, even past what is left of it (a shield
        // absorbs the whole hit); the hp part counts no more than the hp there is.
        if (Shield() >= 1) {
            playerInfo->AddAirShipHurt(m_Srl, shieldDamage);
        }
        if (HP() >= 1) {
            playerInfo->AddAirShipHurt(m_Srl, std::min(HP(), hpDamage));
        }
    }
    // The two parts are applied separately, so shield damage beyond what the shield holds does not
    // spill over into hp.
    SetHP(WrapSub(HP(), hpDamage));
    SetShield(WrapSub(Shield(), shieldDamage));
    if (HP() > 0) {
        return;
    }
    // Only a defending ship that belongs to the player on this client announces its death; the
    // turrets below are told about it for any ship.
    if (m_FactionType == EFactionType::Defense && PlayerId() == Player::PlayerManager::Instance().GetPlayerID()) {
        OnLocalShipDead();
    }
    // Loops over a copy, since a turret reacting to the death may lead to changes in
    // m_CannonLogicList, which would invalidate the iterators of a direct loop.
    for (ICarriedCannon* cannon : std::vector<ICarriedCannon*>(m_CannonLogicList)) {
        cannon->OnAirShipDead();
    }
}

void AirShipBase::OnLocalShipDead() {
    // Outside PVE the loss of any such ship is posted as an event. In PVE only a mother ship
    // counts, and it is reported to Lua with the server serial; without a config row nothing is
    // sent.
    if (Battle().BattleType() != EBattleType::PVE) {
        GameEventCenter::Instance().Post(GameEventID::AirShipDeadCic, m_Srl);
        return;
    }
    if (m_ShipType != EAirShipType::MotherShip) {
        return;
    }
    if (CSV::CSVCicConfig::Ptr row = CSV::CSVCicConfig::GetConfigIdByType3()) {
        LuaScriptManager::Instance().SendCicConfigId2Lua(row->iID, m_ServerSrl);
    }
}

// Must be called after SetHP: the new value is read from HP() here, so only the old one is passed
// in.
void AirShipBase::ReportHpChange(int32_t before) {
    RunPresenter(EBattleFieldPresenterFunc::FighterAttrChange, m_FactionType, m_Srl, before, HP(), EFighterAttrType::Hp,
                 EFighterAttrChangeCause::Buff);
}

void AirShipBase::AddHpByPct(float pct) {
    HOTFIX_HOOK(Method::AddHpByPct, void, this, pct);
    const int32_t before = HP();
    // pct is in whole percent and the share is rounded down: with MaxHp 1050 and pct 5 the share
    // is 52.5, so 52 is added. Flooring also means that a negative pct takes the larger loss, 53
    // for -5.
    SetHP(WrapAdd(before, engine::Mathf::FloorToInt((static_cast<float>(MaxHp()) * pct) * 0.01f)));
    ReportHpChange(before);
}

void AirShipBase::AddHpByValue(float value) {
    HOTFIX_HOOK(Method::AddHpByValue, void, this, value);
    const int32_t before = HP();
    // The cap is applied before rounding down. At hp 100 of 200 a heal of 7.9 gives 107; at hp 195
    // a heal of 10 stops at 200.
    SetHP(engine::Mathf::FloorToInt(std::min(static_cast<float>(before) + value, static_cast<float>(MaxHp()))));
    ReportHpChange(before);
}

void AirShipBase::ReduceMoveSpeedByPct(int32_t pct) {
    HOTFIX_HOOK(Method::ReduceMoveSpeedByPct, void, this, pct);
    // The cast gives null both for a ship without an AI manager and for one with another kind of
    // manager, so one check covers both.
    if (auto* ai = dynamic_cast<AirShipAIMgr*>(m_AIMgr)) {
        ai->ReduceMoveSpeedByPct(pct);
    }
}

// Only a mother ship's AI takes slows; a sub-ship's machine has no such operation.
void AirShipBase::RecoverMoveSpeed() {
    HOTFIX_HOOK(Method::RecoverMoveSpeed, void, this);
    if (auto* ai = dynamic_cast<AirShipAIMgr*>(m_AIMgr)) {
        ai->RecoverMoveSpeed();
    }
}

void AirShipBase::OnAirShipMaxHpChanged(uint32_t srl, int32_t maxHp) {
    HOTFIX_HOOK(Method::OnAirShipMaxHpChanged, void, this, srl, maxHp);
    // The event reaches each registered ship, so the serial picks out the one concerned. A lower
    // maximum cuts hp down, but a higher one does not heal: hp 900 falls to 800 under a maximum of
    // 800 and stays there when it rises to 1000.
    if (srl == m_Srl) {
        SetHP(std::min(HP(), MaxHp()));
    }
}

void AirShipBase::OnAirShipMaxShieldChanged(uint32_t srl, int32_t maxShield) {
    HOTFIX_HOOK(Method::OnAirShipMaxShieldChanged, void, this, srl, maxShield);
    if (srl == m_Srl) {
        SetShield(std::min(Shield(), MaxShield()));
    }
}

void AirShipBase::RegisterEvent() {
    HOTFIX_HOOK(Method::RegisterEvent, void, this);
    GameEventCenter::Instance().RegisterEvent(GameEventID::AirShipMaxHpChanged,
                                              ENGINE_DELEGATE(this, &AirShipBase::OnAirShipMaxHpChanged));
    GameEventCenter::Instance().RegisterEvent(GameEventID::AirShipMaxShieldChanged,
                                              ENGINE_DELEGATE(this, &AirShipBase::OnAirShipMaxShieldChanged));
}

// Mirrors RegisterEvent: the same events with the same object and method pairs. A handler added
// there has to be removed here too, or the event centre would go on calling a ship that is back in
// the pool.
void AirShipBase::UnRegisterEvent() {
    HOTFIX_HOOK(Method::UnRegisterEvent, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::AirShipMaxHpChanged,
                                                ENGINE_DELEGATE(this, &AirShipBase::OnAirShipMaxHpChanged));
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::AirShipMaxShieldChanged,
                                                ENGINE_DELEGATE(this, &AirShipBase::OnAirShipMaxShieldChanged));
}

void AirShipBase::InitBattleAttrData(const game::AirShipData& data) {
    HOTFIX_HOOK(Method::InitBattleAttrData, void, this, const_cast<game::AirShipData*>(&data));
    // Returns an earlier record first, so repeated initialisation does not lose a pooled object.
    Despawn(m_BattleAttrData);
    m_BattleAttrData = Pools().SpawnClass<ShipBattleAttrData>();
    m_BattleAttrData->Init(data);
}

engine::Vector2 AirShipBase::BuffEffectOffset() const {
    return m_AirShipData != nullptr ? m_AirShipData->EffectOffsetXY : engine::Vector2::zero();
}

void AirShipBase::AddShieldShape() {
    HOTFIX_HOOK(Method::AddShieldShape, void, this);
    float radius = 0.0f;
    CSV::CSVAirShipConfig::Ptr shipRow = CSV::CSVAirShipConfig::Get(m_ConfigID);
    CSV::CSVAssetConfig::Ptr assetRow = shipRow ? CSV::CSVAssetConfig::Get(shipRow->iShipMode) : nullptr;
    if (assetRow) {
        // The radius follows the asset's effect scale, so a scale of 2 gives 13. If either row is
        // missing the error is logged and the circle is still put up, with radius 0.
        radius = assetRow->fBuffEffectScale * 6.5f;
    } else {
        Log::err(fmt::format("CSVAssetConfig has no row {0} for the shield of ship {1}",
                             shipRow ? shipRow->iShipMode : 0, m_ConfigID));
    }
    PutShieldCircle(m_Shape, m_InitShape, m_ShieldCollider, m_Srl, radius, m_Pos + BuffEffectOffset(), m_Dir);
}

void AirShipBase::RemoveShieldShape() {
    HOTFIX_HOOK(Method::RemoveShieldShape, void, this);
    // The body shape goes back to the bare ship position; the effect offset applies only to the
    // shield circle.
    RestoreBodyShape(m_Shape, m_InitShape, m_ShieldCollider, m_Pos, m_Dir);
}

void AirShipBase::RegenerateShield(int32_t deltaTime) {
    // A shield that has reached 0 does not grow back by itself, and its timer stands still until
    // something else restores at least 1 point.
    if (Shield() < 1) {
        return;
    }
    m_CurShieldIncreaseTime += deltaTime;
    if (m_CurShieldIncreaseTime < HP_INCREASE_INTERVAL) {
        return;
    }
    // Subtracting the interval keeps the remainder for the next round: 4990 + 33 = 5023 leaves 23.
    // A single call grants at most one portion, however long the step was.
    m_CurShieldIncreaseTime -= HP_INCREASE_INTERVAL;
    // The rate is in ten-thousandths of the maximum. With MaxShield 1500 and a rate of 150 the
    // share is 22.5, rounded down to 22; the flat ShieldRecover is added on top and the sum is
    // capped.
    const int32_t share =
        engine::Mathf::FloorToInt(static_cast<float>(WrapMul(MaxShield(), m_AirShipData->ShieldRecoverPPT)) * 1e-4f);
    SetShield(std::min(WrapAdd(WrapAdd(Shield(), m_AirShipData->ShieldRecover), share), MaxShield()));
}

void AirShipBase::RegenerateHp(int32_t deltaTime) {
    m_CurHpIncreaseTime += deltaTime;
    if (m_CurHpIncreaseTime < HP_INCREASE_INTERVAL) {
        return;
    }
    m_CurHpIncreaseTime -= HP_INCREASE_INTERVAL;
    // Same scale as for the shield. With MaxHp 3000 and a rate of 25 the share is 7; with
    // HpRecover 20 a ship at 2990 would reach 3017 and is held at 3000.
    const int32_t share =
        engine::Mathf::FloorToInt(static_cast<float>(WrapMul(MaxHp(), m_AirShipData->HpRecoverPPT)) * 1e-4f);
    SetHP(std::min(WrapAdd(WrapAdd(HP(), m_AirShipData->HpRecover), share), MaxHp()));
}

void AirShipBase::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    if (deltaTime <= 0) {
        return;
    }
    // The stick is read before the AI runs, because the AI states use its flag and delta within
    // the same tick. Other ships have the flag forced off here, so a value set through
    // SetJoystickAIStateIsOn lasts only until the next step.
    if (IsDefenseMainShip()) {
        m_JoystickDelta = ShipJoystick::Delta();
        m_JoystickAIStateIsOn = m_JoystickDelta.sqrMagnitude() >= kSameSqr;
    } else {
        m_JoystickAIStateIsOn = false;
    }
    RegenerateShield(deltaTime);
    RegenerateHp(deltaTime);
    if (m_AIMgr != nullptr) {
        m_AIMgr->Update(deltaTime);
    }
    if (m_BuffComp != nullptr) {
        m_BuffComp->Update(deltaTime);
    }
    OnUpdate(deltaTime);
}

void AirShipBase::OnUpdate(int32_t deltaTime) { HOTFIX_HOOK(Method::OnUpdate, void, this, deltaTime); }

void AirShipBase::OnPosAndDirChanged(engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::OnPosAndDirChanged, void, this, pos, dir);
}

void AirShipBase::SnapSave() {
    HOTFIX_HOOK(Method::SnapSave, void, this);
    m_ShieldCollider.SnapSave();
}

void AirShipBase::SnapLoad() {
    HOTFIX_HOOK(Method::SnapLoad, void, this);
    m_ShieldCollider.SnapLoad();
}

void AirShipBase::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Srl = 0;
    m_SkinModeID = 0;
    m_SkinConfigID = 0;
    m_CurHpIncreaseTime = 0;
    m_CurShieldIncreaseTime = 0;
    // The turrets are only forgotten, not returned to a pool, because the ship does not own them.
    m_CannonLogicList.clear();
    m_CannonLogicDic.Clear();
    // Without a shield circle both pointers name one object, and despawning each would return it
    // twice. So m_Shape is returned only when it differs, then nulled, and the body shape goes
    // back once through m_InitShape.
    if (m_Shape != m_InitShape) {
        Despawn(m_Shape);
    }
    m_Shape = nullptr;
    Despawn(m_InitShape);
    Despawn(m_ColliderShape);
    Despawn(m_AIMgr);
    Despawn(m_BuffComp);
    Despawn(m_BattleAttrData);
    UnRegisterEvent();
    m_IsExist = false;
    m_ShieldCollider.Clear();
    m_TacticsFollowShipSrl = 0;
    m_AttackPriorityTargetSrl = 0;
    m_HealTargetPrioritySrl = 0;
    m_Tactics = EShipTactics::Free;
}

}  // namespace game
