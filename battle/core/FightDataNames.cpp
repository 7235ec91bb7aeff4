/*
 * Finds display names by going from an id to a table row and from the row's text id to the
 * language text that the Lua side returns. Turrets need one step more, a search of the battle's
 * ship lists for the equipment they carry, while ship names come straight from the current fight
 * data source. Each failed lookup ends in an empty string, so callers need no error path.
 */
#include "battle/core/FightDataNames.h"

#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "battle/core/BattleData.h"
#include "battle/core/IFightDataSource.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVSoundGirlConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"

namespace game::FightDataNames {

namespace {

// A failing script gives an empty name, never a failed spawn.
std::string LangText(int32_t langId) {
    // An absent text gives an empty string silently; only a thrown exception is logged.
    try {
        return LuaScriptManager::Instance().GetLang(langId).value_or(std::string{});
    } catch (const std::exception& error) {
        Log::err(fmt::format("FightData: the language text {0} failed: {1}", langId, error.what()));
        return {};
    }
}

// The member pointer picks the text id column, so one body serves tables whose columns have
// different names.
template <class Table>
std::string RowText(int32_t id, int32_t Table::*column) {
    const auto row = Table::Get(id);
    if (!row) {
        Log::err(fmt::format("FightData: {0} has no row {1}", Table::TypeName(), id));
        return {};
    }
    return LangText((*row).*column);
}

// Searches depth first: a ship's own turrets, then its sub ships, then the next ship. A ship that
// matches without having the turret does not end the search. Returns 0 when nothing is found.
int32_t FindEquipId(const AirShipInfoList& ships, uint32_t shipSrl, int32_t turretId) {
    for (const auto& ship : ships) {
        if (ship->Srl == shipSrl) {
            const auto fort = std::find_if(ship->FortList.begin(), ship->FortList.end(),
                                           [turretId](const FortInfo& entry) { return entry.FortId == turretId; });
            if (fort != ship->FortList.end()) return fort->EquipData.EquipId;
        }
        // Only a positive id ends the search here; a 0 from the sub ships lets the loop go on to
        // the next ship.
        if (const int32_t equipId = FindEquipId(ship->SubAirShips, shipSrl, turretId); equipId > 0) return equipId;
    }
    return 0;
}

}  // namespace

std::string ShipName(uint32_t shipSrl) {
    HOTFIX_HOOK(methods::FightDataNames::ShipName, std::string, shipSrl);
    const IFightDataSource* source = IFightDataSource::Current();
    // With no current source, or no such ship in it, the name is empty and nothing is logged.
    const std::optional<FightDataShip> ship = source ? source->FindAirShip(shipSrl) : std::nullopt;
    return ship ? ship->Name : std::string{};
}

std::string TurretName(const BattleData& battleData, uint32_t shipSrl, int32_t turretId) {
    HOTFIX_HOOK(methods::FightDataNames::TurretName, std::string, battleData, shipSrl, turretId);
    int32_t equipId = FindEquipId(battleData.AirShipInfos, shipSrl, turretId);
    // The reinforcements are searched only when the starting ships gave no positive id.
    if (equipId <= 0) equipId = FindEquipId(battleData.AidShipInfos, shipSrl, turretId);
    const auto equip = equipId > 0 ? CSV::CSVEquipConfigNew::Get(equipId) : nullptr;
    // Covers both failures, no equipment found and equipment without a row, with the same log
    // line.
    if (!equip) {
        Log::err(fmt::format("当前名字读取有问题, {0}  {1}", shipSrl, turretId));
        return {};
    }
    return LangText(equip->iName);
}

std::string PlaneName(int32_t mechaId) {
    HOTFIX_HOOK(methods::FightDataNames::PlaneName, std::string, mechaId);
    return RowText(mechaId, &CSV::CSVMechaConfig::iName);
}

std::string SuperWeaponName(int32_t superWeaponId) {
    HOTFIX_HOOK(methods::FightDataNames::SuperWeaponName, std::string, superWeaponId);
    return RowText(superWeaponId, &CSV::CSVSoundGirlConfig::iName);
}

std::string ReloadPartName(int32_t turretId) {
    HOTFIX_HOOK(methods::FightDataNames::ReloadPartName, std::string, turretId);
    return RowText(turretId, &CSV::CSVTurretConfig::iPosName);
}

// The views point at string literals, so they stay valid for the whole run and callers may keep
// them.
std::string_view WeaponTypeName(ESkillDamageType damageType) {
    switch (damageType) {
        case ESkillDamageType::ShiDan: return "实弹";
        case ESkillDamageType::JiGuang: return "激光";
        default: return {};
    }
}

}  // namespace game::FightDataNames
