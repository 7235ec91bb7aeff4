/*
 * Builds, places, runs and tears down a mother ship. Init goes from data to placement, plane
 * manager, buffs, tactics and stopped AI, in an order where later steps read what earlier ones
 * set. Placement runs through PlaceOn into CalPosAndDir, which reports failure by exception.
 * Sub-ships and super weapons are held as serials and looked up in the fighter registry when
 * needed, so a unit that has gone is skipped. Clear hands the planes on before it releases the
 * plane manager.
 */
#include "battle/units/AirShipLogic.h"

#include <stdexcept>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleData.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/RelationManager.h"
#include "battle/core/SceneLogicCtrl.h"
#include "battle/core/ISuperWeaponFighter.h"
#include "battle/units/AirShipAIMgr.h"
#include "battle/units/AirShipData.h"
#include "battle/units/SubAirShipLogic.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/weapons/BuffComponent.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/PlayerManager.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::AirShipLogic;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

// The unit vector (0, 1) turned counter-clockwise by the angle in degrees.
engine::Vector2 DirOfAngle(float angle) {
    // The factor is pi / 180. An angle of 0 gives (0, 1) and 90 gives (-1, 0).
    const float radians = angle * 0.017453292f;
    return engine::Vector2(-engine::Mathf::Sin(radians), engine::Mathf::Cos(radians));
}

}  // namespace

// Has to hold before Init, which dereferences the CSVAirShipConfig row without testing it. The
// skin is not tested, because Init goes on without a skin row.
bool AirShipLogic::HasDesignRows(const AirShipInfo& info) {
    if (CSV::CSVAirShipConfig::Contains(info.ShipID)) {
        return true;
    }
    Log::err(fmt::format("CSVAirShipConfig has no row {0}: ship {1} is not spawned", info.ShipID, info.ShipSeverSrl));
    return false;
}

void AirShipLogic::Init(const AirShipInfo& info, EFactionType factionType, bool isFriendAid) {
    HOTFIX_HOOK(Method::Init, void, this, &info, factionType, isFriendAid);
    if (SceneLogicCtrl* scene = Battle().GetSceneLogicCtrl()) {
        m_PlaneActivityRange = scene->PlaneActivityRange();
    }
    m_SuperWeaponSet.Clear();
    m_IsExist = true;
    m_ServerSrl = info.ShipSeverSrl;
    m_ConfigID = info.ShipID;
    m_SkinConfigID = info.SkinID;
    if (info.SkinID != 0) {
        if (CSV::CSVShipSkinConfig::Ptr skin = CSV::CSVShipSkinConfig::Get(info.SkinID)) {
            m_SkinModeID = skin->iMod;
        } else {
            Log::err(fmt::format("CSVShipSkinConfig has no row {0}", info.SkinID));
        }
    }
    m_FactionType = factionType;
    m_IsMainShip = info.IsMain;
    m_ShipType = EAirShipType::MotherShip;
    m_AirShipData = Pools().SpawnClass<game::AirShipData>();
    m_AirShipData->InitMotherShip(m_Srl, m_ConfigID, info);
    // The place has to be settled before the plane manager is initialised, since that takes m_Pos
    // and m_Dir.
    if (isFriendAid) {
        InitAidPosByIndex(info);
    } else {
        InitPosAndDir(info);
    }
    CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(m_ConfigID);
    InitShapes(row->iShape, row->fListShapeParam.value_or(std::vector<float>{}),
               row->fListColliderShape.value_or(std::vector<float>{}));
    InitBattleAttrData(*m_AirShipData);
    RegisterEvent();
    m_PlaneMgr = TakePooled<PlaneManager>();
    m_PlaneMgr->Init(m_Srl, m_ConfigID, info.MechaInfos, factionType, m_Pos, m_Dir);
    // The placement above ran while m_PlaneMgr was still null, when OnPosAndDirChanged passes
    // nothing on, so the pose is handed over here.
    m_PlaneMgr->OnAirShipPosDirChanged(m_Pos, m_Dir);
    m_BuffComp = Pools().SpawnClass<BuffComponent>();
    m_BuffComp->Init(this);
    InitTacticsInfo(info);
    InitAI();
}

// The grid depends on who started the battle: if that is the local player, a faction gets its own
// grid, otherwise the two are swapped. With another player as starter, an Attacker ship goes to
// the Defense grid and takes that side's angle. A faction other than these two is not placed.
void AirShipLogic::InitPosAndDir(const AirShipInfo& info) {
    HOTFIX_HOOK(Method::InitPosAndDir, void, this, &info);
    const bool ownStart = Battle().StartPlayerId() == Player::PlayerManager::Instance().GetPlayerID();
    if (m_FactionType == EFactionType::Defense) {
        PlaceOn(ownStart ? EFactionType::Defense : EFactionType::Attacker, info.PosIndex, true);
    } else if (m_FactionType == EFactionType::Attacker) {
        PlaceOn(ownStart ? EFactionType::Attacker : EFactionType::Defense, info.PosIndex, true);
    }
}

void AirShipLogic::InitAidPosByIndex(const AirShipInfo& info) {
    HOTFIX_HOOK(Method::InitAidPosByIndex, void, this, &info);
    // Unlike InitPosAndDir, this does not ask who started the battle, so an aid ship stays on its
    // own side's grid.
    if (m_FactionType == EFactionType::Attacker || m_FactionType == EFactionType::Defense) {
        PlaceOn(m_FactionType, info.PosIndex, false);
    }
}

void AirShipLogic::PlaceOn(EFactionType side, int32_t posIndex, bool showFromClamped) {
    // Seeded with the current pose, because CalPosAndDir may throw before it writes either output;
    // the same values are then set again.
    engine::Vector2 pos = m_Pos;
    engine::Vector2 dir = m_Dir;
    try {
        CalPosAndDir(side, posIndex, pos, dir);
    } catch (const std::exception& error) {
        Log::err(fmt::format("ship {0} has no place in slot {1}: {2}", m_ConfigID, posIndex, error.what()));
    }
    SetPos(pos);
    SetDir(dir);
    m_ShowStartPos = showFromClamped ? m_Pos : pos;
}

void AirShipLogic::CalPosAndDir(EFactionType factionType, int32_t posIndex, engine::Vector2& pos,
                                engine::Vector2& dir) const {
    HOTFIX_HOOK(Method::CalPosAndDir, void, const_cast<AirShipLogic*>(this), factionType, posIndex, pos, dir);
    // An index above 1000 loses 1000, then the 1-based index becomes 0-based: 1003 and 3 both give
    // slot 2.
    const int32_t slot = (posIndex > 1000 ? posIndex - 1000 : posIndex) - 1;
    CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(m_ConfigID);
    const int32_t height = row ? row->SizeH() : 0;
    const int32_t width = row ? row->SizeW() : 0;
    const int32_t columns = SceneLogicCtrl::BattleGridInfo::MAX_COLUMN_ORIGIN;
    const int32_t expand = SceneLogicCtrl::BattleGridInfo::MAX_COLUMN_EXPAND;
    if (columns == 0) {
        throw std::out_of_range("the formation grid has no columns");
    }
    // Slots are numbered over the original columns but cells over the expanded ones, so row and
    // column are split out and joined again. With 5 original and 7 expanded columns, slot 7 would
    // be row 1, column 2 and so cell 9; a ship 2 wide and 3 high would end at cell 9 + 1 + 14 =
    // 24.
    const int32_t first = (slot / columns) * expand + (slot % columns);
    const int32_t last = first + (width - 1) + expand * (height - 1);
    SceneLogicCtrl* scene = Battle().GetSceneLogicCtrl();
    if (scene == nullptr) {
        throw std::out_of_range("no battle map");
    }
    CSV::CSVMapConfig::Ptr map = CSV::CSVMapConfig::Get(scene->MapID());
    float angle = 0.0f;
    if (factionType == EFactionType::Attacker) {
        // The midpoint between the two opposite corner cells centres the ship on its footprint.
        pos = (scene->AttackBattleGridPos(first) + scene->AttackBattleGridPos(last)) * 0.5f;
        angle = map ? map->fAttackerAngle : 0.0f;
    } else if (factionType == EFactionType::Defense) {
        MultiPlayerInfo* player = Battle().GetMultiPlayerInfo(PlayerId());
        // Only a known player who is not the leader goes to the team grid; without player info the
        // ship uses the defence grid.
        if (player == nullptr || player->leader) {
            pos = (scene->DefenseBattleGridPos(first) + scene->DefenseBattleGridPos(last)) * 0.5f;
        } else {
            pos = (scene->GetTeamPlayerBattleGridPos(first) + scene->GetTeamPlayerBattleGridPos(last)) * 0.5f;
        }
        angle = map ? map->fDefenerAngle : 0.0f;
    } else {
        throw std::invalid_argument("");
    }
    // A map without a row leaves the angle at 0, which faces the ship along (0, 1).
    dir = DirOfAngle(angle);
}

void AirShipLogic::InitTacticsInfo(const AirShipInfo& info) {
    HOTFIX_HOOK(Method::InitTacticsInfo, void, this, &info);
    const EShipTactics tactics = info.Tactics;
    // Follow and Free are taken as they are. Supply and Master are kept only when the battle data
    // lists a fitting enemy; otherwise the ship falls back to Free and m_TacticsFollowShipSrl is
    // not written.
    if (tactics == EShipTactics::Follow || tactics == EShipTactics::Free) {
        SetTactics(tactics);
        m_TacticsFollowShipSrl = info.TacticsFollowShipSrl;
        return;
    }
    const EFactionType enemy = RelationManager::CalFaction(info.FactionType, ERelationType::Enemy);
    const BattleData* battleData = Battle().GetBattleData();
    if (battleData != nullptr && (tactics == EShipTactics::Supply || tactics == EShipTactics::Master)) {
        for (const auto& ship : battleData->AirShipInfos) {
            if (!ship || ship->FactionType != enemy) {
                continue;
            }
            CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(ship->ShipID);
            if (!row) {
                continue;
            }
            // Supply looks for an enemy whose row has iShipType 1, Master for the enemy main ship.
            // The first match ends the search, as only its existence matters and its serial is not
            // stored.
            const bool fits = tactics == EShipTactics::Supply ? row->iShipType == 1 : ship->IsMain;
            if (fits) {
                SetTactics(tactics);
                m_TacticsFollowShipSrl = info.TacticsFollowShipSrl;
                return;
            }
        }
    }
    SetTactics(EShipTactics::Free);
}

void AirShipLogic::InitAI() {
    HOTFIX_HOOK(Method::InitAI, void, this);
    auto* ai = Pools().SpawnClass<AirShipAIMgr>();
    m_AIMgr = ai;
    ai->InitStopped(this, m_AirShipData);
}

void AirShipLogic::StartAI() {
    HOTFIX_HOOK(Method::StartAI, void, this);
    AirShipBase::StartAI();
    if (m_AIMgr != nullptr) {
        m_AIMgr->ChangeState("SeparationState");
    }
}

void AirShipLogic::SetSubShipsTargetSrl(uint32_t targetSrl, bool useTacticsAttackTargetSrl) {
    HOTFIX_HOOK(Method::SetSubShipsTargetSrl, void, this, targetSrl, useTacticsAttackTargetSrl);
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    if (registry == nullptr) {
        return;
    }
    for (uint32_t srl : m_SubShipList) {
        auto* sub = dynamic_cast<SubAirShipLogic*>(registry->GetAirShipBySrl(srl));
        if (sub == nullptr) {
            continue;
        }
        if (useTacticsAttackTargetSrl) {
            sub->SetAttackPriorityTargetSrl(targetSrl);
        }
        sub->SetTarget(targetSrl);
    }
}

bool AirShipLogic::CheckBuildupReady() const {
    HOTFIX_HOOK(Method::CheckBuildupReady, bool, const_cast<AirShipLogic*>(this));
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    if (registry == nullptr) {
        return true;
    }
    // Sub-ships the registry no longer knows do not hold up the gathering, so an empty list or one
    // with no ship left counts as ready.
    for (uint32_t srl : m_SubShipList) {
        auto* sub = dynamic_cast<AirShipBase*>(registry->GetAirShipBySrl(srl));
        if (sub == nullptr) {
            continue;
        }
        CSV::CSVSubShipConfig::Ptr row = CSV::CSVSubShipConfig::Get(sub->AirShipData()->SubShipID);
        const float distance = row ? row->fBuildupDis : 0.0f;
        // Squares are compared, which saves a root. With fBuildupDis 10 the limit is 101, about
        // 10.05 units; with no row the distance is 0 and the sub-ship must be within 1 unit.
        if ((sub->Pos() - m_Pos).sqrMagnitude() > distance * distance + 1.0f) {
            return false;
        }
    }
    return true;
}

void AirShipLogic::RegisterSuperWeapon(uint32_t superWeaponSrl) {
    HOTFIX_HOOK(Method::RegisterSuperWeapon, void, this, superWeaponSrl);
    if (!m_SuperWeaponSet.Add(superWeaponSrl)) {
        Log::err(fmt::format("重复注册超武Srl：{0}", superWeaponSrl));
    }
}

void AirShipLogic::OnUpdate(int32_t deltaTime) {
    HOTFIX_HOOK(Method::OnUpdate, void, this, deltaTime);
    if (m_PlaneMgr) m_PlaneMgr->Update(deltaTime);
}

void AirShipLogic::OnPosAndDirChanged(engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::OnPosAndDirChanged, void, this, pos, dir);
    if (m_PlaneMgr) m_PlaneMgr->OnAirShipPosDirChanged(pos, dir);
}

void AirShipLogic::SetSubShipSrls(const std::vector<uint32_t>& subShipSrlList) {
    HOTFIX_HOOK(Method::SetSubShipSrls, void, this, subShipSrlList);
    m_SubShipList = subShipSrlList;
}

void AirShipLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Copied before the base Clear, because both are still needed below and the base may reset
    // them.
    const EFactionType faction = m_FactionType;
    const uint32_t srl = m_Srl;
    AirShipBase::Clear();
    // The heir of the planes: one draw when the side has a mother ship left.
    if (FighterLogicColletion* registry = Battle().GetFighterLogicCollection()) {
        // The draw comes before the plane manager is checked, so it does not depend on there being
        // planes to hand over; moving it inside the test could shift later draws of the battle's
        // stream. The cast gives null when no mother ship was drawn, and that null is passed on.
        auto* heir = dynamic_cast<AirShipLogic*>(registry->GetRandomAirShip(faction));
        if (m_PlaneMgr && m_PlaneMgr->GetPlaneController()) {
            m_PlaneMgr->GetPlaneController()->TransferPlanes2NewAirShip(heir);
        }
    }
    // Has to follow the transfer, which works through this manager's plane controller.
    m_PlaneMgr.reset();
    if (m_AirShipData != nullptr) {
        Pools().DespawnClass(m_AirShipData);
        m_AirShipData = nullptr;
    }
    m_SubShipList.clear();
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    for (uint32_t superWeaponSrl : m_SuperWeaponSet) {
        IFighter* fighter = nullptr;
        if (registry != nullptr && registry->TryGetFighter(superWeaponSrl, fighter)) {
            if (auto* superWeapon = dynamic_cast<ISuperWeaponFighter*>(fighter)) {
                superWeapon->SetExistFalse();
            }
        }
    }
    // Taken before the set is emptied. The event goes out once per ship, not once per weapon, and
    // also when the weapons had already left the registry, since their serials stay in the set
    // until here.
    const bool launched = m_SuperWeaponSet.Count() > 0;
    m_SuperWeaponSet.Clear();
    if (launched) {
        GameEventCenter::Instance().Post(GameEventID::SuperWeaponDead, srl, faction);
    }
}

}  // namespace game
