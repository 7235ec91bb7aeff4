/*
 * Shared ground of the preview's ships: it mounts cannons from equipment records and fires their
 * skills. SpawnTowerCannons resolves each tower through the equipment and turret tables and fills
 * the cannon's starting data, which SpawnCannon passes to the fighter registry. The cannon that
 * comes back is kept twice, by serial and in a list, and UseEquipSkill walks the list. The ship's
 * serial, design id, position and direction must be set before any cannon is mounted, since they
 * are used as they stand at that moment.
 */
#include "preview/XAirShipBase.h"

#include <fmt/format.h>

#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/ShowSkillBattleData.h"
#include "preview/XCannonLogic.h"
#include "preview/XFighterLogicCenter.h"
#include "preview/XSkillComponent.h"

namespace game::NerroBattle {
namespace {

using Method = methods::XAirShipBase;

// The skin's turret models: turret id -> model id.
void ReadTowerModels(int32_t skinConfigId, std::unordered_map<int32_t, int32_t>& models) {
    const CSV::CSVShipSkinConfig::Ptr skin = CSV::CSVShipSkinConfig::Get(skinConfigId);
    if (!skin) {
        Log::err(fmt::format("CSVShipSkinConfig has no row {0}: the preview turrets keep their models", skinConfigId));
        return;
    }
    for (const std::string& text : skin->sListTowerMod.value_or(std::vector<std::string>{})) {
        const std::vector<std::string> parts = Split(text, '#');
        int32_t turretId = 0;
        int32_t modelId = 0;
        // The count is tested before the parts are indexed. "301#12" gives turret 301 model 12; an
        // entry that fails is logged and the rest are still read.
        if (parts.size() != 2 || !TryParseInt(parts[0], turretId) || !TryParseInt(parts[1], modelId)) {
            Log::err(
                fmt::format("CSVShipSkinConfig {0}: turret model \"{1}\" is not turret#model", skinConfigId, text));
            continue;
        }
        if (!models.emplace(turretId, modelId).second) {
            Log::err(fmt::format("CSVShipSkinConfig {0}: turret {1} has two models, the first is kept", skinConfigId,
                                 turretId));
        }
    }
}

// An absent list and one that is too short both give 0.
int32_t ItemOr0(const std::optional<std::vector<int32_t>>& list, size_t index) {
    return list && index < list->size() ? (*list)[index] : 0;
}

}  // namespace

engine::Vector2 XAirShipBase::GetBarrelPos() const {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, const_cast<XAirShipBase*>(this));
    return m_Pos;
}

// Returns how many cannons cast. Equipment on two turrets has two cannons and can count twice; an
// unknown id gives 0.
int32_t XAirShipBase::UseEquipSkill(int32_t equipId) {
    HOTFIX_HOOK(Method::UseEquipSkill, int32_t, this, equipId);
    const CSV::CSVEquipConfigNew::Ptr equip = CSV::CSVEquipConfigNew::Get(equipId);
    if (!equip) {
        Log::err(fmt::format("CSVEquipConfigNew has no row {0}: the preview has no skill to show", equipId));
        return 0;
    }
    int32_t casts = 0;
    // A cast spawns bullets, which never touch this list; the copy keeps the walk safe all the same.
    const std::vector<XCannonLogic*> cannons = m_XCannonLogicList;
    for (XCannonLogic* cannon : cannons) {
        if (cannon->EquipId() == equipId && cannon->GetXSkillCmp() != nullptr) {
            // A skill component that turns the cast down is not counted.
            if (cannon->GetXSkillCmp()->UseSkillByID(equip->iSkill)) ++casts;
        }
    }
    return casts;
}

void XAirShipBase::SpawnCannon(const XCannonInitData& initData) {
    HOTFIX_HOOK(Method::SpawnCannon, void, this, &initData);
    XFighterLogicCenter* registry = Registry();
    // Without a registry nothing is mounted, and no message is logged.
    if (registry == nullptr) return;
    XCannonLogic* cannon = registry->SpawnCannon(initData, m_Srl, m_FactionType, m_Pos, m_Dir);
    // The serial decides: a cannon joins the list only when its serial is new, so no serial is
    // listed twice and a skill is not cast twice for it.
    if (!m_XCannonLogicDic.emplace(cannon->Srl(), cannon).second) {
        Log::err("重复生成炮台");
        return;
    }
    m_XCannonLogicList.push_back(cannon);
}

void XAirShipBase::SpawnTowerCannons(int32_t skinConfigId, const std::vector<TowerData*>& towers) {
    HOTFIX_HOOK(Method::SpawnTowerCannons, void, this, skinConfigId, &towers);
    // Rebuilt on each call, so turret models of an earlier skin do not carry over.
    m_NeedReplaceCannonModeDir.clear();
    if (skinConfigId != 0) ReadTowerModels(skinConfigId, m_NeedReplaceCannonModeDir);
    for (const TowerData* tower : towers) {
        // One list may hold towers of several ships, as the change list of ShowSkillBattle does;
        // this ship takes those of its own design.
        if (tower->ShipId != m_ConfigID) continue;
        const CSV::CSVEquipConfigNew::Ptr equip = CSV::CSVEquipConfigNew::Get(tower->EquipId);
        if (!equip) {
            Log::err(fmt::format("CSVEquipConfigNew has no row {0}: slot {1} of preview ship {2} stays empty",
                                 tower->EquipId, tower->Solt, m_ConfigID));
            continue;
        }
        for (const int32_t turretId : tower->TowerIds) {
            const CSV::CSVTurretConfig::Ptr turret = CSV::CSVTurretConfig::Get(turretId);
            if (!turret) {
                Log::err(fmt::format("CSVTurretConfig has no row {0}: preview ship {1} gets no cannon there", turretId,
                                     m_ConfigID));
                // Only this turret is skipped; the tower's other turrets still get their cannons.
                continue;
            }
            XCannonInitData data;
            data.TurrentID = turretId;
            data.EquipID = tower->EquipId;
            const auto replaced = m_NeedReplaceCannonModeDir.find(turretId);
            // The skin's model comes first, then the equipment's if it is at least 1, then the
            // turret's own. With equipment model 0 and turret model 12 the result is 12, but a
            // skin entry of 20 for this turret gives 20.
            data.ModelID = replaced != m_NeedReplaceCannonModeDir.end() ? replaced->second
                           : equip->iMod >= 1                           ? equip->iMod
                                                                        : turret->iModelId;
            data.ViewRange = equip->fViewRange;
            data.BarrelLength = equip->fBarrelLength;
            data.LeftAngle = ItemOr0(equip->iListViewAngle, 0);
            data.RightAngle = ItemOr0(equip->iListViewAngle, 1);
            // Taken only as a complete pair; otherwise both angles keep the defaults of
            // XCannonInitData.
            if (equip->iListViewanglePrior && equip->iListViewanglePrior->size() == 2) {
                data.PriorLeftAngle = (*equip->iListViewanglePrior)[0];
                data.PriorRightAngle = (*equip->iListViewanglePrior)[1];
            }
            data.RotateSpeed = equip->iRotateSpeed;
            SpawnCannon(data);
        }
    }
}

// Forgets the cannon pointers without despawning the cannons, which were created through the
// registry. The serial and design id return to 0, so the ship has to be set up again before it
// mounts anything.
void XAirShipBase::ClearShip() {
    HOTFIX_HOOK(Method::ClearShip, void, this);
    m_Srl = 0;
    m_ConfigID = m_SkinModeID = m_SkinConfigID = 0;
    m_Pos = m_Dir = engine::Vector2::zero();
    m_IsExist = false;
    m_XCannonLogicDic.clear();
    m_XCannonLogicList.clear();
    m_NeedReplaceCannonModeDir.clear();
}

}  // namespace game::NerroBattle
