#pragma once

// Method patches: Lua functions that replace the bodies of compiled methods,
// keyed by method number. A method opts in with the entry hook:
//
//   int GameObjectManager::AddGameObject(engine::GameObject* go) {
//       HOTFIX_HOOK(kMethodNumber, int, this, go);
//       ...
//   }
//
// With nothing installed the hook costs one load and one branch. With a patch
// for its number installed, the method returns what the patch returns; the
// patch receives the listed arguments (self first for instance methods)
// through the binding's conversion traits.

#include "platform/lua/Lua.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <string>
#include <thread>

namespace hotfix {

namespace detail {

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T, class D>
struct IsUniquePtr<std::unique_ptr<T, D>> : std::true_type {};

// Whether a T goes to a patch as a copy: values with traits of their own
// (texts, lists, numbers) and plain bound structs do; a bound object with
// owning members (or none that can be copied at all) goes by reference, as
// the reference type it stands for.
template <class T>
constexpr bool CopiesIntoLua() {
    if constexpr (!lua::detail::IsBoundClass<T>())
        return true;
    else
        return std::is_trivially_copyable_v<T> && !std::is_abstract_v<T>;
}

// An object handed to a patch by reference: a bound object of the patch's
// interpreter when its class is bound there, else an opaque light userdata,
// so the patch still receives a value in its place.
template <class T>
struct PatchObject {
    T* object;
};

template <class T>
PatchObject<T> ObjectFor(const T* object) {
    return {const_cast<T*>(object)};
}

// How an argument reaches a patch: as the binding's traits push it, except
// objects by pointer, a bound object that is not a plain value (by
// reference), and an owning pointer (as the object it owns). A patch replaces
// the method's body, so it may change what the body could: objects go
// without const.
template <class A>
decltype(auto) PatchArgument(const A& argument) {
    if constexpr (IsUniquePtr<A>::value) {
        return ObjectFor(argument.get());
    } else if constexpr (std::is_pointer_v<A> && std::is_class_v<std::remove_pointer_t<A>>) {
        return ObjectFor(argument);
    } else if constexpr (std::is_class_v<A> && !CopiesIntoLua<A>()) {
        return ObjectFor(&argument);
    } else {
        return (argument);
    }
}

}  // namespace detail

// An argument whose class is only declared where the hook stands (a type of a
// higher layer): it reaches the patch as an opaque light userdata.
struct OpaqueObject {
    const void* object;
};

template <class T>
OpaqueObject Opaque(const T* object) {
    return {object};
}

}  // namespace hotfix

template <>
struct lua::Traits<hotfix::OpaqueObject> {
    static constexpr bool kBound = false;
    static const char* Name() { return "object"; }
    static void Push(lua_State* L, const hotfix::OpaqueObject& value) {
        if (value.object) {
            lua_pushlightuserdata(L, const_cast<void*>(value.object));
        } else {
            lua_pushnil(L);
        }
    }
};

template <class T>
struct lua::Traits<hotfix::detail::PatchObject<T>> {
    static constexpr bool kBound = false;
    static const char* Name() { return "object"; }
    static void Push(lua_State* L, const hotfix::detail::PatchObject<T>& value) {
        using Plain = std::remove_const_t<T>;
        void* address = nullptr;
        if (!value.object) {
            lua_pushnil(L);
        } else if (lua::detail::PushMetatable(L, lua::detail::DynamicClass(value.object, address)) ||
                   lua::detail::PushMetatable(L, lua::detail::ClassOf<Plain>())) {
            lua_pop(L, 1);
            lua::detail::PushReference(L, value.object);
        } else {
            lua_pushlightuserdata(L, const_cast<Plain*>(value.object));
        }
    }
};

namespace hotfix {

class Patch {
public:
    explicit Patch(lua::Function body) : m_body(std::move(body)) {}

    template <class R, class... A>
    R Run(const A&... args) const {
        return m_body.Call<R>(detail::PatchArgument(args)...);
    }

    const lua::Function& Body() const { return m_body; }

private:
    lua::Function m_body;
};

class PatchRegistry;

namespace detail {
// The registry while it holds any patch, else null: what the hook loads.
inline std::atomic<const PatchRegistry*> g_active{nullptr};

bool RegisterHook(std::int32_t method);

// One per method number that a hook names: its initialisation, at start-up,
// records the number, so the numbers known are those of the hooks linked
// into the program.
template <std::int32_t Method>
struct HookSite {
    static inline const bool registered = RegisterHook(Method);
};
}  // namespace detail

// Whether a hook linked into this program names `method`.
bool IsKnownMethod(std::int32_t method);

// Installed patches. Installing and removing happen on the main thread, before
// or between the calls that the hooks guard. A patch runs in its interpreter,
// which belongs to the thread that installs patches: on any other thread (the
// socket's I/O completions, the heartbeat) a hooked method runs its own body.
class PatchRegistry {
public:
    static PatchRegistry& Instance();

    PatchRegistry() = default;
    PatchRegistry(const PatchRegistry&) = delete;
    PatchRegistry& operator=(const PatchRegistry&) = delete;
    ~PatchRegistry();

    // Replaces any patch of that number.
    void Install(std::int32_t method, lua::Function body);
    bool Remove(std::int32_t method);
    void Clear();

    const Patch* Get(std::int32_t method) const;
    std::size_t Count() const { return m_patches.size(); }
    bool IsActive() const { return detail::g_active.load(std::memory_order_relaxed) == this; }
    // Whether the calling thread is the one whose interpreter runs the patches.
    bool OnPatchThread() const { return std::this_thread::get_id() == m_thread.load(std::memory_order_relaxed); }

private:
    void Publish();

    std::map<std::int32_t, Patch> m_patches;
    // Atomic: other threads read it in every hook while a patch is installed.
    std::atomic<std::thread::id> m_thread;
};

// The object a patch returned for a method that returns a reference.
template <class T>
T& Referenced(T* object, std::int32_t method) {
    if (!object) throw lua::LuaException("the patch of method " + std::to_string(method) + " returned no object", "");
    return *object;
}

// The patch of `method` in the process-wide registry, if any.
inline const Patch* Find(std::int32_t method) {
    const PatchRegistry* active = detail::g_active.load(std::memory_order_relaxed);
    if (!active) [[likely]]
        return nullptr;
    return active->OnPatchThread() ? active->Get(method) : nullptr;
}

// Whether any patch is installed: for a caller that passes over a call which would do
// nothing and cannot name every hooked method that call reaches.
inline bool AnyPatchInstalled() { return detail::g_active.load(std::memory_order_relaxed) != nullptr; }

}  // namespace hotfix

// The installed patch of a hook site. `number` may be an integer or an
// enumerator of method numbers, a constant. Naming the hook site costs nothing
// at run time: its flag is never read.
#define HOTFIX_PATCH_OF(number)                                                                    \
    (static_cast<void>(::hotfix::detail::HookSite<static_cast<std::int32_t>(number)>::registered), \
     ::hotfix::Find(static_cast<std::int32_t>(number)))

#define HOTFIX_HOOK(number, Result, ...)                                            \
    if (const ::hotfix::Patch* hotfixPatch_ = HOTFIX_PATCH_OF(number)) [[unlikely]] \
    return hotfixPatch_->Run<Result>(__VA_ARGS__)

// For a method that returns a reference to a bound object (an instance
// accessor): the patch returns the object, which the method returns.
#define HOTFIX_HOOK_REF(number, Type, ...)                                          \
    if (const ::hotfix::Patch* hotfixPatch_ = HOTFIX_PATCH_OF(number)) [[unlikely]] \
    return ::hotfix::Referenced(hotfixPatch_->Run<Type*>(__VA_ARGS__), static_cast<std::int32_t>(number))

// For a method that returns a reference (an operator that chains): the patch
// replaces the body, and the method still returns `returned`.
#define HOTFIX_HOOK_RETURNING(number, returned, ...)                                \
    if (const ::hotfix::Patch* hotfixPatch_ = HOTFIX_PATCH_OF(number)) [[unlikely]] \
    return hotfixPatch_->Run<void>(__VA_ARGS__), returned
