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
#include "tests/core/EngineFixture.h"

namespace game::testing {

class BattleCheckTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces table T with the rows of a Lua table expression; Row{...} gives a row with
    // every number and flag it lacks set to 0 / false.
    template <class T>
    void Load(const std::string& rows) {
        state.SetGlobal("Row", std::function<lua::Table(lua::Table)>([](lua::Table row) {
            T::Columns().ForEach([&](const auto& column) {
                using Cell = std::remove_reference_t<decltype(std::declval<T&>().*(column.member))>;
                if constexpr (std::is_arithmetic_v<Cell>) {
                    if (!row.template RawGet<lua::Ref>(column.key).Valid()) row.RawSet(column.key, Cell{});
                }
            });
            return row;
        }));
        const std::string code = "return " + rows;
        const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(code.data()), code.size()};
        T::InitConfig(state.Load(bytes, "rows").template Call<lua::Table>());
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
