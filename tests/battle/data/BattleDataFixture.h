#pragma once

// Sample design rows for the battle data, the engine's error log captured, and
// builders of the server records a battle starts from.
//
// Rows: ship 1001 (level group 1, ship type 3, force 2; initial values Hp_Max 10,
// Attack 5, CritChance 200) and its robot form 7001 (Hp_Max 20); level 1/5
// (hp x100, shield x50, attack x20); turrets 11 (battery group 4) and 12
// (group 5); equipment 21; cultivations 31 (card 41), 32 (card 42), 33 (card 999,
// which has no row); cards 41 (sort 3) and 42 (sort 1); skill attribute 51
// (skill 61, level 2); crew attributes 71 (cultivation 31 twice) and 72 (only
// for ship type 9); union boss 81 (barrier 9001); stellar monsters 91 (type 1)
// and 92 (type 2); "PvPHPParam" 2.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/lua/Lua.h"
#include "protocol/messages/common.pb.h"
#include "tests/battle/TableRows.h"

namespace game::test {

class BattleDataTest : public ::testing::Test {
protected:
    BattleDataTest();
    ~BattleDataTest() override;

    // Replaces table T with the rows of a Lua table expression (see LoadTableRows).
    template <class T>
    void Load(const std::string& rows) {
        battletest::LoadTableRows<T>(state, rows);
    }

    // Whether some captured error line contains `text`.
    bool Logged(const std::string& text) const;

    // A ship record of ship 1001 at level 5.
    static pb::ProtoBattleShipInfo Ship(bool mainShip, int32_t position, int64_t shipSrl = 0);
    // A turret record with equipment 21 and the given developments (cultivation id, count).
    static pb::ProtoFortInfo Fort(int32_t fortId, std::vector<std::pair<int32_t, int32_t>> develops = {});
    static pb::PBAttrValue Attr(int32_t type, float value);
    static pb::ProtoBattlePlayerInfo Player(int64_t playerId, std::vector<pb::ProtoBattleShipInfo> ships,
                                            std::vector<pb::ProtoBattleShipInfo> aidShips = {});

    lua::State state;
    std::vector<std::string> errors;

private:
    int m_logToken = 0;
};

}  // namespace game::test
