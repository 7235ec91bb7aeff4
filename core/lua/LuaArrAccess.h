#pragma once

// Shared array access: a script pins one of its tables to an accessor with
// lua_safe_pin_bind(table, accessor), and compiled code then reads and writes
// the table's array part through the accessor.

#include "platform/lua/Lua.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// The accessor interface; on its own it does nothing: reads give 0, writes are
// ignored, and it is never valid.
class LuaArrAccess {
public:
    virtual ~LuaArrAccess() = default;

    virtual std::string ToString();
    // `table` is the pinned table, `address` its identity.
    virtual void OnPin(std::uint64_t address, lua::Table table);
    virtual void OnGC();
    virtual void AutoDetectArch();
    virtual bool IsValid();
    virtual std::int32_t GetArrayCapacity();
    virtual std::int32_t GetInt(std::int32_t index);
    virtual void SetInt(std::int32_t index, std::int32_t value);
    virtual double GetDouble(std::int32_t index);
    virtual void SetDouble(std::int32_t index, double value);
    virtual void SetLong(std::int32_t index, std::int64_t value);
    virtual std::int64_t GetLong(std::int32_t index);
};

// The accessor of a pinned table, 1-based. Indices outside 1..capacity raise
// LuaAdapterException "index error {index} {capacity}" while pinned; unpinned,
// reads give 0 and writes do nothing. The pin holds a registry reference, so
// the table stays alive while pinned.
class LuaArrAccess64 : public LuaArrAccess {
public:
    std::string ToString() override;
    void OnPin(std::uint64_t address, lua::Table table) override;
    void OnGC() override;
    bool IsValid() override;
    std::int32_t GetArrayCapacity() override;
    std::int32_t GetInt(std::int32_t index) override;
    void SetInt(std::int32_t index, std::int32_t value) override;
    double GetDouble(std::int32_t index) override;
    void SetDouble(std::int32_t index, double value) override;
    void SetLong(std::int32_t index, std::int64_t value) override;
    std::int64_t GetLong(std::int32_t index) override;

private:
    // The table on the stack at element `index`, or false when unpinned.
    bool CheckIndex(std::int32_t index);

    std::uint64_t m_address = 0;
    lua::Table m_table;
};

class LuaArrAccessAPI {
public:
    // Sets the global "lua_safe_pin_bind"; raises an error when that fails.
    static void RegisterPinFunc(lua::State& state);
    // lua_safe_pin_bind(table, accessor): pins a table to an accessor; anything
    // else does nothing.
    static void PinFunction(lua_State* L);
    static std::shared_ptr<LuaArrAccess> CreateLuaShareAccess();
};

}  // namespace game
