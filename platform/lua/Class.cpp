#include "platform/lua/Class.h"

#include <stdexcept>

namespace lua::detail {
namespace {

constexpr int kMemberTables = 6;
const char kMemberKeys[kMemberTables] = {};
// The metatable's key of the object index function, kept while `__index` is
// the methods table.
const char kIndexFunctionKey = 0;

const void* KeyOf(MemberTable which) { return &kMemberKeys[static_cast<int>(which)]; }

// The class of the index functions below, held by Lua so that they can check
// their upvalue before they follow it.
struct ClassHandle final : HeldAs<ClassHandle> {
    explicit ClassHandle(const ClassInfo& c) : cls(&c) {}
    const ClassInfo* cls;
};

// The index functions' upvalues (the statics' own has none): member tables
// first, then the class. Once a script replaced an upvalue of a C function
// (UpvalueWatch.h), each function checks its own before it reads them: a raw
// access to a value that is not a table, or a class read from another
// userdata, would reach memory that is not one.
[[gnu::always_inline]] inline bool UpvaluesIntact(lua_State* L, int tables, int classUpvalue) {
    if (!CoreOf(L)->upvaluesReplaced) [[likely]]
        return true;
    for (int i = 1; i <= tables; ++i)
        if (lua_type(L, lua_upvalueindex(i)) != LUA_TTABLE) return false;
    return HeldAt<ClassHandle>(L, lua_upvalueindex(classUpvalue));
}

// The class in an upvalue, or null when its handle was finalised by hand.
[[gnu::always_inline]] inline const ClassInfo* ClassUpvalue(lua_State* L, int upvalue) {
    const ClassHandle* handle = HeldUpvalue<ClassHandle>(L, upvalue);
    return handle ? handle->cls : nullptr;
}

// Looks the key at index 2 up in the same member table as `own` of every
// bound base of `cls`; pushes the value and returns true, or pushes nothing.
// A hit is remembered in `own`.
bool LookupInBases(lua_State* L, int own, const ClassInfo* cls, MemberTable which) {
    for (const ClassInfo* base = cls ? cls->parent : nullptr; base; base = base->parent) {
        if (!PushMetatable(L, *base)) continue;
        if (lua_rawgetp(L, -1, KeyOf(which)) == LUA_TTABLE) {
            lua_pushvalue(L, 2);
            if (lua_rawget(L, -2) != LUA_TNIL) {
                lua_replace(L, -3);
                lua_pop(L, 1);
                lua_pushvalue(L, 2);
                lua_pushvalue(L, -2);
                lua_rawset(L, own);
                return true;
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 2);
    }
    return false;
}

// The same, looking in `own` first.
bool Lookup(lua_State* L, int own, const ClassInfo* cls, MemberTable which) {
    lua_pushvalue(L, 2);
    if (lua_rawget(L, own) != LUA_TNIL) return true;
    lua_pop(L, 1);
    return LookupInBases(L, own, cls, which);
}

const char* KeyText(lua_State* L) { return lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : "?"; }

// These metamethods use only the Lua API and keep no C++ state, so the Lua
// errors they raise unwind nothing but their own frame. A getter they read
// through (CallGetter, a static getter) runs in a native scope of its own,
// whose error is raised after the getter returned.

// Upvalues: methods, getters, class. A method of the class itself, the usual
// case, is one raw lookup; the class is read only when the lookup goes on.
// Only indices 1 and 2 are read, and the result is the top value, so neither
// the arguments nor a missed lookup's nil are trimmed (a missing argument
// reads as nil).
int IndexObject(lua_State* L) {
    if (!UpvaluesIntact(L, 2, 3)) [[unlikely]]
        return RaiseReplacedUpvalue(L, "__index");
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) return 1;
    const ClassInfo* cls = ClassUpvalue(L, 3);
    if (!cls) return RaiseReplacedUpvalue(L, "__index");
    if (LookupInBases(L, lua_upvalueindex(1), cls, MemberTable::Methods)) return 1;
    if (Lookup(L, lua_upvalueindex(2), cls, MemberTable::Getters)) return CallGetter(L);
    lua_pushnil(L);
    return 1;
}

// The methods table's own `__index`, reached when an object's `__index` is
// that table and the key is not in it: a method of a base. Upvalues: methods,
// class.
int IndexBaseMethods(lua_State* L) {
    const ClassInfo* cls = UpvaluesIntact(L, 1, 2) ? ClassUpvalue(L, 2) : nullptr;
    if (!cls) return RaiseReplacedUpvalue(L, "__index");
    if (!Lookup(L, lua_upvalueindex(1), cls, MemberTable::Methods)) lua_pushnil(L);
    return 1;
}

// Upvalues: setters, getters, class.
int NewIndexObject(lua_State* L) {
    lua_settop(L, 3);
    const ClassInfo* cls = UpvaluesIntact(L, 2, 3) ? ClassUpvalue(L, 3) : nullptr;
    if (!cls) return RaiseReplacedUpvalue(L, "__newindex");
    if (Lookup(L, lua_upvalueindex(1), cls, MemberTable::Setters)) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }
    if (Lookup(L, lua_upvalueindex(2), cls, MemberTable::Getters))
        return luaL_error(L, "property '%s' of '%s' is read-only", KeyText(L), cls->Name().c_str());
    return luaL_error(L, "'%s' has no member '%s'", cls->Name().c_str(), KeyText(L));
}

// The static getter of `slot`'s class named by the key at index 2, or null.
[[gnu::always_inline]] inline const StaticGetter* FindStaticGetter(lua_State* L, std::size_t slot) {
    const auto& statics = CoreOf(L)->statics;
    if (slot >= statics.size() || lua_type(L, 2) != LUA_TSTRING) return nullptr;
    std::size_t length = 0;
    const char* key = lua_tolstring(L, 2, &length);
    return statics[slot].Find({key, length});
}

// Reached for a key the class table does not hold. Upvalues: static setters,
// class.
int NewIndexStatic(lua_State* L) {
    lua_settop(L, 3);
    const ClassInfo* cls = UpvaluesIntact(L, 1, 2) ? ClassUpvalue(L, 2) : nullptr;
    if (!cls) return RaiseReplacedUpvalue(L, "__newindex");
    lua_pushvalue(L, 2);
    if (lua_rawget(L, lua_upvalueindex(1)) != LUA_TNIL) {
        lua_pushvalue(L, 3);
        lua_call(L, 1, 0);
        return 0;
    }
    if (FindStaticGetter(L, cls->slot))
        return luaL_error(L, "property '%s' of '%s' is read-only", KeyText(L), cls->Name().c_str());
    return luaL_error(L, "class table '%s' is read-only", cls->Name().c_str());
}

// Upvalues: the class table, class. Name(...) is Name.New(...).
int CallStatic(lua_State* L) {
    const ClassInfo* cls = UpvaluesIntact(L, 1, 2) ? ClassUpvalue(L, 2) : nullptr;
    if (!cls) return RaiseReplacedUpvalue(L, "__call");
    lua_pushliteral(L, "New");
    if (lua_rawget(L, lua_upvalueindex(1)) == LUA_TNIL)
        return luaL_error(L, "'%s' has no constructor", cls->Name().c_str());
    lua_replace(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Upvalues: two member tables and the class handle at `handle`.
void PushClosure(lua_State* L, int metatable, MemberTable first, MemberTable second, int handle, lua_CFunction f) {
    lua_rawgetp(L, metatable, KeyOf(first));
    lua_rawgetp(L, metatable, KeyOf(second));
    lua_pushvalue(L, handle);
    lua_pushcclosure(L, f, 3);
}

void PlaceAtPath(lua_State* L, const std::string& path) {
    StackGuard guard(L);
    const int value = lua_gettop(L);
    lua_pushglobaltable(L);
    std::size_t start = 0;
    for (auto dot = path.find('.'); dot != std::string::npos; dot = path.find('.', start)) {
        const std::string part = path.substr(start, dot - start);
        lua_pushlstring(L, part.data(), part.size());
        const int type = lua_rawget(L, -2);
        if (type == LUA_TNIL) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, part.data(), part.size());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        } else if (type != LUA_TTABLE) {
            throw std::logic_error("cannot bind '" + path + "': '" + part + "' is not a table");
        }
        lua_remove(L, -2);
        start = dot + 1;
    }
    const std::string last = path.substr(start);
    lua_pushlstring(L, last.data(), last.size());
    lua_pushvalue(L, value);
    lua_rawset(L, -3);
}

bool HasGetters(lua_State* L, const ClassInfo& cls) {
    StackGuard guard(L);
    if (!PushMetatable(L, cls) || lua_rawgetp(L, -1, KeyOf(MemberTable::Getters)) != LUA_TTABLE) return false;
    lua_pushnil(L);
    return lua_next(L, -2) != 0;
}

// An object's `__index` is its methods table while neither its class nor a
// base has a getter, so that a method is found inside Lua without a call;
// else the object index function, which getters need since they read the
// object (an `__index` function reached through a table gets the table).
void ChooseIndex(lua_State* L, const ClassInfo& cls) {
    StackGuard guard(L);
    if (!PushMetatable(L, cls)) return;
    const int mt = lua_gettop(L);
    if (lua_rawgetp(L, mt, &kIndexFunctionKey) != LUA_TFUNCTION) return;  // not a bound class
    bool getters = false;
    for (const ClassInfo* c = &cls; c && !getters; c = c->parent) getters = HasGetters(L, *c);
    if (!getters) lua_rawgetp(L, mt, KeyOf(MemberTable::Methods));
    lua_setfield(L, mt, "__index");
}

void InitClass(lua_State* L, ClassInfo& cls, const std::string& path) {
    const int mt = lua_gettop(L);
    for (int i = 0; i < kMemberTables; ++i) {
        lua_newtable(L);
        lua_rawsetp(L, mt, &kMemberKeys[i]);
    }
    PushHeld<ClassHandle>(L, cls);
    const int handle = lua_gettop(L);
    lua_rawgetp(L, mt, KeyOf(MemberTable::Methods));
    lua_createtable(L, 0, 1);
    lua_pushvalue(L, -2);
    lua_pushvalue(L, handle);
    lua_pushcclosure(L, IndexBaseMethods, 2);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
    PushClosure(L, mt, MemberTable::Methods, MemberTable::Getters, handle, IndexObject);
    lua_rawsetp(L, mt, &kIndexFunctionKey);
    ChooseIndex(L, cls);
    PushClosure(L, mt, MemberTable::Setters, MemberTable::Getters, handle, NewIndexObject);
    lua_setfield(L, mt, "__newindex");

    auto& statics = CoreOf(L)->statics;
    if (statics.size() <= cls.slot) statics.resize(cls.slot + 1);
    lua_rawgetp(L, mt, KeyOf(MemberTable::Constants));
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, cls.indexStatics);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_pop(L, 1);
    lua_rawgetp(L, mt, KeyOf(MemberTable::Statics));  // the class table
    lua_createtable(L, 0, 6);
    lua_pushcfunction(L, cls.indexStatics);
    lua_setfield(L, -2, "__index");
    lua_rawgetp(L, mt, KeyOf(MemberTable::StaticSetters));
    lua_pushvalue(L, handle);
    lua_pushcclosure(L, NewIndexStatic, 2);
    lua_setfield(L, -2, "__newindex");
    lua_pushvalue(L, -2);
    lua_pushvalue(L, handle);
    lua_pushcclosure(L, CallStatic, 2);
    lua_setfield(L, -2, "__call");
    lua_pushstring(L, path.c_str());
    lua_setfield(L, -2, "__name");
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, -2);
    PlaceAtPath(L, path);
    lua_pop(L, 2);  // the class table and the handle
}

// A class table's `__index` is the statics index function, so that a static
// property's read misses one table before the call; once the class has a
// constant it is the constants table, whose own `__index` is that function.
// Constants are not kept raw in the class table as its functions are: Lua
// calls `__newindex` only for a key the table lacks, so a raw constant would
// take any plain assignment, and enums would no longer be read-only. The
// static properties of a class with constants pay the table level in front.
// The metatable is set raw: through the debug library a script can give the
// class table one of its own.
void IndexConstantsFirst(lua_State* L, ClassInfo& cls, const std::string& path) {
    StackGuard guard(L);
    PushMemberTable(L, cls, path, MemberTable::Statics);
    if (!lua_getmetatable(L, -1)) return;
    lua_pushliteral(L, "__index");
    PushMemberTable(L, cls, path, MemberTable::Constants);
    lua_rawset(L, -3);
}

}  // namespace

// Reached when the class table (and its constants table, where the class has
// constants) has no such key: a static property. The function has no upvalue
// and reads only the key, so a script that reaches it through the debug
// library and calls it with any arguments reads this class's statics or nil.
int IndexStatics(lua_State* L, std::size_t slot) {
    const StaticGetter* getter = FindStaticGetter(L, slot);
    if (!getter) {
        lua_pushnil(L);
        return 1;
    }
    return Cross(L, [&] {
        getter->Read(L);
        return 1;
    });
}

void PushMemberTable(lua_State* L, ClassInfo& cls, const std::string& path, MemberTable which) {
    const auto dot = path.rfind('.');
    PushNewMetatable(L, cls, dot == std::string::npos ? path : path.substr(dot + 1));
    if (lua_rawgetp(L, -1, KeyOf(MemberTable::Methods)) != LUA_TTABLE) {
        lua_pop(L, 1);
        InitClass(L, cls, path);
    } else {
        lua_pop(L, 1);
    }
    // The member tables live in the class's metatable, which the debug
    // library can reach; a raw set into a value that is not a table would
    // write into memory that is not one.
    if (lua_rawgetp(L, -1, KeyOf(which)) != LUA_TTABLE) {
        lua_pop(L, 2);
        throw std::logic_error("cannot bind '" + path + "': a member table of its class was replaced");
    }
    lua_remove(L, -2);
}

void SetStaticGetter(lua_State* L, ClassInfo& cls, const std::string& path, const char* name,
                     std::unique_ptr<StaticGetter> getter) {
    PushMemberTable(L, cls, path, MemberTable::Statics);
    lua_pop(L, 1);
    CoreOf(L)->statics[cls.slot].Set(name, std::move(getter));
}

void SetMember(lua_State* L, ClassInfo& cls, const std::string& path, MemberTable which, const char* name) {
    StackGuard guard(L, lua_gettop(L) - 1);  // pops the value, also when the bind is refused
    const int value = lua_gettop(L);
    const bool firstGetter = which == MemberTable::Getters && !HasGetters(L, cls);
    PushMemberTable(L, cls, path, which);
    lua_pushstring(L, name);
    lua_pushvalue(L, value);
    lua_rawset(L, -3);  // the class table's __newindex refuses new keys
    if (firstGetter) ChooseIndexBelow(L, cls);
    if (which == MemberTable::Constants) IndexConstantsFirst(L, cls, path);
}

void ChooseIndexBelow(lua_State* L, const ClassInfo& cls) {
    for (const ClassInfo* c : DynamicClassList()) {
        for (const ClassInfo* base = c; base; base = base->parent) {
            if (base == &cls) {
                ChooseIndex(L, *c);
                break;
            }
        }
    }
}

}  // namespace lua::detail
