/*
 * Keeps compiled objects in Lua as boxes: PushNewMetatable sets up a class in a state, ToBox
 * recognises a box by the mark in its metatable, and ToObject turns it back into a pointer of the
 * wanted class. A push first asks PushCached for an existing userdata and records a newly made one
 * with RememberPushed. InitObjects must run on the state before either, as both index the cache
 * table it stores. The map of classes by C++ type is shared by all states under a mutex, while
 * metatables and cache belong to one state.
 */
#include "platform/lua/Object.h"

#include <atomic>
#include <map>
#include <mutex>
#include <typeindex>

namespace lua::detail {
namespace {

// Addresses used as registry and metatable keys.
const char kClassKey = 0;
const char kCacheKey = 0;

std::mutex& DynamicMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::type_index, const ClassInfo*>& DynamicClasses() {
    static std::map<std::type_index, const ClassInfo*> classes;
    return classes;
}

// Box sits at the start of every box userdata (single inheritance, first base).
// The finaliser is reachable through the debug library, so it checks what it
// was given.
int CollectBox(lua_State* L) {
    Box* box = ToBox(L, 1);
    if (!box) return luaL_error(L, "bad argument #1 to '__gc' (a bound object expected)");
    const ClassInfo* cls = box->cls;
    // Destroying the box drops what it holds, such as its share in a shared object. The Gone box
    // built in its place keeps the memory valid for a second __gc call or a resurrected handle:
    // ToBox still accepts it and IsAlive answers false.
    box->~Box();
    new (box) PointerBox(cls, nullptr, Box::Kind::Gone);
    return 0;
}

int BoxToString(lua_State* L) {
    const Box* box = ToBox(L, 1);
    if (!box) return luaL_error(L, "not a bound object");
    lua_pushfstring(L, "%s: %p", box->cls->Name().c_str(), box->ptr);
    return 1;
}

// Compares control blocks, not pointers, so the answer holds even after a token has expired.
bool SameToken(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

std::size_t NextClassSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

const std::string& ClassInfo::Name() const {
    static const std::string unbound = "unbound class";
    return name.empty() ? unbound : name;
}

void RememberDynamic(const ClassInfo& info) {
    std::lock_guard lock(DynamicMutex());
    DynamicClasses()[std::type_index(*info.type)] = &info;
}

const ClassInfo* FindDynamic(const std::type_info& type) {
    std::lock_guard lock(DynamicMutex());
    const auto& classes = DynamicClasses();
    const auto it = classes.find(std::type_index(type));
    return it == classes.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> DynamicClassList() {
    std::lock_guard lock(DynamicMutex());
    std::vector<const ClassInfo*> list;
    list.reserve(DynamicClasses().size());
    for (const auto& entry : DynamicClasses()) list.push_back(entry.second);
    return list;
}

// A light userdata has no metatable of its own, and none of ours carries the
// class mark, so the mark alone tells a box from every other value.
Box* ToBox(lua_State* L, int index) {
    void* memory = lua_touserdata(L, index);
    if (!memory || !lua_getmetatable(L, index)) return nullptr;
    const bool ours = lua_rawgetp(L, -1, &kClassKey) == LUA_TLIGHTUSERDATA;
    lua_pop(L, 2);
    return ours ? static_cast<Box*>(memory) : nullptr;
}

bool IsAlive(lua_State* L, int index, const Box& box) {
    switch (box.kind) {
        case Box::Kind::Plain:
        case Box::Kind::Shared: return true;
        case Box::Kind::Gone: return false;
        case Box::Kind::Watched: return static_cast<const WatchedBox&>(box).Alive();
        case Box::Kind::Owned: {
            index = lua_absindex(L, index);
            lua_getiuservalue(L, index, 1);
            const Box* owner = ToBox(L, -1);
            // An owner may itself be owned, so the question climbs the chain until a box of
            // another kind answers.
            const bool alive = owner && IsAlive(L, -1, *owner);
            lua_pop(L, 1);
            return alive;
        }
    }
    return false;
}

void* ToObject(lua_State* L, int index, const ClassInfo& target, ObjectState& state) {
    Box* box = ToBox(L, index);
    if (!box) {
        state = ObjectState::NotObject;
        return nullptr;
    }
    void* p = box->ptr;
    const ClassInfo* cls = box->cls;
    // Climbs from the box's class towards the target, adjusting the address on the way because a
    // base may lie at an offset within the object. Running out of parents means the target is no
    // ancestor. The class is tested before liveness, so a gone object of an unrelated class
    // reports WrongClass.
    while (cls && cls != &target) {
        if (cls->toParent && p) p = cls->toParent(p);
        cls = cls->parent;
    }
    if (!cls) {
        state = ObjectState::WrongClass;
        return nullptr;
    }
    if (!IsAlive(L, index, *box)) {
        state = ObjectState::Gone;
        return nullptr;
    }
    state = ObjectState::Ok;
    return p;
}

std::string DescribeValue(lua_State* L, int index) {
    if (const Box* box = ToBox(L, index)) return box->cls->Name();
    return TypeNameAt(L, index);
}

bool PushMetatable(lua_State* L, const ClassInfo& cls) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &cls) == LUA_TTABLE) return true;
    lua_pop(L, 1);
    return false;
}

void PushNewMetatable(lua_State* L, ClassInfo& cls, const std::string& name) {
    // A repeated call pushes the existing table and ignores `name`.
    if (PushMetatable(L, cls)) return;
    auto& metatables = CoreOf(L)->metatables;
    if (metatables.size() <= cls.slot) metatables.resize(cls.slot + 1);
    if (cls.name.empty()) cls.name = name;
    RememberDynamic(cls);
    lua_createtable(L, 0, 8);
    lua_pushlightuserdata(L, &cls);
    lua_rawsetp(L, -2, &kClassKey);
    // Must be in place before a box gets this metatable: Lua marks an object for finalisation only
    // if __gc is there at that moment.
    lua_pushcfunction(L, CollectBox);
    lua_setfield(L, -2, "__gc");
    lua_pushcfunction(L, BoxToString);
    lua_setfield(L, -2, "__tostring");
    lua_pushstring(L, name.c_str());
    lua_setfield(L, -2, "__name");
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &cls);
    // The registry entry keeps the table alive, so this bare address stays good for MetatableIn.
    metatables[cls.slot] = lua_topointer(L, -1);
}

void InitObjects(lua_State* L) {
    lua_createtable(L, 0, 0);
    lua_createtable(L, 0, 1);
    // Weak values let a box be collected although the cache lists it.
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kCacheKey);
}

bool PushCached(lua_State* L, const void* key, const ClassInfo& cls, CacheQuery query) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheKey);
    lua_rawgetp(L, -1, key);
    const Box* box = ToBox(L, -1);
    // The address alone proves little: an object and its first member can share one, and freed
    // memory can be reused, so class and liveness count as well.
    bool hit = box && box->cls == &cls && box->ptr == key && IsAlive(L, -1, *box);
    if (hit && query.owning) hit = box->kind == Box::Kind::Shared;
    if (hit && query.watch)
        hit = box->kind == Box::Kind::Watched &&
              SameToken(static_cast<const WatchedBox*>(box)->watch.token, query.watch->token);
    if (hit) {
        lua_remove(L, -2);
        return true;
    }
    lua_pop(L, 2);
    return false;
}

void RememberPushed(lua_State* L, const void* key) {
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheKey);
    lua_pushvalue(L, -2);
    lua_rawsetp(L, -2, key);
    lua_pop(L, 1);
}

void SweepCache(lua_State* L) {
    StackGuard guard(L);
    lua_rawgetp(L, LUA_REGISTRYINDEX, &kCacheKey);
    const int cache = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, cache)) {
        const Box* box = ToBox(L, -1);
        if (!box || !IsAlive(L, -1, *box)) {
            // lua_rawset pops its key, but lua_next needs the key for the next round, so a copy is
            // used. Setting an existing field to nil is allowed during a traversal.
            lua_pushvalue(L, -2);
            lua_pushnil(L);
            lua_rawset(L, cache);
        }
        lua_pop(L, 1);
    }
}

}  // namespace lua::detail
