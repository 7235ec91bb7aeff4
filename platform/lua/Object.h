#pragma once

// Compiled objects seen from Lua: every one is a full userdata holding a Box,
// under the one hidden metatable of its registered class.

#include "platform/engine/Object.h"
#include "platform/lua/Core.h"
#include "platform/lua/LuaException.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace lua {

// A member of objects that can vanish while Lua still holds them (pooled
// objects, objects with an owner elsewhere). Renew() ends every handle Lua holds
// to the object; a pool renews it when the object comes back.
class Lifeline {
public:
    Lifeline() : m_token(std::make_shared<char>()) {}
    Lifeline(const Lifeline&) : Lifeline() {}
    Lifeline& operator=(const Lifeline&) { return *this; }

    // A token never handed out has no holder to tell, so it is kept: a pooled object
    // that no script and no load saw goes back without an allocation.
    void Renew() {
        if (m_tokenGiven) {
            m_token = std::make_shared<char>();
            m_tokenGiven = false;
        }
    }
    std::weak_ptr<const void> LuaToken() const {
        m_tokenGiven = true;
        return m_token;
    }

private:
    std::shared_ptr<const void> m_token;
    mutable bool m_tokenGiven = false;
};

// What a tracked reference watches: the object is gone once the token expired
// or, when there is a probe, once the probe says so of the token's target.
struct Watch {
    std::weak_ptr<const void> token;
    bool (*probe)(const void* target) = nullptr;
};

// Customisation point: how a reference to T that Lua holds learns that the
// object is gone. Types with a LuaToken() member (a Lifeline) and engine
// objects (destroyed through the engine) are tracked.
template <class T, class = void>
struct Lifetime {
    static constexpr bool tracked = false;
};

template <class T>
struct Lifetime<T, std::void_t<decltype(std::declval<const T&>().LuaToken())>> {
    static constexpr bool tracked = true;
    static Watch Token(const T& object) { return {object.LuaToken(), nullptr}; }
};

template <class T>
struct Lifetime<T, std::enable_if_t<std::is_base_of_v<engine::Object, T>>> {
    static constexpr bool tracked = true;
    static Watch Token(const T& object) { return {object.Life(), &Probe}; }
    static bool Probe(const void* life) { return static_cast<const engine::detail::ObjectLife*>(life)->object; }
};

namespace detail {

// The number of the next ClassInfo made (each class has its own).
std::size_t NextClassSlot();

struct ClassInfo {
    std::string name;
    const ClassInfo* parent = nullptr;
    void* (*toParent)(void*) = nullptr;
    const std::type_info* type = nullptr;
    // Where a state keeps this class's metatable (StateCore::metatables) and
    // its static getters (StateCore::statics).
    std::size_t slot = NextClassSlot();
    // The statics index function of the class's table (Class.h): a function
    // of the class's own, which knows its slot without an upvalue.
    lua_CFunction indexStatics = nullptr;

    const std::string& Name() const;
};

template <class T>
[[gnu::always_inline]] inline ClassInfo& ClassOf() {
    static ClassInfo info{{}, nullptr, nullptr, &typeid(T)};
    return info;
}

// The metatable of `cls` in this state, or null when the class is not bound here.
inline const void* MetatableIn(lua_State* L, const ClassInfo& cls) {
    const auto& metatables = CoreOf(L)->metatables;
    return cls.slot < metatables.size() ? metatables[cls.slot] : nullptr;
}

// Classes registered in any state, by their C++ type, so that a pointer to a
// base pushes as the most derived class that Lua knows.
void RememberDynamic(const ClassInfo& info);
const ClassInfo* FindDynamic(const std::type_info& type);
// Every class registered so far (a copy: the caller may run Lua meanwhile).
std::vector<const ClassInfo*> DynamicClassList();

struct Box {
    // Gone marks a box whose userdata was finalised.
    enum class Kind : std::uint8_t { Plain, Watched, Owned, Shared, Gone };

    Box(const ClassInfo* c, void* p, Kind k) : cls(c), ptr(p), kind(k) {}
    virtual ~Box() = default;
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    const ClassInfo* cls;
    void* ptr;
    Kind kind;
};

// A reference to an object whose lifetime compiled code vouches for.
struct PointerBox final : Box {
    PointerBox(const ClassInfo* c, void* p, Kind k = Kind::Plain) : Box(c, p, k) {}
};

// A reference that dies with its object.
struct WatchedBox final : Box {
    WatchedBox(const ClassInfo* c, void* p, Watch w) : Box(c, p, Kind::Watched), watch(std::move(w)) {}
    bool Alive() const {
        if (!watch.probe) return !watch.token.expired();
        const auto target = watch.token.lock();
        return target && watch.probe(target.get());
    }
    Watch watch;
};

template <class T>
struct ValueBox final : Box {
    template <class... A>
    explicit ValueBox(const ClassInfo* c, A&&... args) : Box(c, nullptr, Kind::Plain), value(std::forward<A>(args)...) {
        ptr = &value;
    }
    T value;
};

// The owner of a shared box, whatever its type, for aliasing casts.
struct SharedOwner : Box {
    using Box::Box;
    virtual std::shared_ptr<const void> Owner() const = 0;
};

template <class T>
struct SharedBox final : SharedOwner {
    SharedBox(const ClassInfo* c, std::shared_ptr<T> p)
        : SharedOwner(c, const_cast<std::remove_const_t<T>*>(p.get()), Kind::Shared), object(std::move(p)) {}
    std::shared_ptr<const void> Owner() const override { return object; }
    std::shared_ptr<T> object;
};

enum class ObjectState { Ok, NotObject, WrongClass, Gone };

// The box at `index` when it is one of ours, else null.
Box* ToBox(lua_State* L, int index);
// Whether the object behind the box still exists (an owned box asks its owner).
bool IsAlive(lua_State* L, int index, const Box& box);
// The object at `index` as a pointer to `target`, or null with the reason.
void* ToObject(lua_State* L, int index, const ClassInfo& target, ObjectState& state);
std::string DescribeValue(lua_State* L, int index);

// The object at `index` when its metatable is `metatable` (the metatable of one
// class in this state) and the object is still there; else null, whatever the
// reason. Inline: it checks the self of every bound method call.
inline void* ObjectWithMetatable(lua_State* L, int index, const void* metatable) {
    void* memory = lua_touserdata(L, index);
    if (!memory || !lua_getmetatable(L, index)) return nullptr;
    const bool same = lua_topointer(L, -1) == metatable;
    lua_pop(L, 1);
    if (!same) return nullptr;
    const auto* box = static_cast<const Box*>(memory);
    const bool alive = box->kind == Box::Kind::Plain || box->kind == Box::Kind::Shared || IsAlive(L, index, *box);
    return alive ? box->ptr : nullptr;
}

// The metatable of `cls` in this state, pushed; false (and nothing pushed) when
// the class was not bound here.
bool PushMetatable(lua_State* L, const ClassInfo& cls);
// Creates (once per state) and pushes the metatable of `cls`, with the
// finaliser, the class mark and the hidden `__metatable`.
void PushNewMetatable(lua_State* L, ClassInfo& cls, const std::string& name);
void InitObjects(lua_State* L);

// Allocates the userdata of a box under the metatable of `cls` (pushed).
template <class B, class... A>
B* NewBox(lua_State* L, const ClassInfo& cls, int userValues, A&&... args) {
    static_assert(alignof(B) <= 8, "Lua aligns userdata to 8 bytes");
    void* memory = lua_newuserdatauv(L, sizeof(B), userValues);
    if (!PushMetatable(L, cls)) {
        lua_pop(L, 1);
        throw std::logic_error("class '" + cls.Name() + "' is not bound in this Lua state");
    }
    B* box = new (memory) B(&cls, std::forward<A>(args)...);
    lua_setmetatable(L, -2);
    return box;
}

// Identity: the same object pushed twice gives the same userdata while Lua
// still holds the first one. A shared push accepts only a box that owns.
struct CacheQuery {
    const Watch* watch = nullptr;
    bool owning = false;
};
bool PushCached(lua_State* L, const void* key, const ClassInfo& cls, CacheQuery query);
void RememberPushed(lua_State* L, const void* key);
void SweepCache(lua_State* L);

template <class T>
const ClassInfo& DynamicClass(T* object, void*& address) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const ClassInfo* found = FindDynamic(typeid(*object))) {
            address = dynamic_cast<void*>(object);
            return *found;
        }
    }
    address = const_cast<std::remove_const_t<T>*>(object);
    return ClassOf<std::remove_const_t<T>>();
}

// Pushes a reference to `object` (nil for null). With `owner` set, the
// reference keeps the userdata at that index alive and dies with it.
template <class T>
void PushReference(lua_State* L, T* object, int owner = 0) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    owner = owner ? lua_absindex(L, owner) : 0;
    void* address = nullptr;
    const ClassInfo* cls = &DynamicClass(object, address);
    if (!PushMetatable(L, *cls)) {
        cls = &ClassOf<std::remove_const_t<T>>();
        address = const_cast<std::remove_const_t<T>*>(object);
    } else {
        lua_pop(L, 1);
    }
    using Plain = std::remove_const_t<T>;
    if constexpr (Lifetime<Plain>::tracked) {
        auto token = Lifetime<Plain>::Token(*object);
        if (PushCached(L, address, *cls, {&token, false})) return;
        NewBox<WatchedBox>(L, *cls, 0, address, std::move(token));
    } else {
        if (PushCached(L, address, *cls, {})) return;
        if (owner) {
            NewBox<PointerBox>(L, *cls, 1, address, Box::Kind::Owned);
            lua_pushvalue(L, owner);
            lua_setiuservalue(L, -2, 1);
        } else {
            NewBox<PointerBox>(L, *cls, 0, address);
        }
    }
    RememberPushed(L, address);
}

template <class T>
void PushShared(lua_State* L, std::shared_ptr<T> object) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    void* address = nullptr;
    const ClassInfo* cls = &DynamicClass(object.get(), address);
    if (!PushMetatable(L, *cls)) {
        cls = &ClassOf<std::remove_const_t<T>>();
        address = const_cast<std::remove_const_t<T>*>(object.get());
    } else {
        lua_pop(L, 1);
    }
    if (PushCached(L, address, *cls, {nullptr, true})) return;
    auto* box = NewBox<SharedBox<T>>(L, *cls, 0, std::move(object));
    box->ptr = address;
    RememberPushed(L, address);
}

template <class T, class... A>
T& PushValue(lua_State* L, A&&... args) {
    return NewBox<ValueBox<T>>(L, ClassOf<T>(), 0, std::forward<A>(args)...)->value;
}

// The object of class T at `index`; TypeError when it is anything else.
template <class T>
T* CheckObject(lua_State* L, int index) {
    ObjectState state;
    void* p = ToObject(L, index, ClassOf<std::remove_const_t<T>>(), state);
    if (state == ObjectState::Ok) return static_cast<T*>(p);
    const std::string& name = ClassOf<std::remove_const_t<T>>().Name();
    if (state == ObjectState::Gone) throw TypeError(name, "a " + name + " that is gone");
    throw TypeError(name, DescribeValue(L, index));
}

// As CheckObject, but nil and an object that is gone read as null (a
// destroyed engine object compares equal to null).
template <class T>
T* ObjectOrNull(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return nullptr;
    ObjectState state;
    void* p = ToObject(L, index, ClassOf<std::remove_const_t<T>>(), state);
    if (state == ObjectState::Ok) return static_cast<T*>(p);
    if (state == ObjectState::Gone) return nullptr;
    throw TypeError(ClassOf<std::remove_const_t<T>>().Name(), DescribeValue(L, index));
}

template <class T>
bool IsObject(lua_State* L, int index) {
    ObjectState state;
    ToObject(L, index, ClassOf<std::remove_const_t<T>>(), state);
    return state == ObjectState::Ok;
}

}  // namespace detail
}  // namespace lua
