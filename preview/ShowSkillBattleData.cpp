/*
 * Turns the Lua table of a preview into pooled ship and tower records and works out what changes
 * between two such descriptions. Init reads the main ship, then its skin, then the towers and
 * sub-ships, in that order because the sub-ships look up their models in the map that ReadSkin
 * fills. New records are attached to their owner before their fields are read, so a read that
 * throws leaves none of them without an owner. GetMainShipEquipChangeInfo compares main-ship
 * towers by slot and serial and leaves its result in the State marks and the change list.
 */
#include "preview/ShowSkillBattleData.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "config/tables/CSVShipSkinConfig.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"

namespace game::NerroBattle {
namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// A table field that must be there: nil is refused like a value of another kind.
lua::Table RequireTable(const lua::Table& table, lua::TableKey key, const char* name) {
    auto value = table.RawGet<lua::Table>(key);
    if (!value.Valid()) throw lua::TypeError(std::string("table ") + name, "nil");
    return value;
}

// Serials are 64-bit integers: a fraction is refused instead of being cut off.
int64_t RequireSerial(const lua::Table& table, const char* key) {
    const double number = table.RawGet<double>(key);
    // 12.0 passes and 12.5 is refused; NaN is refused as well, because it never equals itself.
    if (std::trunc(number) != number) throw lua::TypeError(std::string("integer ") + key, fmt::format("{0}", number));
    // Read a second time as an integer, since a double holds whole numbers exactly only up to
    // 2^53.
    return table.RawGet<int64_t>(key);
}

// The ship table's "allTowers" sequence, in order.
void ReadTowers(const lua::Table& ship, TowerList& into) {
    const lua::Table towers = RequireTable(ship, "allTowers", "allTowers");
    // Lua sequences start at 1, so the count itself is the last valid index.
    for (int64_t i = 1, count = towers.RawLen(); i <= count; ++i) {
        const lua::Table tower = RequireTable(towers, i, "tower");
        auto* data = Pools().SpawnClass<TowerData>();
        // Added before the reads below: if one throws, the list already owns the record and
        // releases it.
        into.Add(data);
        data->ShipId = tower.RawGet<int32_t>("shipId");
        data->EquipId = tower.RawGet<int32_t>("equipId");
        data->EquipSrl = RequireSerial(tower, "equipSrl");
        data->Solt = tower.RawGet<int32_t>("solt");
        const lua::Table ids = RequireTable(tower, "towerIds", "towerIds");
        for (int64_t j = 1, n = ids.RawLen(); j <= n; ++j) data->TowerIds.push_back(ids.RawGet<int32_t>(j));
    }
}

}  // namespace

// The result equals the source only if this record's id list starts empty: [7] with a source of
// [8, 9] becomes [7, 8, 9].
void TowerData::Copy(const TowerData& source) {
    HOTFIX_HOOK(methods::TowerData::Copy, void, this, &source);
    EquipSrl = source.EquipSrl;
    ShipId = source.ShipId;
    EquipId = source.EquipId;
    Solt = source.Solt;
    State = source.State;
    TowerIds.insert(TowerIds.end(), source.TowerIds.begin(), source.TowerIds.end());
}

void TowerData::Clear() {
    HOTFIX_HOOK(methods::TowerData::Clear, void, this);
    ShipId = EquipId = Solt = 0;
    EquipSrl = 0;
    // Has to be emptied for reuse, because both ReadTowers and Copy append to it.
    TowerIds.clear();
    State = EquipState::Normal;
}

void TowerList::ReleaseAt(int32_t index) {
    // A bad index throws here, before anything is changed; a negative one becomes a huge unsigned
    // value and fails the same check.
    TowerData* tower = m_Towers.at(static_cast<size_t>(index));
    m_Towers.erase(m_Towers.begin() + index);
    Pools().DespawnClass(tower);
}

void TowerList::Release() {
    std::vector<TowerData*> towers;
    // The list is already empty while its towers go back, so a second call finds nothing to
    // release twice.
    towers.swap(m_Towers);
    for (TowerData* tower : towers) Pools().DespawnClass(tower);
}

// Drops the towers but leaves the ids alone, unlike Clear.
void MainShipData::Init() {
    HOTFIX_HOOK(methods::MainShipData::Init, void, this);
    TowerInfo.Release();
}

void MainShipData::Clear() {
    HOTFIX_HOOK(methods::MainShipData::Clear, void, this);
    ShipID = SkinConfigID = SkinModeID = 0;
    TowerInfo.Release();
}

void SubShipData::Init() {
    HOTFIX_HOOK(methods::SubShipData::Init, void, this);
    TowerInfo.Release();
}

void SubShipData::Clear() {
    HOTFIX_HOOK(methods::SubShipData::Clear, void, this);
    ShipID = SubShipID = SkinConfigID = SkinModeID = 0;
    TowerInfo.Release();
}

void ShowSkillBattleData::Init(const lua::Table& table) {
    HOTFIX_HOOK(methods::ShowSkillBattleData::Init, void, this, table);
    // Lets a description be read again into the same object: the old ships go back to their pools
    // first.
    Clear();
    Srl = RequireSerial(table, "srl");
    const lua::Table mainShip = RequireTable(table, "mainShip", "mainShip");
    MainShip = Pools().SpawnClass<MainShipData>();
    MainShip->Init();
    MainShip->ShipID = mainShip.RawGet<int32_t>("shipId");
    MainShip->SkinConfigID = mainShip.RawGet<int32_t>("shipSkinId");
    // Needs ShipID already set, because ReadSkin compares it with the skin's ship. Skin 0 means
    // none, and the model map then stays empty as Clear left it.
    if (MainShip->SkinConfigID != 0) ReadSkin();
    ReadTowers(mainShip, MainShip->TowerInfo);

    const lua::Table subShips = table.RawGet<lua::Table>("subShip");
    // The sub-ships are optional: without this key the description is complete with the main ship
    // alone.
    if (!subShips.Valid()) return;
    for (int64_t i = 1, n = subShips.RawLen(); i <= n; ++i) {
        const lua::Table entry = RequireTable(subShips, i, "subShip");
        auto* sub = Pools().SpawnClass<SubShipData>();
        sub->Init();
        SubShipInfoList.push_back(sub);
        sub->ShipID = entry.RawGet<int32_t>("subShipMainId");
        sub->SubShipID = entry.RawGet<int32_t>("subShipId");
        sub->SkinConfigID = MainShip->SkinConfigID;
        const auto replaced = m_NeedReplaceModeDir.find(sub->ShipID);
        // The lookup goes by the ship id, not by SubShipID; with no replacement the model is 0.
        sub->SkinModeID = replaced != m_NeedReplaceModeDir.end() ? replaced->second.ModeID : 0;
        ReadTowers(entry, sub->TowerInfo);
    }
}

void ShowSkillBattleData::ReadSkin() {
    m_NeedReplaceModeDir.clear();
    const CSV::CSVShipSkinConfig::Ptr skin = CSV::CSVShipSkinConfig::Get(MainShip->SkinConfigID);
    if (!skin) {
        Log::err(fmt::format("CSVShipSkinConfig has no row {0}: the preview shows the default models",
                             MainShip->SkinConfigID));
        return;
    }
    for (const std::string& text : skin->sListSubshipMod.value_or(std::vector<std::string>{})) {
        const std::vector<std::string> parts = Split(text, '#');
        SubShipReplaceModeData mode;
        // The count is tested first, so the parts are indexed only when all three exist. "101#7#3"
        // is read as ship 101, sub-ship 7, model 3, while "101#7" is logged and skipped.
        if (parts.size() != 3 || !TryParseInt(parts[0], mode.ShipID) || !TryParseInt(parts[1], mode.SubShipID) ||
            !TryParseInt(parts[2], mode.ModeID)) {
            Log::err(fmt::format("CSVShipSkinConfig {0}: sub-ship model \"{1}\" is not ship#sub-ship#model", skin->iId,
                                 text));
            continue;
        }
        if (!m_NeedReplaceModeDir.emplace(mode.ShipID, mode).second) {
            Log::err(fmt::format("CSVShipSkinConfig {0}: ship {1} has two sub-ship models, the first is kept",
                                 skin->iId, mode.ShipID));
        }
    }
    // A skin that belongs to another ship does not change the main ship's model, though its
    // sub-ship models stay in the map.
    if (skin->iMainShip == MainShip->ShipID) MainShip->SkinModeID = skin->iMod;
}

void ShowSkillBattleData::GetMainShipEquipChangeInfo(ShowSkillBattleData& newData, std::vector<TowerData*>& changes) {
    HOTFIX_HOOK(methods::ShowSkillBattleData::GetMainShipEquipChangeInfo, void, this, &newData, &changes);
    changes.clear();
    m_Solt2OldTowerIndex.clear();
    for (int32_t i = 0; i < MainShip->TowerInfo.Count(); ++i) {
        TowerData* tower = MainShip->TowerInfo[i];
        // Every tower counts as removed until the second loop finds it again. With slots 1 and 2
        // holding serials 50 and 60, and new ones holding 50 and 61, 50 returns to Normal, 60
        // stays Old and a copy of 61 enters the changes.
        tower->State = EquipState::Old;
        // Holds positions in the tower list, valid only until that list changes, so the map is
        // rebuilt on each call. If two towers share a slot, the later one is kept.
        m_Solt2OldTowerIndex[tower->Solt] = i;
    }
    for (TowerData* tower : newData.MainShip->TowerInfo.List()) {
        const auto known = m_Solt2OldTowerIndex.find(tower->Solt);
        if (known != m_Solt2OldTowerIndex.end() && MainShip->TowerInfo[known->second]->EquipSrl == tower->EquipSrl) {
            MainShip->TowerInfo[known->second]->State = EquipState::Normal;
            continue;
        }
        tower->State = EquipState::New;
        // A copy is needed because newData owns its towers and takes them back to the pool with
        // it. The copy belongs to nobody until the caller places it.
        auto* copy = Pools().SpawnClass<TowerData>();
        copy->Copy(*tower);
        changes.push_back(copy);
    }
}

void ShowSkillBattleData::Clear() {
    HOTFIX_HOOK(methods::ShowSkillBattleData::Clear, void, this);
    Srl = 0;
    std::vector<SubShipData*> subShips;
    subShips.swap(SubShipInfoList);
    for (SubShipData* sub : subShips) Pools().DespawnClass(sub);
    if (MainShip != nullptr) {
        MainShipData* ship = MainShip;
        // Detached before the despawn, like the sub-ship list above, so that running Clear again,
        // as the destructor does, finds nothing left.
        MainShip = nullptr;
        Pools().DespawnClass(ship);
    }
    m_Solt2OldTowerIndex.clear();
    m_NeedReplaceModeDir.clear();
}

}  // namespace game::NerroBattle
