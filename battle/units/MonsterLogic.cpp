/*
 * Carries a monster from spawn to its return to the pool. Init loads the design rows, derives the
 * attributes from them and then builds shape, skills, buffs and state machine, each step using
 * what the earlier ones set. While the monster lives, Update drives those components, and SetPos
 * and SetDir keep the hit shape, the registry and the view in step with its position and facing.
 * Hits arrive through OnDamage, which reports changes and death as events. Clear undoes Init so
 * that the pooled object can be built again.
 */
#include "battle/units/MonsterLogic.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/EFighterAttrChangeCause.h"
#include "battle/core/EFighterAttrType.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/RelationManager.h"
#include "battle/core/ShapeBase.h"
#include "battle/units/MonsterAIFsm.h"
#include "battle/units/MonsterListEntry.h"
#include "battle/units/MonsterMethodNumbers.h"
#include "battle/units/MonsterMovements.h"
#include "battle/units/ShieldShapes.h"
#include "config/tables/CSVAssetConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/Arithmetic.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::MonsterLogic;

// The square of 1e-5, compared with a squared distance so that no root is needed.
constexpr float kSameSqr = 1e-10f;

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

// Takes the pointer by reference and nulls it, so a second call for the same member does nothing
// and a shape is not returned to the pool twice.
void DespawnShape(ShapeBase*& shape) {
    if (shape != nullptr) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(shape);
        shape = nullptr;
    }
}

// Without a presenter bridge the message is dropped, and the battle logic carries on without a
// view.
template <class... Args>
void RunPresenter(EBattleFieldPresenterFunc id, const Args&... args) {
    if (PresenterBridge* bridge = Battle().GetPresenterBridge()) {
        bridge->Run(id, args...);
    }
}

int32_t Floor(float value) { return engine::Mathf::FloorToInt(value); }

template <class Row>
bool RowExists(const Row& row, const char* table, int32_t id) {
    if (row) {
        return true;
    }
    Log::err(fmt::format("{0} has no row {1}: no monster is spawned", table, id));
    return false;
}

}  // namespace

// A non-zero serial means Clear has not run since Init. Clear zeroes it, so a monster already
// cleared by its pool is not cleared again here.
MonsterLogic::~MonsterLogic() {
    if (m_Srl != 0) {
        MonsterLogic::Clear();
    }
}

bool MonsterLogic::HasDesignRows(int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID) {
    HOTFIX_HOOK(Method::HasDesignRows, bool, monsterAttrScaleID, monFormID, roundID);
    CSV::CSVMonsterAttrScaleConfig::Ptr scaleRow = CSV::CSVMonsterAttrScaleConfig::Get(monsterAttrScaleID);
    // The order matters: the second test reads iMonsterId from the scale row, and the short
    // circuit keeps it from running when that row is missing.
    if (!RowExists(scaleRow, "CSVMonsterAttrScaleConfig", monsterAttrScaleID) ||
        !RowExists(CSV::CSVMonsterConfig_N::Get(scaleRow->iMonsterId), "CSVMonsterConfig_N", scaleRow->iMonsterId)) {
        return false;
    }
    return RowExists(CSV::CSVSpawnMonsterFormConfig::Get(monFormID), "CSVSpawnMonsterFormConfig", monFormID) &&
           RowExists(CSV::CSVRoundConfig::Get(roundID), "CSVRoundConfig", roundID);
}

// The rows are dereferenced without a check, so HasDesignRows must have answered true for the same
// ids. The scale row has to load before the monster row, because it holds the monster's id.
void MonsterLogic::Init(uint32_t srl, int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID,
                        engine::Vector2 bornPos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::Init, void, this, srl, monsterAttrScaleID, monFormID, roundID, bornPos, dir);
    m_SpawnMonsterFormConfig = CSV::CSVSpawnMonsterFormConfig::Get(monFormID);
    m_RoundConfig = CSV::CSVRoundConfig::Get(roundID);
    m_OriginalVector = dir;
    m_MonsterAttrScaleConfig = CSV::CSVMonsterAttrScaleConfig::Get(monsterAttrScaleID);
    m_ConfigID = m_MonsterAttrScaleConfig->iMonsterId;
    m_Config = CSV::CSVMonsterConfig_N::Get(m_ConfigID);
    InitAttrs();
    m_BattleAttrData = TakePooled<MonsterBattleAttrData>();
    m_BattleAttrData->Init(*m_Config, *m_MonsterAttrScaleConfig);
    // Set before SetPos and SetDir below, which send the serial to the view with each change.
    m_Srl = srl;
    m_MonsterType = static_cast<EMonsterType>(m_Config->iMonsterType);
    const std::vector<float> shapeParam = m_Config->fListShapeParam.value_or(std::vector<float>{});
    m_Shape = ShapeBase::Create(static_cast<EShapeType>(m_Config->iShape), bornPos, dir, shapeParam, true);
    // Keeps hold of the row's own shape, since m_Shape may later point to the shield circle
    // instead.
    m_InitShape = m_Shape;
    SetPos(bornPos);
    SetDir(dir);
    m_SkillCmp = TakePooled<SkillComponent>();
    // A row without a skill list passes null, not an empty list.
    m_SkillCmp->Init(this, m_Config->iListMonsterSikillId ? &*m_Config->iListMonsterSikillId : nullptr);
    m_SkillCmp->InitAfterCardModify();
    m_BuffCmp = TakePooled<BuffComponent>();
    m_BuffCmp->Init(this);
    AddTypeBuff();
    InitFsm();
}

// Multiplies the monster row's base values by the scale row's factors and, for hp, shield, speed,
// attack and resistance, by the round's as well. Integer results are rounded down once, after all
// factors: a shield of 25 with scales 0.5 and 1.5 is 18.75 and becomes 18.
void MonsterLogic::InitAttrs() {
    HOTFIX_HOOK(Method::InitAttrs, void, this);
    const CSV::CSVMonsterConfig_N& monster = *m_Config;
    const CSV::CSVMonsterAttrScaleConfig& scale = *m_MonsterAttrScaleConfig;
    const CSV::CSVRoundConfig& round = *m_RoundConfig;
    m_HpScale = round.fHpScale * scale.fHpScale;
    m_HP = m_MaxHp = Floor(m_HpScale * static_cast<float>(monster.iHp));
    m_Shield = Floor((scale.fShieldScale * static_cast<float>(monster.iShield)) * round.fShieldScale);
    // Self-destruct monsters may not carry a shield. Zeroing it before m_MaxShield is copied makes
    // both values 0.
    if (m_Shield > 0 && m_SpawnMonsterFormConfig->iIsBoom == 1) {
        Log::err(fmt::format("自爆怪的护盾必须为0 id={0} 已强制将护盾置为0", monster.iId));
        m_Shield = 0;
    }
    m_MaxShield = m_Shield;
    // m_InitMoveSpeed keeps the spawn speed, from which slows are computed and to which recovery
    // returns.
    m_InitMoveSpeed = m_MoveSpeed = (monster.fSpeed * scale.fSpeedScale) * round.fSpeedScale;
    m_AttackBaseValue = Floor((scale.fAttackScale * static_cast<float>(monster.iAttack)) * round.fAttackScale);
    m_SP = Floor(scale.fSpScale * static_cast<float>(monster.iSP));
    m_Coin = Floor(scale.fCoinScale * static_cast<float>(monster.iCoin));
    // The scale row decides how many kinds are stored; shorter round or monster lists are logged
    // and count as 0 for the missing kinds.
    const int32_t kinds = ListCount(scale.fListResistScale);
    CheckListLength(round.fListResistScale, kinds, "CSVRoundConfig", round.iRoundID, "fListResistScale");
    CheckListLength(monster.iListResist, kinds, "CSVMonsterConfig_N", monster.iId, "iListResist");
    // Keys start at 1 while list entries start at 0, so entry 0 is stored under kind 1. Keep the k
    // - 1 when changing the loop.
    for (int32_t k = 1; k <= kinds; ++k) {
        m_DamageResist[static_cast<ESkillDamageType>(k)] =
            Floor((ListEntry(scale.fListResistScale, k - 1) * ListEntry(round.fListResistScale, k - 1)) *
                  static_cast<float>(ListEntry(monster.iListResist, k - 1)));
    }
}

// Needs m_BuffCmp to be initialised. PuTong and None get no fixed buff.
void MonsterLogic::AddTypeBuff() {
    HOTFIX_HOOK(Method::AddTypeBuff, void, this);
    if (m_MonsterType == EMonsterType::PiaoLiu) {
        m_BuffCmp->AddBuff(kDriftingBuffID, nullptr);
    } else if (m_MonsterType == EMonsterType::JingYing || m_MonsterType == EMonsterType::ShouLing) {
        m_BuffCmp->AddBuff(kEliteBuffID, nullptr);
    }
}

void MonsterLogic::InitFsm() {
    HOTFIX_HOOK(Method::InitFsm, void, this);
    // Only the value 1 selects the first machine; any other value selects the second.
    if (m_SpawnMonsterFormConfig->iMonTowardBool == 1) {
        m_AIFsm = TakePooled<MonsterTowardType1Fsm>();
    } else {
        m_AIFsm = TakePooled<MonsterTowardType2Fsm>();
    }
    m_AIFsm->Init(this);
    // Runs last in Init because entering a state takes the monster and its view range. The same
    // kInit starts both machines, so the second one must know its first state by that value too.
    m_AIFsm->ChangeState(MonsterTowardType1Fsm::kInit);
}

// Clear drops the round row, so a cleared monster answers 0 here instead of dereferencing null.
int32_t MonsterLogic::BronRoundId() const {
    HOTFIX_HOOK(Method::BronRoundId, int32_t, const_cast<MonsterLogic*>(this));
    return m_RoundConfig ? m_RoundConfig->iRoundID : 0;
}

float MonsterLogic::ViewRange() const {
    HOTFIX_HOOK(Method::ViewRange, float, const_cast<MonsterLogic*>(this));
    return m_Config ? m_Config->fViewRange : 0.0f;
}

// Shield and hp parts come already split, and nothing spills from one to the other here. With hp
// 5, an hp part of 8 posts the hp change with -3 and then the death.
void MonsterLogic::OnDamage(DamageInfo damageInfo) {
    HOTFIX_HOOK(Method::OnDamage, void, this, damageInfo);
    const int32_t shieldDamage = damageInfo.ShieldDamage;
    const int32_t hpDamage = damageInfo.HpDamage;
    // The buffs see the summed hit first, 42 for a shield part of 30 and an hp part of 12. If they
    // answer true, the hit ends with shield and hp untouched.
    if (m_BuffCmp && m_BuffCmp->OnDamage(WrapAdd(shieldDamage, hpDamage))) {
        return;
    }
    // A monster already at 0 hp takes no further hits, which also keeps later hits from posting
    // its death again.
    if (m_HP < 1) {
        return;
    }
    GameEventCenter& events = GameEventCenter::Instance();
    if (shieldDamage > 0) {
        m_Shield = WrapSub(m_Shield, shieldDamage);
        events.Post(GameEventID::MonsterShieldChanged, m_Srl, m_Shield);
    }
    if (hpDamage > 0) {
        m_HP = WrapSub(m_HP, hpDamage);
        events.Post(GameEventID::MonsterHpChanged, m_Srl, m_HP);
    }
    if (m_HP <= 0) {
        events.Post(GameEventID::MonsterDead, m_Srl);
    }
}

// The relation is resolved from the monster's own side into a faction before the search around its
// position. Without a registry the result list is left as it came.
void MonsterLogic::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                     ListRecycle<IFighter*>& resultList) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this, relationType, fighterTypes, &resultList);
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    if (registry == nullptr) {
        return;
    }
    const EFactionType faction = RelationManager::CalFaction(FactionType(), relationType);
    registry->GetFightersInRangeByType(m_Pos, ViewRange(), faction, fighterTypes, resultList, true);
}

// Valid only between Init and Clear, as the three components are used without null checks.
void MonsterLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    m_SkillCmp->Update(deltaTime);
    m_BuffCmp->Update(deltaTime);
    m_AIFsm->Update(deltaTime);
}

void MonsterLogic::SetPos(float x, float y) {
    HOTFIX_HOOK(Method::SetPos, void, this, x, y);
    const engine::Vector2 pos(x, y);
    // Returning here also spares the registry and the view an update for a monster that stands
    // still.
    if ((pos - m_Pos).sqrMagnitude() < kSameSqr) {
        return;
    }
    m_Pos = pos;
    if (m_Shape != nullptr) {
        m_Shape->SetPos(m_Pos);
    }
    m_ShieldCollider.MoveTo(m_Pos);
    // Told after the shape and the shield collider have moved, so the registry finds them at the
    // new position.
    if (FighterLogicColletion* registry = Battle().GetFighterLogicCollection()) {
        registry->OnFighterMoveOrRotate(this);
    }
    RunPresenter(EBattleFieldPresenterFunc::MonsterSyncPos, m_Srl, m_Pos);
}

// Unlike SetPos this has no test for an unchanged value, so each call notifies the registry and
// the view.
void MonsterLogic::SetDir(float x, float y) {
    HOTFIX_HOOK(Method::SetDir, void, this, x, y);
    m_Dir = engine::Vector2(x, y);
    if (m_Shape != nullptr) {
        m_Shape->SetDir(m_Dir);
    }
    if (FighterLogicColletion* registry = Battle().GetFighterLogicCollection()) {
        registry->OnFighterMoveOrRotate(this);
    }
    RunPresenter(EBattleFieldPresenterFunc::MonsterSyncDir, m_Srl, m_Dir);
}

// Only stored: aiming changes neither the hit shape nor the registry and sends nothing to the
// view.
void MonsterLogic::SetCannonDir(float x, float y) {
    HOTFIX_HOOK(Method::SetCannonDir, void, this, x, y);
    m_CannonDir = engine::Vector2(x, y);
}

void MonsterLogic::SetPath(int32_t moveType) {
    HOTFIX_HOOK(Method::SetPath, void, this, moveType);
    if (moveType == m_CurMoveType) {
        return;
    }
    // Recorded before the switch, so an unknown kind becomes the current one even though the old
    // path object keeps running.
    m_CurMoveType = moveType;
    const CSV::CSVSpawnMonsterFormConfig& slot = *m_SpawnMonsterFormConfig;
    const std::string_view param = slot.sMoveParam ? std::string_view(*slot.sMoveParam) : std::string_view();
    switch (moveType) {
        case 1: m_Movement = std::make_unique<Line>(this); break;
        case 2: m_Movement = std::make_unique<Polyline>(this, ParseMoveParams(param, 2, slot.iId)); break;
        case 3: m_Movement = std::make_unique<Curve>(this, ParseMoveParams(param, 2, slot.iId)); break;
        case 4: m_Movement = std::make_unique<SinX>(this, ParseMoveParams(param, 3, slot.iId)); break;
        case 5:
        // Kinds 5 and 6 share one path class, which learns through InitMoveType which of them it
        // runs.
        case 6: {
            auto direct = std::make_unique<Direct2Target>(this);
            direct->InitMoveType(moveType);
            m_Movement = std::move(direct);
            break;
        }
        default: break;
    }
}

void MonsterLogic::SetDefaultPath() {
    HOTFIX_HOOK(Method::SetDefaultPath, void, this);
    SetPath(m_SpawnMonsterFormConfig->iMoveType);
}

// IsExist turns false from here on while hp stays as it is, and no event is posted.
void MonsterLogic::SetOutBattleField() {
    HOTFIX_HOOK(Method::SetOutBattleField, void, this);
    m_IsOutBattleField = true;
}

// The spawn speed is untouched, so RecoverMoveSpeed or a new slow sets the monster moving again.
void MonsterLogic::SetMoveSpeedZero() {
    HOTFIX_HOOK(Method::SetMoveSpeedZero, void, this);
    m_MoveSpeed = 0.0f;
}

// Reads sLoot as item#count, so "12#3" means three of item 12; parts after the second are ignored.
// Both results are zeroed first, so each early return leaves no drop.
void MonsterLogic::OnLoot() {
    HOTFIX_HOOK(Method::OnLoot, void, this);
    m_LootId = m_LootCnt = 0;
    const std::vector<std::string> parts = Split(m_Config->sLoot.value_or(std::string()), '#');
    if (parts.size() < 2) {
        return;
    }
    int32_t lootId = 0;
    int32_t lootCount = 0;
    if (!TryParseInt(parts[0], lootId) || !TryParseInt(parts[1], lootCount)) {
        Log::err(fmt::format("CSVMonsterConfig_N ID={0}: sLoot \"{1}\" is not item#count; nothing drops", m_ConfigID,
                             *m_Config->sLoot));
        return;
    }
    m_LootId = lootId;
    // The scaled count loses its fraction: 3 at a loot scale of 1.5 is 4.5 and gives 4.
    m_LootCnt = engine::Mathf::ToInt32Truncate(m_RoundConfig->fLootScale * static_cast<float>(lootCount));
    const int32_t r = RandomUtils::RandomRange(0, 10000);
    // The roll must be below the chance to keep the loot. With a chance of 2500, a roll of 2499
    // keeps it and 2500 discards it.
    if (m_RoundConfig->iLootChance <= r) {
        m_LootId = m_LootCnt = 0;
    }
}

void MonsterLogic::AddHpByPct(float pct) {
    HOTFIX_HOOK(Method::AddHpByPct, void, this, pct);
    const int32_t before = m_HP;
    m_HP = WrapAdd(m_HP, Floor((static_cast<float>(m_MaxHp) * pct) * 0.01f));
    RunPresenter(EBattleFieldPresenterFunc::FighterAttrChange, FactionType(), m_Srl, before, m_HP, EFighterAttrType::Hp,
                 EFighterAttrChangeCause::Buff);
}

void MonsterLogic::AddHpByValue(float value) {
    HOTFIX_HOOK(Method::AddHpByValue, void, this, value);
    Log::err(fmt::format("Monster不实现AddHpByValue接口 MonsterID={0} value={1}", m_ConfigID, value));
}

void MonsterLogic::ReduceMoveSpeedByPct(int32_t pct) {
    HOTFIX_HOOK(Method::ReduceMoveSpeedByPct, void, this, pct);
    // A pct of 30 on a spawn speed of 2 gives about 1.4, whatever the current speed is.
    m_MoveSpeed = (static_cast<float>(pct) * -0.01f + 1.0f) * m_InitMoveSpeed;
}

void MonsterLogic::RecoverMoveSpeed() {
    HOTFIX_HOOK(Method::RecoverMoveSpeed, void, this);
    m_MoveSpeed = m_InitMoveSpeed;
}

// The radius stays 0 when the asset row is missing or the model size list is empty; both are
// logged, and the circle is still put up with that radius.
void MonsterLogic::AddShieldShape() {
    HOTFIX_HOOK(Method::AddShieldShape, void, this);
    float radius = 0.0f;
    CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(m_Config->iModel);
    if (!asset) {
        Log::err(
            fmt::format("CSVAssetConfig has no row {0} for the shield of monster {1}", m_Config->iModel, m_ConfigID));
    } else if (CheckListLength(m_Config->fListModelSize, 1, "CSVMonsterConfig_N", m_ConfigID, "fListModelSize")) {
        // An effect scale of 2 with a model size of 1.5 gives a radius of 2 * 6.5 * 1.5 = 19.5.
        radius = (asset->fBuffEffectScale * 6.5f) * ListEntry(m_Config->fListModelSize, 0);
    }
    PutShieldCircle(m_Shape, m_InitShape, m_ShieldCollider, m_Srl, radius, m_Pos, m_Dir);
}

void MonsterLogic::RemoveShieldShape() {
    HOTFIX_HOOK(Method::RemoveShieldShape, void, this);
    RestoreBodyShape(m_Shape, m_InitShape, m_ShieldCollider, m_Pos, m_Dir);
}

void MonsterLogic::MoveByBackAffact(engine::Vector2 pos) {
    HOTFIX_HOOK(Method::MoveByBackAffact, void, this, pos);
    SetPos(pos);
    // Sets the unchanged facing again so that the registry and the view are notified even when the
    // push was too small for SetPos to act on.
    SetDir(m_Dir);
}

void MonsterLogic::SnapSave() {
    HOTFIX_HOOK(Method::SnapSave, void, this);
    m_ShieldCollider.SnapSave();
}

void MonsterLogic::SnapLoad() {
    HOTFIX_HOOK(Method::SnapLoad, void, this);
    m_ShieldCollider.SnapLoad();
}

void MonsterLogic::ReleaseShapes() {
    HOTFIX_HOOK(Method::ReleaseShapes, void, this);
    // The shield circle and the row shape both go back: the row shape is still held while
    // the circle is up.
    if (m_Shape != m_InitShape) {
        // With no shield circle up, both members point to one shape, and only the call for
        // m_InitShape below may return it.
        DespawnShape(m_Shape);
    }
    m_Shape = nullptr;
    DespawnShape(m_InitShape);
}

// Releases what the monster owns and resets what Init does not fully rewrite. Hp, shield and
// speeds keep their old values until InitAttrs sets them for the next monster.
void MonsterLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_IsOutBattleField = false;
    m_Srl = 0;
    m_Dir = m_Pos = m_CannonDir = engine::Vector2::zero();
    m_SkillCmp.reset();
    m_BuffCmp.reset();
    m_AIFsm.reset();
    // InitAttrs writes only the kinds its rows list, so entries left from this monster could
    // otherwise show up in the next one.
    m_DamageResist.Clear();
    ReleaseShapes();
    m_BattleAttrData.reset();
    // Without this reset, SetPath would take the next monster's equal kind for one already
    // installed and leave it without a path.
    m_CurMoveType = 0;
    m_Movement.reset();
    m_RoundConfig = nullptr;
    m_ShieldCollider.Clear();
}

}  // namespace game
