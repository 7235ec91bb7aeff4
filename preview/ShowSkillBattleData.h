#pragma once

// The description of one skill preview, read from the table the Lua screen hands over:
// the main ship with its skin and the equipment on its slots, the sub-ships beside it with
// theirs, and the skin's model replacements for the sub-ships. Every record is pooled and
// goes back to its pool with the record that owns it (a ship record owns its towers, the
// description its ships). A table that lacks a required key or holds a value of the wrong
// kind is refused with lua::TypeError (nothing of the partly read description survives).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/boot/IClear.h"
#include "platform/lua/Lua.h"

namespace game::NerroBattle {

enum class EquipState : int32_t { Normal = 0, New = 1, Old = 2 };

// One equipment mounted on a ship: the ship's design id, the equipment and its instance
// serial, the slot, and the turrets it occupies (one cannon per turret id).
class TowerData final : public IClear {
public:
    int32_t ShipId = 0;
    int32_t EquipId = 0;
    int64_t EquipSrl = 0;
    int32_t Solt = 0;
    std::vector<int32_t> TowerIds;
    EquipState State = EquipState::Normal;

    // The values of `source`; its turret ids are appended to this record's.
    void Copy(const TowerData& source);
    void Clear() override;
};

// The towers of one ship record, owned by it: each goes back to its pool with the list.
class TowerList {
public:
    TowerList() = default;
    TowerList(const TowerList&) = delete;
    TowerList& operator=(const TowerList&) = delete;
    ~TowerList() { Release(); }

    const std::vector<TowerData*>& List() const { return m_Towers; }
    int32_t Count() const { return static_cast<int32_t>(m_Towers.size()); }
    TowerData* operator[](int32_t index) const { return m_Towers.at(static_cast<size_t>(index)); }
    // Takes ownership.
    void Add(TowerData* tower) { m_Towers.push_back(tower); }
    // Returns the tower at the index to its pool.
    void ReleaseAt(int32_t index);
    void Release();

private:
    std::vector<TowerData*> m_Towers;
};

class MainShipData final : public IClear {
public:
    int32_t ShipID = 0;
    int32_t SkinConfigID = 0;
    // 0 for the ship's default model.
    int32_t SkinModeID = 0;
    TowerList TowerInfo;

    void Init();
    void Clear() override;
};

class SubShipData final : public IClear {
public:
    int32_t ShipID = 0;
    int32_t SubShipID = 0;
    int32_t SkinConfigID = 0;
    int32_t SkinModeID = 0;
    TowerList TowerInfo;

    void Init();
    void Clear() override;
};

struct SubShipReplaceModeData {
    int32_t ShipID = 0;
    int32_t SubShipID = 0;
    int32_t ModeID = 0;
};

class ShowSkillBattleData final : public IClear {
public:
    int64_t Srl = 0;
    MainShipData* MainShip = nullptr;
    std::vector<SubShipData*> SubShipInfoList;

    ShowSkillBattleData() = default;
    ShowSkillBattleData(const ShowSkillBattleData&) = delete;
    ShowSkillBattleData& operator=(const ShowSkillBattleData&) = delete;
    ~ShowSkillBattleData() override { Clear(); }

    void Init(const lua::Table& table);
    // Marks this description's main-ship towers Old, sets back to Normal those the new
    // description keeps (same slot, same equipSrl) and fills `changes` with pooled copies
    // of the new ones (marked New in `newData`). Only the main ship's list is compared.
    void GetMainShipEquipChangeInfo(ShowSkillBattleData& newData, std::vector<TowerData*>& changes);
    void Clear() override;

    const std::unordered_map<int32_t, SubShipReplaceModeData>& NeedReplaceModeDir() const {
        return m_NeedReplaceModeDir;
    }

private:
    void ReadSkin();

    std::unordered_map<int32_t, int32_t> m_Solt2OldTowerIndex;
    std::unordered_map<int32_t, SubShipReplaceModeData> m_NeedReplaceModeDir;
};

}  // namespace game::NerroBattle
