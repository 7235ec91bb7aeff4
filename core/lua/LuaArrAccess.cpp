/*
 * Lets compiled code read and write the numbers in a script's table by index. A script gets an
 * accessor from CreateLuaShareAccess and passes it with a table to lua_safe_pin_bind, which ends
 * in the accessor's OnPin. From then on the gets and sets go through CheckIndex and then touch the
 * live table itself, so both sides see the same values. Before a pin, and again after OnGC, reads
 * give 0 and writes are dropped.
 */
#include "core/lua/LuaArrAccess.h"

#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

using Base = methods::LuaArrAccess;
using Pinned = methods::LuaArrAccess64;

// A float slot as an integer: toward zero; NaN and values out of range give
// the type's minimum, as x86 conversion instructions do.
template <class T>
T Truncate(double value) {
    // Written as a negated range test so that NaN, which fails both comparisons, takes the minimum
    // branch. The upper bound is the negated minimum because that power of two is exact in a
    // double, while the 64-bit maximum is not. For 32 bits, 2147483647.9 gives 2147483647, but
    // 2147483648.0 gives -2147483648.
    if (!(value >= static_cast<double>(std::numeric_limits<T>::min()) &&
          value < -static_cast<double>(std::numeric_limits<T>::min())))
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// The number in slot `index` of the table `m_table` reads through.
struct Slot {
    // When false, the value is in number, which stays 0 for a slot that holds no number.
    bool isInteger = false;
    lua_Integer integer = 0;
    double number = 0;
};

// The read is raw, so an __index metamethod is not consulted. The caller must have checked the
// index and the pin first.
Slot ReadSlot(const lua::Table& table, std::int32_t index) {
    lua_State* L = table.Thread();
    lua::detail::StackGuard guard(L);
    table.Push(L);
    lua_rawgeti(L, -1, index);
    Slot slot;
    // Integers are kept apart from floats because a 64-bit integer above 2^53 may not survive a
    // trip through double.
    if (lua_isinteger(L, -1)) {
        slot.isInteger = true;
        slot.integer = lua_tointeger(L, -1);
    } else if (lua_type(L, -1) == LUA_TNUMBER) {
        // Reached by type, not by convertibility, so a string such as "12" is left alone and reads
        // as 0.
        slot.number = lua_tonumber(L, -1);
    }
    return slot;
}

}  // namespace

std::string LuaArrAccess::ToString() {
    HOTFIX_HOOK(Base::ToString, std::string, this);
    return "LuaArrAccess Unknown Type";
}

void LuaArrAccess::OnPin(std::uint64_t address, lua::Table table) {
    HOTFIX_HOOK(Base::OnPin, void, this, address, table);
}

void LuaArrAccess::OnGC() { HOTFIX_HOOK(Base::OnGC, void, this); }
void LuaArrAccess::AutoDetectArch() { HOTFIX_HOOK(Base::AutoDetectArch, void, this); }

bool LuaArrAccess::IsValid() {
    HOTFIX_HOOK(Base::IsValid, bool, this);
    return false;
}

std::int32_t LuaArrAccess::GetArrayCapacity() {
    HOTFIX_HOOK(Base::GetArrayCapacity, std::int32_t, this);
    return 0;
}

std::int32_t LuaArrAccess::GetInt(std::int32_t index) {
    HOTFIX_HOOK(Base::GetInt, std::int32_t, this, index);
    return 0;
}

void LuaArrAccess::SetInt(std::int32_t index, std::int32_t value) {
    HOTFIX_HOOK(Base::SetInt, void, this, index, value);
}

double LuaArrAccess::GetDouble(std::int32_t index) {
    HOTFIX_HOOK(Base::GetDouble, double, this, index);
    return 0;
}

void LuaArrAccess::SetDouble(std::int32_t index, double value) {
    HOTFIX_HOOK(Base::SetDouble, void, this, index, value);
}

void LuaArrAccess::SetLong(std::int32_t index, std::int64_t value) {
    HOTFIX_HOOK(Base::SetLong, void, this, index, value);
}

std::int64_t LuaArrAccess::GetLong(std::int32_t index) {
    HOTFIX_HOOK(Base::GetLong, std::int64_t, this, index);
    return 0;
}

std::string LuaArrAccess64::ToString() {
    HOTFIX_HOOK(Pinned::ToString, std::string, this);
    return "LuaTablePin64 " + std::to_string(m_address);
}

void LuaArrAccess64::OnPin(std::uint64_t address, lua::Table table) {
    HOTFIX_HOOK(Pinned::OnPin, void, this, address, table);
    // The address serves as an identity and as the pinned mark; elements are reached through
    // m_table. A second pin replaces the first.
    m_address = address;
    m_table = std::move(table);
}

void LuaArrAccess64::OnGC() {
    HOTFIX_HOOK(Pinned::OnGC, void, this);
    m_address = 0;
    m_table.Reset();
}

bool LuaArrAccess64::IsValid() {
    HOTFIX_HOOK(Pinned::IsValid, bool, this);
    return m_address != 0 && m_table.Valid();
}

std::int32_t LuaArrAccess64::GetArrayCapacity() {
    HOTFIX_HOOK(Pinned::GetArrayCapacity, std::int32_t, this);
    if (!IsValid()) return 0;
    // This is the table's length, not its allocated space: {10, 20, 30} gives 3. With nil holes
    // Lua may report any border as the length.
    return static_cast<std::int32_t>(m_table.RawLen());
}

// Tests the pin before the range, so an unpinned accessor returns false for any index and does not
// throw. With three elements, index 4 throws "index error 4 3", and index 0 is refused as well.
// The setters call this too, so they can replace an element but cannot append one.
bool LuaArrAccess64::CheckIndex(std::int32_t index) {
    if (!IsValid()) return false;
    const std::int32_t capacity = GetArrayCapacity();
    if (index < 1 || index > capacity)
        throw lua::LuaAdapterException(fmt::format("index error {0} {1}", index, capacity));
    return true;
}

std::int32_t LuaArrAccess64::GetInt(std::int32_t index) {
    HOTFIX_HOOK(Pinned::GetInt, std::int32_t, this, index);
    if (!CheckIndex(index)) return 0;
    const Slot slot = ReadSlot(m_table, index);
    // The two kinds overflow differently: the integer 4294967297 keeps its low 32 bits and gives
    // 1, while the float 4294967297.0 gives the 32-bit minimum.
    return slot.isInteger ? static_cast<std::int32_t>(slot.integer) : Truncate<std::int32_t>(slot.number);
}

std::int64_t LuaArrAccess64::GetLong(std::int32_t index) {
    HOTFIX_HOOK(Pinned::GetLong, std::int64_t, this, index);
    if (!CheckIndex(index)) return 0;
    const Slot slot = ReadSlot(m_table, index);
    return slot.isInteger ? slot.integer : Truncate<std::int64_t>(slot.number);
}

double LuaArrAccess64::GetDouble(std::int32_t index) {
    HOTFIX_HOOK(Pinned::GetDouble, double, this, index);
    if (!CheckIndex(index)) return 0;
    const Slot slot = ReadSlot(m_table, index);
    return slot.isInteger ? static_cast<double>(slot.integer) : slot.number;
}

void LuaArrAccess64::SetInt(std::int32_t index, std::int32_t value) {
    HOTFIX_HOOK(Pinned::SetInt, void, this, index, value);
    // Widened so that RawSetI gets the same argument type as from SetLong.
    if (CheckIndex(index)) m_table.RawSetI(index, static_cast<std::int64_t>(value));
}

void LuaArrAccess64::SetLong(std::int32_t index, std::int64_t value) {
    HOTFIX_HOOK(Pinned::SetLong, void, this, index, value);
    if (CheckIndex(index)) m_table.RawSetI(index, value);
}

void LuaArrAccess64::SetDouble(std::int32_t index, double value) {
    HOTFIX_HOOK(Pinned::SetDouble, void, this, index, value);
    if (CheckIndex(index)) m_table.RawSetI(index, value);
}

void LuaArrAccessAPI::RegisterPinFunc(lua::State& state) {
    HOTFIX_HOOK(Base::RegisterPinFunc, void);
    lua_State* L = state.L();
    lua::detail::StackGuard guard(L);
    lua::detail::PushNative(L, "lua_safe_pin_bind", [](lua_State* S) {
        PinFunction(S);
        return 0;
    });
    lua_pushglobaltable(L);
    // lua_setfield takes the value from the top of the stack, so the function is moved above the
    // globals table: function, globals becomes globals, function.
    lua_insert(L, -2);
    lua_setfield(L, -2, "lua_safe_pin_bind");
    // Read back because a metatable on the globals table can divert or ignore the assignment.
    lua_getfield(L, -1, "lua_safe_pin_bind");
    if (!lua_isfunction(L, -1)) throw std::runtime_error("Can't set the global lua_safe_pin_bind");
}

// Runs as the body of the Lua function, so stack slots 1 and 2 are its arguments. Its hook number,
// like those of the other two API functions, sits in the LuaArrAccess block.
void LuaArrAccessAPI::PinFunction(lua_State* L) {
    HOTFIX_HOOK(Base::PinFunction, void);
    if (lua_type(L, 1) != LUA_TTABLE) return;
    const void* address = lua_topointer(L, 1);
    if (!address) return;
    lua::detail::ObjectState found;
    void* accessor = lua::detail::ToObject(L, 2, lua::detail::ClassOf<LuaArrAccess>(), found);
    if (found != lua::detail::ObjectState::Ok) return;
    // The cast must name LuaArrAccess, the class ToObject was asked for, because the pointer
    // arrives as void*. The virtual call then picks the override of the real accessor.
    static_cast<LuaArrAccess*>(accessor)->OnPin(reinterpret_cast<std::uintptr_t>(address), lua::Table(lua::Ref(L, 1)));
}

std::shared_ptr<LuaArrAccess> LuaArrAccessAPI::CreateLuaShareAccess() {
    HOTFIX_HOOK(Base::CreateLuaShareAccess, std::shared_ptr<LuaArrAccess>);
    return std::make_shared<LuaArrAccess64>();
}

}  // namespace game

LUA_BINDING(LuaArrAccess) {
    using game::LuaArrAccess;
    lua::Class<LuaArrAccess>(state, "LuaArrAccess")
        .Method<&LuaArrAccess::ToString>("ToString")
        .Method<&LuaArrAccess::OnGC>("OnGC")
        .Method<&LuaArrAccess::AutoDetectArch>("AutoDetectArch")
        .Method<&LuaArrAccess::IsValid>("IsValid")
        .Method<&LuaArrAccess::GetArrayCapacity>("GetArrayCapacity")
        .Method<&LuaArrAccess::GetInt>("GetInt")
        .Method<&LuaArrAccess::SetInt>("SetInt")
        .Method<&LuaArrAccess::GetDouble>("GetDouble")
        .Method<&LuaArrAccess::SetDouble>("SetDouble")
        .Method<&LuaArrAccess::SetLong>("SetLong")
        .Method<&LuaArrAccess::GetLong>("GetLong");
    // Adds no methods of its own: the base class's bound methods are virtual and reach the
    // overrides.
    lua::Class<game::LuaArrAccess64, LuaArrAccess>(state, "LuaArrAccess64");
    lua::Class<game::LuaArrAccessAPI>(state, "LuaArrAccessAPI")
        .StaticFunction<&game::LuaArrAccessAPI::CreateLuaShareAccess>("CreateLuaShareAccess");
}
