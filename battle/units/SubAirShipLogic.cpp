/*
 * Runs a sub-ship that is placed relative to its mother ship at Init and stops existing once the
 * mother ship is gone. HasDesignRows is the question to ask before Init, which uses the ship's row
 * without testing it. Init makes the data record first because the pose, attributes and AI are
 * built from it, and StartAI later puts the AI into its follow state. OnUpdate checks the mother
 * ship through the registry, and Clear returns the data record to its pool.
 */
#include "battle/units/SubAirShipLogic.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/AirShipInfo.h"
#include "battle/core/ICarriedCannon.h"
#include "battle/core/SceneLogicCtrl.h"
#include "battle/units/AirShipAIContext.h"
#include "battle/units/AirShipAIMgr.h"
#include "battle/units/AirShipData.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "battle/weapons/BuffComponent.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SubAirShipLogic;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

// The model of the sub-ship in its skin: c of the first entry "a#b#c" whose a is the ship.
int32_t SkinModel(const CSV::CSVShipSkinConfig& skin, int32_t configId) {
    // Entries with fewer than three parts or an unreadable number are passed over, and 0 means no
    // model was found. For ship 12, "11#1#500" fails the id test and "12#1#730" gives 730; the
    // middle part is not read.
    for (const std::string& entry : skin.sListSubshipMod.value_or(std::vector<std::string>{})) {
        std::vector<std::string> parts = Split(entry, '#');
        int32_t shipId = 0;
        int32_t model = 0;
        if (parts.size() >= 3 && TryParseInt(parts[0], shipId) && shipId == configId && TryParseInt(parts[2], model)) {
            return model;
        }
    }
    return 0;
}

// A missing value reads as 0, so a short list is no error: {3} gives an x of 3 and leaves y and
// the angle at 0.
float At(const std::vector<float>& list, std::size_t index) { return index < list.size() ? list[index] : 0.0f; }

}  // namespace

// Two rows are needed: the ship's own, and the sub-ship row found by its position index and the
// mother ship's config id.
bool SubAirShipLogic::HasDesignRows(const AirShipInfo& subShipInfo, const AirShipLogic& motherShip) {
    if (!CSV::CSVAirShipConfig::Contains(subShipInfo.ShipID)) {
        Log::err(fmt::format("CSVAirShipConfig has no row {0}: the sub-ship is not spawned", subShipInfo.ShipID));
        return false;
    }
    return AirShipData::FindSubShipRow(subShipInfo.PosIndex, motherShip.ConfigID()) != nullptr;
}

void SubAirShipLogic::Init(const AirShipInfo& subShipInfo, AirShipLogic* motherShip, EFactionType factionType) {
    HOTFIX_HOOK(Method::Init, void, this, &subShipInfo, motherShip, factionType);
    if (SceneLogicCtrl* scene = Battle().GetSceneLogicCtrl()) {
        m_PlaneActivityRange = scene->PlaneActivityRange();
    }
    m_MotherShip = motherShip;
    m_IsExist = true;
    m_MotherShipSrl = motherShip->Srl();
    m_ConfigID = subShipInfo.ShipID;
    m_SkinConfigID = subShipInfo.SkinID;
    if (subShipInfo.SkinID != 0) {
        if (CSV::CSVShipSkinConfig::Ptr skin = CSV::CSVShipSkinConfig::Get(subShipInfo.SkinID)) {
            m_SkinModeID = SkinModel(*skin, m_ConfigID);
        }
    }
    m_FactionType = factionType;
    m_IsMainShip = subShipInfo.IsMain;
    m_ShipType = EAirShipType::SubShip;
    m_AirShipData = Pools().SpawnClass<game::AirShipData>();
    // Reads the mother ship's data, so the mother ship has to be set up first. InitPosAndDir then
    // takes SubShipID from this record and cannot run earlier.
    m_AirShipData->InitSubShip(subShipInfo, *motherShip->AirShipData());
    InitPosAndDir();
    CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(m_ConfigID);
    InitShapes(row->iShape, row->fListShapeParam.value_or(std::vector<float>{}),
               row->fListColliderShape.value_or(std::vector<float>{}));
    RegisterEvent();
    InitBattleAttrData(*m_AirShipData);
    InitAI();
    m_BuffComp = Pools().SpawnClass<BuffComponent>();
    m_BuffComp->Init(this);
}

void SubAirShipLogic::InitAI() {
    HOTFIX_HOOK(Method::InitAI, void, this);
    auto* ai = Pools().SpawnClass<SubShipAIMgr>();
    m_AIMgr = ai;
    ai->InitStopped(this, m_AirShipData);
}

void SubAirShipLogic::StartAI() {
    HOTFIX_HOOK(Method::StartAI, void, this);
    // The follow state is entered after the base's start, so it replaces any state that start may
    // choose.
    AirShipBase::StartAI();
    if (m_AIMgr != nullptr) {
        m_AIMgr->ChangeState("FollowMainShipState");
    }
}

void SubAirShipLogic::SetTarget(uint32_t targetSrl) {
    HOTFIX_HOOK(Method::SetTarget, void, this, targetSrl);
    // The cast gives null both without an AI and for an AI of another kind, and the target is then
    // ignored. Only the serial is stored, so no pointer to the target can dangle.
    if (auto* ai = dynamic_cast<SubShipAIMgr*>(m_AIMgr)) {
        ai->AIContext()->TargetSrl = targetSrl;
    }
}

bool SubAirShipLogic::TryGetMotherShip(IFighter*& motherShip) const {
    HOTFIX_HOOK(Method::TryGetMotherShip, bool, const_cast<SubAirShipLogic*>(this), motherShip);
    // Nulled up front, so the caller holds no stale pointer when there is no registry. True means
    // only that the serial is registered; unlike CheckMotherShipExist, this does not ask whether
    // the ship still exists.
    motherShip = nullptr;
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    return registry != nullptr && registry->TryGetFighter(m_MotherShipSrl, motherShip);
}

void SubAirShipLogic::InitPosAndDir() {
    HOTFIX_HOOK(Method::InitPosAndDir, void, this);
    CSV::CSVSubShipConfig::Ptr row = CSV::CSVSubShipConfig::Get(m_AirShipData->SubShipID);
    const std::vector<float> place = row ? row->fListPos.value_or(std::vector<float>{}) : std::vector<float>{};
    const float x = At(place, 0);
    const float y = At(place, 1);
    const engine::Vector2 forward = m_MotherShip->Dir();
    // Forward turned 90 degrees clockwise, so x runs to the mother ship's right and y ahead of it.
    // With the mother ship at (10, 10) and an offset of x = 2, y = -3, facing (0, 1) puts the
    // sub-ship at (12, 7) and facing (1, 0) puts it at (7, 8).
    const engine::Vector2 right(forward.y, -forward.x);
    m_ShowStartPos = m_MotherShip->ShowStartPos() + right * x + forward * y;
    SetPos(m_MotherShip->Pos() + right * x + forward * y);
    // The third value is an angle in degrees from the mother ship's heading; 0 faces the same way.
    SetDir(RotateByDegrees(forward, At(place, 2)));
}

bool SubAirShipLogic::CheckMotherShipExist() const {
    HOTFIX_HOOK(Method::CheckMotherShipExist, bool, const_cast<SubAirShipLogic*>(this));
    // Through the registry rather than the object: a mother ship returned to its pool may
    // already serve another ship under another serial.
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    IFighter* mother = nullptr;
    return registry != nullptr && registry->TryGetFighter(m_MotherShipSrl, mother) && mother == m_MotherShip &&
           mother->IsExist();
}

void SubAirShipLogic::OnUpdate(int32_t deltaTime) {
    HOTFIX_HOOK(Method::OnUpdate, void, this, deltaTime);
    if (CheckMotherShipExist()) {
        return;
    }
    // Walks a copy, because a cannon may leave m_CannonLogicList while it handles the call, which
    // would invalidate a loop over the list itself.
    for (ICarriedCannon* cannon : std::vector<ICarriedCannon*>(m_CannonLogicList)) {
        cannon->OnAirShipDead();
    }
    // Falls after the cannons were told, so the ship still counts as existing during their calls.
    // The data record stays until Clear.
    m_IsExist = false;
}

void SubAirShipLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The base clears first, while the data record is still held, so nothing it does can meet a
    // record already back in the pool.
    AirShipBase::Clear();
    // The sub-ship's own record, which nothing else returns.
    if (m_AirShipData != nullptr) {
        Pools().DespawnClass(m_AirShipData);
        m_AirShipData = nullptr;
    }
    // Pointer and serial go together, since CheckMotherShipExist takes them as a pair.
    m_MotherShip = nullptr;
    m_MotherShipSrl = 0;
}

}  // namespace game
