#pragma once

// A registry in a fake battle on a fresh engine, with helpers to build battle data and
// to read the registry's lists as serials.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleData.h"
#include "battle/core/FighterLogicColletion.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {

class RegistryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        battle.current = &registry;
        battle.battleData = &data;
    }
    void TearDown() override {
        registry.Dispose();
        EngineTest::TearDown();
    }

    // A ship of the battle data with its sub-ships (ship ids shipId + 1, + 2, ...).
    AirShipInfo& AddShip(int32_t shipId, EFactionType faction, int64_t playerId = 0, bool isMain = false,
                         int32_t subShips = 0) {
        auto& info = *data.AirShipInfos.emplace_back(std::make_unique<AirShipInfo>());
        Describe(info, shipId, faction, playerId, isMain);
        for (int32_t i = 1; i <= subShips; ++i) {
            Describe(*info.SubAirShips.emplace_back(std::make_unique<AirShipInfo>()), shipId + i, faction, playerId,
                     false);
        }
        return info;
    }

    template <class Fake>
    Fake& Get(uint32_t srl) {
        IFighter* fighter = nullptr;
        registry.TryGetFighter(srl, fighter);
        return dynamic_cast<Fake&>(*fighter);
    }

    FakeState& State(uint32_t srl) {
        IFighter* fighter = nullptr;
        registry.TryGetFighter(srl, fighter);
        return dynamic_cast<FakeState&>(*fighter);
    }

    static std::vector<uint32_t> Srls(const std::vector<IFighter*>& fighters) {
        std::vector<uint32_t> srls;
        for (const IFighter* fighter : fighters) {
            srls.push_back(fighter->Srl());
        }
        return srls;
    }

    // The journal lines that start with the prefix, from the last Forget on.
    std::vector<std::string> Lines(const std::string& prefix) const {
        std::vector<std::string> lines;
        std::copy_if(battle.journal.begin() + static_cast<std::ptrdiff_t>(m_Forgotten), battle.journal.end(),
                     std::back_inserter(lines),
                     [&prefix](const std::string& line) { return line.starts_with(prefix); });
        return lines;
    }
    std::vector<std::string> Lines() const { return Lines(""); }
    void Forget() { m_Forgotten = battle.journal.size(); }

    // The texts of the logged lines of the type, without the logger's stamp.
    std::vector<std::string> Logged(engine::LogType type) const {
        std::vector<std::string> texts;
        for (const std::string& line : log->Messages(type)) {
            std::size_t end = line.find("] ");
            texts.push_back(end == std::string::npos ? line : line.substr(end + 2));
        }
        return texts;
    }

    FakeBattle battle;
    BattleData data;
    FighterLogicColletion registry{battle};

private:
    static void Describe(AirShipInfo& info, int32_t shipId, EFactionType faction, int64_t playerId, bool isMain) {
        info.ShipID = shipId;
        info.SkinID = shipId * 10;
        info.FactionType = faction;
        info.PlayerId = playerId;
        info.IsMain = isMain;
        info.Hp = shipId + 1;
        info.MaxHp = shipId + 2;
        info.Shield = shipId + 3;
        info.MaxShield = shipId + 4;
    }

    std::size_t m_Forgotten = 0;
};

}  // namespace game::testing
