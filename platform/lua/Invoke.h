#pragma once

// Calling compiled functions from Lua: signatures, argument checks, results.
//
// A bound callable is a C++ function, member function or function object. Its
// Lua arguments are read by the traits of its parameters; for a method, the
// first Lua argument is `self`. Errors name the call site:
//   bad self to 'Class.Method' (Class expected, got number)
//   bad argument #2 to 'Class.Method' (int expected, got string)
//   bad arguments to 'Class.Method' (takes 1 argument, got 3)
// where arguments are counted without `self`, as Lua counts them for methods.

#include "platform/lua/Stack.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace lua::detail {

template <class R, class... P>
struct FunctionSignature {
    using Result = R;
    using Params = std::tuple<P...>;
};

template <class F, class = void>
struct Signature;

template <class R, class... P>
struct Signature<R (*)(P...)> : FunctionSignature<R, P...> {
    using Owner = void;
};
template <class R, class... P>
struct Signature<R (*)(P...) noexcept> : FunctionSignature<R, P...> {
    using Owner = void;
};

#define LUA_MEMBER_SIGNATURE(QUALIFIERS)                                       \
    template <class R, class C, class... P>                                    \
    struct Signature<R (C::*)(P...) QUALIFIERS> : FunctionSignature<R, P...> { \
        using Owner = C;                                                       \
    };
LUA_MEMBER_SIGNATURE()
LUA_MEMBER_SIGNATURE(const)
LUA_MEMBER_SIGNATURE(noexcept)
LUA_MEMBER_SIGNATURE(const noexcept)
#undef LUA_MEMBER_SIGNATURE

// Function objects: the signature of their call operator, without an owner.
template <class F>
struct Signature<F, std::void_t<decltype(&F::operator())>> : Signature<decltype(&F::operator())> {
    using Owner = void;
};

template <class P>
struct Arg {
    using Plain = std::remove_cv_t<std::remove_reference_t<P>>;
    static constexpr bool kObjectRef = std::is_lvalue_reference_v<P> && IsBoundClass<Plain>();
    static_assert(!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>> || kObjectRef,
                  "a non-const reference parameter must be a bound class");
    using Stored = std::conditional_t<kObjectRef, Plain*, Plain>;

    static Stored Read(lua_State* L, int index) {
        if constexpr (kObjectRef)
            return CheckObject<Plain>(L, index);
        else
            return Traits<Plain>::Get(L, index);
    }
    static bool Is(lua_State* L, int index) {
        if constexpr (kObjectRef)
            return IsObject<Plain>(L, index);
        else
            return Traits<Plain>::Is(L, index);
    }
    static decltype(auto) Pass(Stored& stored) {
        if constexpr (kObjectRef)
            return static_cast<P>(*stored);
        else if constexpr (std::is_lvalue_reference_v<P>)
            return static_cast<const Plain&>(stored);
        else
            return std::move(stored);
    }
};

[[noreturn]] void ThrowBadArgument(const std::string& site, int position, const TypeError& error);
[[noreturn]] void ThrowBadSelf(const std::string& site, const TypeError& error);
[[noreturn]] void ThrowNoOverload(lua_State* L, const std::string& site, int first);
[[noreturn]] void ThrowTooManyArguments(lua_State* L, const std::string& site, int first, std::size_t takes);

template <class P>
[[gnu::always_inline]] inline typename Arg<P>::Stored ReadArg(lua_State* L, int index, int position,
                                                              const std::string& site) {
    try {
        return Arg<P>::Read(L, index);
    } catch (const TypeError& e) {
        ThrowBadArgument(site, position, e);
    }
}

// `metatable` is the metatable of Self in this state: an object of exactly
// that class, the usual self, is known by it without the class walk.
template <class Self>
Self* ReadSelf(lua_State* L, const void* metatable, const std::string& site) {
    if (void* object = ObjectWithMetatable(L, 1, metatable)) [[likely]]
        return static_cast<Self*>(object);
    try {
        return CheckObject<Self>(L, 1);
    } catch (const TypeError& e) {
        ThrowBadSelf(site, e);
    }
}

template <class R>
int PushResult(lua_State* L, R&& result, int owner) {
    using Plain = std::remove_cv_t<std::remove_reference_t<R>>;
    if constexpr (IsTuple<Plain>::value) {
        std::apply([L](const auto&... item) { (Push(L, item), ...); }, result);
        return static_cast<int>(std::tuple_size_v<Plain>);
    } else if constexpr (std::is_lvalue_reference_v<R>) {
        PushRef(L, result, owner);
        return 1;
    } else {
        Push(L, result);
        return 1;
    }
}

// One way to call F. Self is the bound class for methods (void for static
// functions); `selfParam` is true when F takes self as its first parameter.
template <class Self, class F>
struct Invoker {
    using Sig = Signature<F>;
    using Owner = typename Sig::Owner;
    static constexpr bool kMember = !std::is_void_v<Owner>;
    static constexpr bool kSelfParam = !kMember && !std::is_void_v<Self>;
    using AllParams = typename Sig::Params;
    static constexpr std::size_t kAll = std::tuple_size_v<AllParams>;
    static constexpr std::size_t kSkip = kSelfParam ? 1 : 0;
    static constexpr int kFirst = std::is_void_v<Self> ? 1 : 2;
    static constexpr std::size_t kArgs = kAll - kSkip;
    static_assert(!kMember || std::is_void_v<Self> == false, "member functions bind as methods");
    static_assert(!kMember || std::is_base_of_v<Owner, Self>, "the method belongs to another class");
    static_assert(kAll >= kSkip, "a method function must take self first");

    template <std::size_t I>
    using Param = std::tuple_element_t<I + kSkip, AllParams>;

    static bool Matches(lua_State* L) {
        if (lua_gettop(L) - (kFirst - 1) > static_cast<int>(kArgs)) return false;
        if constexpr (!std::is_void_v<Self>) {
            if (!IsObject<Self>(L, 1)) return true;  // reported as a bad self by the first candidate
        }
        return MatchesAll(L, std::make_index_sequence<kArgs>{});
    }

    template <std::size_t... I>
    static bool MatchesAll(lua_State* L, std::index_sequence<I...>) {
        return (Arg<Param<I>>::Is(L, kFirst + static_cast<int>(I)) && ...);
    }

    static int Call(lua_State* L, F& f, const void* selfMetatable, const std::string& site) {
        return CallWith(L, f, selfMetatable, site, std::make_index_sequence<kArgs>{});
    }

    template <std::size_t... I>
    static int CallWith(lua_State* L, F& f, const void* selfMetatable, const std::string& site,
                        std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Self>) {
            std::tuple<typename Arg<Param<I>>::Stored...> args{
                ReadArg<Param<I>>(L, kFirst + static_cast<int>(I), static_cast<int>(I) + 1, site)...};
            return Finish(
                L, [&]() -> decltype(auto) { return f(Arg<Param<I>>::Pass(std::get<I>(args))...); }, 0);
        } else {
            Self* self = ReadSelf<Self>(L, selfMetatable, site);
            std::tuple<typename Arg<Param<I>>::Stored...> args{
                ReadArg<Param<I>>(L, kFirst + static_cast<int>(I), static_cast<int>(I) + 1, site)...};
            if constexpr (kMember) {
                return Finish(
                    L,
                    [&]() -> decltype(auto) {
                        return (static_cast<Owner*>(self)->*f)(Arg<Param<I>>::Pass(std::get<I>(args))...);
                    },
                    1);
            } else {
                using SelfParam = std::tuple_element_t<0, AllParams>;
                return Finish(
                    L,
                    [&]() -> decltype(auto) {
                        return f(SelfFrom<SelfParam>(self), Arg<Param<I>>::Pass(std::get<I>(args))...);
                    },
                    1);
            }
        }
    }

    template <class P>
    static decltype(auto) SelfFrom(Self* self) {
        using Target = std::remove_reference_t<std::remove_pointer_t<P>>;
        if constexpr (std::is_pointer_v<P>)
            return static_cast<Target*>(self);
        else
            return static_cast<Target&>(*self);
    }

    template <class G>
    static int Finish(lua_State* L, G&& call, int owner) {
        using R = decltype(call());
        if constexpr (std::is_void_v<R>) {
            call();
            return 0;
        } else {
            return PushResult<R>(L, call(), owner);
        }
    }
};

// A set of overloads under one name: the first whose parameters take the
// argument types exactly wins; failing that, the first that can convert them.
template <class Self, class... F>
class BoundFunction final : public Callable {
public:
    BoundFunction(lua_State* L, std::string site, F... f)
        : m_site(std::move(site)), m_selfMetatable(MetatableOf(L)), m_f(std::move(f)...) {}

    int Invoke(lua_State* L) {
        if constexpr (sizeof...(F) == 1) {
            using Only = Invoker<Self, F...>;
            // Extra arguments are refused, as an overload set refuses them.
            if (lua_gettop(L) - (Only::kFirst - 1) > static_cast<int>(Only::kArgs))
                ThrowTooManyArguments(L, m_site, Only::kFirst, Only::kArgs);
            return Only::Call(L, std::get<0>(m_f), m_selfMetatable, m_site);
        } else {
            int results = 0;
            if (TryExact(L, results, std::index_sequence_for<F...>{})) return results;
            if (TryConverting(L, results, std::index_sequence_for<F...>{})) return results;
            ThrowNoOverload(L, m_site, std::is_void_v<Self> ? 1 : 2);
        }
    }

private:
    template <std::size_t... I>
    bool TryExact(lua_State* L, int& results, std::index_sequence<I...>) {
        return ((Invoker<Self, F>::Matches(L) &&
                 (results = Invoker<Self, F>::Call(L, std::get<I>(m_f), m_selfMetatable, m_site), true)) ||
                ...);
    }

    template <std::size_t... I>
    bool TryConverting(lua_State* L, int& results, std::index_sequence<I...>) {
        return (TryOne<I>(L, results) || ...);
    }

    template <std::size_t I>
    bool TryOne(lua_State* L, int& results) {
        using G = std::tuple_element_t<I, std::tuple<F...>>;
        if (lua_gettop(L) - (std::is_void_v<Self> ? 0 : 1) > static_cast<int>(Invoker<Self, G>::kArgs)) return false;
        if (!Convertible<G>(L, std::make_index_sequence<Invoker<Self, G>::kArgs>{})) return false;
        results = Invoker<Self, G>::Call(L, std::get<I>(m_f), m_selfMetatable, m_site);
        return true;
    }

    template <class G, std::size_t... J>
    static bool Convertible(lua_State* L, std::index_sequence<J...>) {
        try {
            (static_cast<void>(Arg<typename Invoker<Self, G>::template Param<J>>::Read(
                 L, Invoker<Self, G>::kFirst + static_cast<int>(J))),
             ...);
            return true;
        } catch (const TypeError&) {
            return false;
        }
    }

    // The metatable of Self lives in the registry as long as the state, and
    // so as long as this callable.
    static const void* MetatableOf(lua_State* L) {
        if constexpr (std::is_void_v<Self>) {
            return nullptr;
        } else {
            if (!PushMetatable(L, ClassOf<Self>())) return nullptr;
            const void* metatable = lua_topointer(L, -1);
            lua_pop(L, 1);
            return metatable;
        }
    }

    std::string m_site;
    const void* m_selfMetatable;
    std::tuple<F...> m_f;
};

template <class Self, class... F>
void PushBound(lua_State* L, std::string site, F... f) {
    PushCallable<BoundFunction<Self, F...>>(L, L, std::move(site), std::move(f)...);
}

template <class R, class... A>
void PushStdFunction(lua_State* L, std::function<R(A...)> f) {
    PushBound<void>(L, "function", std::move(f));
}

}  // namespace lua::detail
