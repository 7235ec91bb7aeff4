/*
 * Places a turret on its ship, gives it skills, attributes and a state machine, and answers its
 * target searches. Init comes first, because it takes the pooled parts that StartAI, Update and
 * the view search use without a null check; StartAI then begins the search for a target. Moves of
 * the ship change the position and the rest direction, which the view sector follows, while the
 * barrel direction is changed separately through ChangeDir. The ship's priority targets are
 * fetched through the registry by the ship's serial.
 */
#include "battle/units/CannonLogic.h"

#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/CannonInitData.h"
#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/PlayerFightInfo.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RelationManager.h"
#include "battle/core/Sector.h"
#include "battle/units/AirShipData.h"
#include "battle/units/CannonMethodNumbers.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::CannonLogic;

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

// The ship's forward turned counter-clockwise by the slot's angle.
engine::Vector2 Turned(engine::Vector2 dir, float degrees) {
    // Degrees to radians, pi / 180. For example (0, 1) turned by 90 gives about (-1, 0).
    const float radians = degrees * 0.017453292f;
    const float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    return {dir.x * c - dir.y * s, dir.x * s + dir.y * c};
}

}  // namespace

void CannonLogic::Init(const CannonInitData& initData, AirShipData* airShipData, EFactionType factionType,
                       engine::Vector2 shipPos, engine::Vector2 shipDir) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<CannonInitData*>(&initData), airShipData, factionType, shipPos,
                shipDir);
    m_IsBreakDown = false;
    m_IsExist = true;
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    m_Srl = registry ? registry->srlGenerator().GenConnonSrl() : 0;
    m_AirShipSrl = airShipData->AirShipSrl();
    m_ConfigID = initData.TurrentID;
    m_CannonData = TakePooled<game::CannonData>();
    m_CannonData->Init(initData);
    m_AttackBaseValue = initData.AttackValue;
    m_AirShipData = airShipData;
    m_BarrlLength = initData.BarrelLength;
    m_Config = CSV::CSVTurretConfig::Get(initData.TurrentID);
    // The config row has to be loaded before InitPosAndDir below, which reads the slot position
    // and the initial angle from it.
    GroupID = m_Config ? m_Config->iBatteryGroup : 0;
    m_RotateSpeed = static_cast<float>(initData.RotateSpeed);
    InitPosAndDir(shipPos, shipDir);
    // The barrel starts out at rest. Later calls of InitPosAndDir leave m_Dir alone, so this is
    // the one place where the two directions are made equal.
    m_Dir = m_InitDir;
    m_FactionType = factionType;
    CSV::CSVEquipConfigNew::Ptr equip = CSV::CSVEquipConfigNew::Get(initData.EquipID);
    m_SkillCmp = TakePooled<SkillComponent>();
    m_SkillCmp->Init(this, equip ? equip->iSkill : 0,
                     equip && equip->iListBulletSkill ? &*equip->iListBulletSkill : nullptr);
    m_BuffCmp = TakePooled<BuffComponent>();
    m_BuffCmp->Init(this);
    // Only taken from the pool here; it gets its owner and its first state in StartAI.
    m_AIStateMgr = TakePooled<CannonAIFSMMgr>();
    GameEventCenter::Instance().Post(GameEventID::CannonUnlock, m_ConfigID);
    m_PlayerId = airShipData->PlayerId;
    IPlayerFightDataCtrl* statistics = Battle().GetPlayerFightDataCtrl();
    // The cast gives null when there is no statistics object or it is of another type; the turret
    // then works without a player record.
    auto* players = dynamic_cast<PlayerFightDataCtrl*>(statistics);
    playerfightInfo = players ? players->GetPlayer(m_PlayerId) : nullptr;
    if (playerfightInfo) {
        playerfightInfo->SetConnonLogic(m_AirShipSrl, m_Srl, m_ConfigID);
    }
    m_BattleAttrData = TakePooled<ShipBattleAttrData>();
    m_BattleAttrData->Init(*airShipData);
}

void CannonLogic::InitPosAndDir(engine::Vector2 shipPos, engine::Vector2 shipDir) {
    // A missing row or list, or a list that is too short, counts as offset 0, which puts the
    // turret on the ship's own position.
    const std::vector<float>* slot = m_Config && m_Config->fListPos ? &*m_Config->fListPos : nullptr;
    const engine::Vector3 offset{slot && slot->size() > 0 ? (*slot)[0] : 0, slot && slot->size() > 1 ? (*slot)[1] : 0,
                                 0};
    // Slot offsets are laid out for a ship that faces up, so they turn with it: offset (0, 2) on a
    // ship facing (1, 0) lands 2 to the right of the ship's position.
    const engine::Quaternion onShip =
        engine::Quaternion::FromToRotation(engine::Vector3::up(), engine::Vector3{shipDir.x, shipDir.y, 0});
    const engine::Vector3 placed = onShip * offset;
    m_Pos = {shipPos.x + placed.x, shipPos.y + placed.y};
    m_InitDir = Turned(shipDir, static_cast<float>(m_Config ? m_Config->iInitialAngle : 0));
}

void CannonLogic::OnAirShipPosOrDirChanged(engine::Vector2 shipPos, engine::Vector2 shipDir) {
    HOTFIX_HOOK(Method::OnAirShipPosOrDirChanged, void, this, shipPos, shipDir);
    // Position and rest direction are worked out afresh from the slot and not added up, so
    // repeated calls do not drift.
    InitPosAndDir(shipPos, shipDir);
}

void CannonLogic::StartAI() {
    HOTFIX_HOOK(Method::StartAI, void, this);
    // The owner must be set before the change of state, since entering the first state already
    // searches for a target.
    m_AIStateMgr->Init(this);
    m_AIStateMgr->ChangeState(CannonAIFSMMgr::kFindTarget);
}

void CannonLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // Skills step first, so the state machine decides on skills that have already advanced by this
    // deltaTime.
    m_SkillCmp->Update(deltaTime);
    m_AIStateMgr->Update(deltaTime);
}

void CannonLogic::ChangeDir(float x, float y) {
    HOTFIX_HOOK(Method::ChangeDir, void, this, x, y);
    m_Dir = {x, y};
    if (PresenterBridge* bridge = Battle().GetPresenterBridge()) {
        bridge->Run(EBattleFieldPresenterFunc::CannonSyncDir, m_Srl, m_Dir);
    }
}

void CannonLogic::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                    ListRecycle<IFighter*>& resultList) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this, relationType);
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    if (!registry) return;
    // The relation is seen from the turret's own faction, so the same request gives different
    // factions for turrets of opposing sides.
    const EFactionType faction = RelationManager::CalFaction(m_FactionType, relationType);
    int32_t left = 0;
    int32_t right = 0;
    if (m_CannonData->GetPriorView(left, right)) {
        const Sector prior(m_Pos, m_InitDir, m_CannonData->ViewRange, static_cast<float>(left),
                           static_cast<float>(right));
        registry->GetFightersInSectorByTypes(prior, fighterTypes, faction, resultList);
        // A hit in the prior sector ends the search. With a prior sector of 10 and 10 inside a
        // full one of 60 and 60, a fighter at 30 degrees is returned only when the prior sector
        // yields nobody.
        if (resultList.Count() > 0) return;
    }
    // The sector is laid around the rest direction, not around the barrel, so turning the barrel
    // does not change who can be found.
    const Sector full(m_Pos, m_InitDir, m_CannonData->ViewRange, static_cast<float>(m_CannonData->LeftAngle),
                      static_cast<float>(m_CannonData->RightAngle));
    registry->GetFightersInSectorByTypes(full, fighterTypes, faction, resultList);
}

IFighter* CannonLogic::AirShip() const {
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    IFighter* ship = nullptr;
    // Looked up by serial on each call and not kept as a pointer, so a ship that has left the
    // registry gives null.
    return registry && registry->TryGetFighter(m_AirShipSrl, ship) ? ship : nullptr;
}

uint32_t CannonLogic::AttackPriorityTargetSrl() const {
    // A cast of null stays null, so a missing ship and a carrier that is not an air ship both end
    // in 0.
    const auto* ship = dynamic_cast<const IAirShipFighter*>(AirShip());
    return ship ? ship->AttackPriorityTargetSrl() : 0;
}

uint32_t CannonLogic::HealTargetPrioritySrl() const {
    const auto* ship = dynamic_cast<const IAirShipFighter*>(AirShip());
    return ship ? ship->HealTargetPrioritySrl() : 0;
}

BattleAttrDataBase* CannonLogic::BattleAttrData() const { return m_BattleAttrData.get(); }

int32_t CannonLogic::ModelID() const { return m_CannonData ? m_CannonData->ModelID : 0; }

void CannonLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Once the parts are given back, Update and StartAI must not run until the next Init. Fields
    // not reset here, such as the config row and the rest direction, keep their old values until
    // Init writes them.
    m_SkillCmp.reset();
    m_AIStateMgr.reset();
    m_CannonData.reset();
    m_BuffCmp.reset();
    m_BattleAttrData.reset();
    m_Srl = 0;
    m_AirShipSrl = 0;
    m_Pos = {};
    m_Dir = {};
    m_AirShipData = nullptr;
    playerfightInfo = nullptr;
}

}  // namespace game
