#pragma once

// A fresh engine per test with its log captured, the script side's language texts
// ("L" followed by the id), design rows loaded from Lua table expressions, and builders
// of the ships a battle starts with.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/core/AirShipInfo.h"
#include "core/lua/ILuaScriptLoader.h"
#include "platform/lua/Lua.h"
#include "protocol/messages/common.pb.h"
#include "tests/battle/TableRows.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {

class BattleCheckTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces table T with the rows of a Lua table expression (see LoadTableRows).
    template <class T>
    void Load(const std::string& rows) {
        battletest::LoadTableRows<T>(state, rows);
    }

    bool Logged(engine::LogType type, const std::string& part) const;

    // A ship of `faction` with the given server serial, registry serial and owner.
    static std::unique_ptr<AirShipInfo> Ship(EFactionType faction, int64_t severSrl, uint32_t srl = 0,
                                             int64_t playerId = 0);
    // A turret record of `fortId` carrying equipment `equipId`.
    static pb::ProtoFortInfo Fort(int32_t fortId, int32_t equipId);
    static pb::ProtoPlaneInfo Plane(int32_t planeId, int64_t planeSrl);

    lua::State state;

private:
    struct Scripts : ILuaScriptLoader {
        std::optional<std::vector<std::uint8_t>> GetLuaByte(const std::string& name) override;
    } m_Scripts;
};

}  // namespace game::testing
