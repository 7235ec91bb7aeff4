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

// A function given as a template argument, called through the argument itself
// so that the compiler sees the target of the call (and may inline it).
template <auto F>
struct Constant {
    template <class... A>
    [[gnu::always_inline]] decltype(auto) operator()(A&&... args) const {
        return std::invoke(F, std::forward<A>(args)...);
    }
};
template <auto F>
struct Signature<Constant<F>> : Signature<std::remove_cvref_t<decltype(F)>> {};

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

// The name a bound function's errors give it ('Class.Method'): its closure's
// first upvalue, read only when an error is reported. The closure is the
// running one, or for a getter read by an index function the getter's.
class SiteName {
public:
    SiteName() = default;
    // The closure at the absolute index `closure`.
    explicit SiteName(int closure) : m_closure(closure) {}
    std::string Text(lua_State* L) const;

private:
    int m_closure = 0;
};

[[noreturn]] void ThrowBadArgument(lua_State* L, SiteName site, int position, const TypeError& error);
[[noreturn]] void ThrowBadSelf(lua_State* L, SiteName site, const TypeError& error);
[[noreturn]] void ThrowNoOverload(lua_State* L, SiteName site, int first);
[[noreturn]] void ThrowTooManyArguments(lua_State* L, SiteName site, int first, std::size_t takes);

template <class P>
[[gnu::always_inline]] inline typename Arg<P>::Stored ReadArg(lua_State* L, int index, int position, SiteName site) {
    try {
        return Arg<P>::Read(L, index);
    } catch (const TypeError& e) {
        ThrowBadArgument(L, site, position, e);
    }
}

template <class Self>
Self* CheckSelf(lua_State* L, SiteName site) {
    try {
        return CheckObject<Self>(L, 1);
    } catch (const TypeError& e) {
        ThrowBadSelf(L, site, e);
    }
}

// An object of exactly class Self, the usual self, is known by its metatable
// without the class walk.
template <class Self>
[[gnu::always_inline]] inline Self* ReadSelf(lua_State* L, SiteName site) {
    if (void* object = ObjectWithMetatable(L, 1, MetatableIn(L, ClassOf<Self>()))) [[likely]]
        return static_cast<Self*>(object);
    return CheckSelf<Self>(L, site);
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

    [[gnu::always_inline]] static int Call(lua_State* L, const F& f, SiteName site) {
        return CallWith(L, f, site, std::make_index_sequence<kArgs>{});
    }

    template <std::size_t... I>
    [[gnu::always_inline]] static int CallWith(lua_State* L, const F& f, SiteName site, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Self>) {
            std::tuple<typename Arg<Param<I>>::Stored...> args{
                ReadArg<Param<I>>(L, kFirst + static_cast<int>(I), static_cast<int>(I) + 1, site)...};
            return Finish(
                L, [&]() -> decltype(auto) { return f(Arg<Param<I>>::Pass(std::get<I>(args))...); }, 0);
        } else {
            Self* self = ReadSelf<Self>(L, site);
            std::tuple<typename Arg<Param<I>>::Stored...> args{
                ReadArg<Param<I>>(L, kFirst + static_cast<int>(I), static_cast<int>(I) + 1, site)...};
            if constexpr (kMember) {
                return Finish(
                    L,
                    [&]() -> decltype(auto) {
                        return std::invoke(f, static_cast<Owner*>(self), Arg<Param<I>>::Pass(std::get<I>(args))...);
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
    [[gnu::always_inline]] static int Finish(lua_State* L, G&& call, int owner) {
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
// A single signature refuses extra arguments, as an overload set refuses them.
template <class Self, class... F>
struct Overloads {
    static constexpr int kFirst = std::is_void_v<Self> ? 1 : 2;

    [[gnu::always_inline]] static int Call(lua_State* L, SiteName site, const F&... f) {
        if constexpr (sizeof...(F) == 1) {
            using Only = Invoker<Self, F...>;
            if (lua_gettop(L) - (kFirst - 1) > static_cast<int>(Only::kArgs)) [[unlikely]]
                ThrowTooManyArguments(L, site, kFirst, Only::kArgs);
            return Only::Call(L, f..., site);
        } else {
            int results = 0;
            if (((Invoker<Self, F>::Matches(L) && (results = Invoker<Self, F>::Call(L, f, site), true)) || ...))
                return results;
            if ((TryConverting<F>(L, results, f, site) || ...)) return results;
            ThrowNoOverload(L, site, kFirst);
        }
    }

    template <class G>
    static bool TryConverting(lua_State* L, int& results, const G& g, SiteName site) {
        if (lua_gettop(L) - (kFirst - 1) > static_cast<int>(Invoker<Self, G>::kArgs)) return false;
        if (!Convertible<G>(L, std::make_index_sequence<Invoker<Self, G>::kArgs>{})) return false;
        results = Invoker<Self, G>::Call(L, g, site);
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
};

// Callables known by their type alone: function pointers and member function
// pointers given as template arguments, and lambdas without captures. Their
// trampoline is a lua_CFunction of its own, which reads no upvalue on the way
// in; the closure's one upvalue is the site's name.
template <class Self, auto... F>
struct FixedFunction {
    static_assert(sizeof...(F) > 0, "bind at least one function");
    static int Invoke(lua_State* L) { return Overloads<Self, Constant<F>...>::Call(L, SiteName(), Constant<F>{}...); }
};

template <class Self, auto... F>
void PushFixed(lua_State* L, const std::string& site) {
    lua_pushlstring(L, site.data(), site.size());
    lua_pushcclosure(L, StatelessTrampoline<FixedFunction<Self, F...>>, 1);
}

// Callables that carry state (getters over a member pointer, std::function),
// held by Lua in the closure's userdata.
template <class Self, class... F>
class BoundFunction final : public HeldAs<BoundFunction<Self, F...>> {
public:
    explicit BoundFunction(F... f) : m_f(std::move(f)...) {}

    int Invoke(lua_State* L) {
        return std::apply([&](const F&... f) { return Overloads<Self, F...>::Call(L, SiteName(), f...); }, m_f);
    }

private:
    std::tuple<F...> m_f;
};

template <class Self, class... F>
void PushBound(lua_State* L, std::string_view site, F... f) {
    PushCallable<BoundFunction<Self, F...>>(L, site, std::move(f)...);
}

// Leaves the first of a getter's `results` on the stack, nil when it gave none.
[[gnu::always_inline]] inline void KeepFirstResult(lua_State* L, int results) {
    if (results == 0)
        lua_pushnil(L);
    else if (results > 1)
        lua_pop(L, results - 1);
}

// A getter that takes no argument but self (fields, most properties).
template <class Self, class G>
class BoundGetter final : public Getter {
    static_assert(Invoker<Self, G>::kArgs == 0, "Read passes no argument");

public:
    explicit BoundGetter(G get) : m_get(std::move(get)) {}

    int Invoke(lua_State* L) override { return Overloads<Self, G>::Call(L, SiteName(), m_get); }

    int Read(lua_State* L, int closure) override {
        KeepFirstResult(L, Invoker<Self, G>::Call(L, m_get, SiteName(closure)));
        return 1;
    }

private:
    G m_get;
};

// The getter of a static property or a static field, which the state keeps
// (StaticGetters.h). It takes no argument: the statics' index function passes none.
template <class G>
class BoundStaticGetter final : public StaticGetter {
    static_assert(Invoker<void, G>::kArgs == 0, "a static property's getter takes no argument");

public:
    explicit BoundStaticGetter(G get) : m_get(std::move(get)) {}

    void Read(lua_State* L) const override { KeepFirstResult(L, Invoker<void, G>::Call(L, m_get, SiteName())); }

private:
    G m_get;
};

// Pushes the closure of a getter; one that takes arguments besides self is an
// ordinary callable, which index functions call through Lua.
template <class Self, class G>
void PushGetter(lua_State* L, std::string_view site, G get) {
    if constexpr (Invoker<Self, G>::kArgs == 0)
        PushHeldClosure<BoundGetter<Self, G>>(L, site, GetterTrampoline, std::move(get));
    else
        PushBound<Self>(L, site, std::move(get));
}

template <class R, class... A>
void PushStdFunction(lua_State* L, std::function<R(A...)> f) {
    PushBound<void>(L, "function", std::move(f));
}

}  // namespace lua::detail
