#pragma once

// A comparable handler: a callable that also knows who it is, so that a handler
// registered with `+=` can later be found again by `-=` and duplicates can be refused.
//
// Identity:
// - bound member function: the target object's address and the member function;
// - free or static function: the function;
// - callable with a token: the owner's address and the token number;
// - any other callable: the one Delegate made from it (its copies compare equal,
//   a second Delegate made from the same lambda does not).
//
// Names (for log texts): TargetTypeName() is the simple name of the target's type and
// MethodName() the simple name of the function; ENGINE_DELEGATE captures both from the
// member-function expression, so `ENGINE_DELEGATE(this, &game::Hud::OnRoundStart)` reads
// "Hud" and "OnRoundStart". A delegate made from a bare callable has no type name and
// the method name "<anonymous>".
//
// A Delegate does not keep its target alive: unregister before the target goes away.
//
// Direct form: a delegate bound by ENGINE_DELEGATE names its member function at compile
// time, so it also offers DirectCall(), a plain function of the target and the arguments
// by constant reference that calls the member itself (no std::function, no member
// pointer). A delegate made by WithTokenFunction has it too: the plain function it was
// given. Lists that call many handlers (the event center, the presenter bridge) call it;
// it is null for every other delegate and where an argument cannot be passed by constant
// reference.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class DelegateKey {
public:
    DelegateKey() = default;

    template <class Code>
    DelegateKey(const void* target, const std::type_info& kind, const Code& code) : m_Target(target), m_Kind(&kind) {
        static_assert(sizeof(Code) <= sizeof(m_Code), "function identity does not fit the key");
        static_assert(std::is_trivially_copyable_v<Code>);
        std::memcpy(m_Code.data(), &code, sizeof(Code));
    }

    // The kinds are compared last: two kinds are the same type when their names match,
    // and a name compare costs more than the target's and the code's.
    friend bool operator==(const DelegateKey& a, const DelegateKey& b) {
        if (a.m_Target != b.m_Target || a.m_Code != b.m_Code) {
            return false;
        }
        return a.m_Kind == b.m_Kind || (a.m_Kind != nullptr && b.m_Kind != nullptr && *a.m_Kind == *b.m_Kind);
    }

    // Of the target and the code alone: equal keys share both, and a kind's hash would
    // hash its type's name.
    std::size_t Hash() const {
        std::size_t h = std::hash<const void*>{}(m_Target);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
        for (std::size_t i = 0; i < m_Code.size(); i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, m_Code.data() + i, sizeof(word));
            mix(std::hash<std::uint64_t>{}(word));
        }
        return h;
    }

private:
    const void* m_Target = nullptr;
    const std::type_info* m_Kind = nullptr;
    std::array<unsigned char, 16> m_Code{};
};

struct DelegateNames {
    std::string typeName;
    std::string methodName;

    // "Type.Method", or the method name alone when there is no target type.
    std::string Text() const { return typeName.empty() ? methodName : typeName + "." + methodName; }
};

// A delegate's names: its own, or those of an ENGINE_DELEGATE site, split once and
// kept for the program's life, which copies of the delegate share without a count.
class DelegateNamesRef {
public:
    DelegateNamesRef() = default;
    DelegateNamesRef(DelegateNames names)  // NOLINT: implicit, so names pass where a delegate is made
        : m_Names(std::make_shared<const DelegateNames>(std::move(names))) {}
    DelegateNamesRef(std::string typeName, std::string methodName)  // NOLINT: implicit, for {"Type", "Method"}
        : DelegateNamesRef(DelegateNames{std::move(typeName), std::move(methodName)}) {}

    static DelegateNamesRef Lasting(const DelegateNames& names) {
        DelegateNamesRef ref;
        ref.m_Names = std::shared_ptr<const DelegateNames>(std::shared_ptr<const DelegateNames>(), &names);
        return ref;
    }

    const DelegateNames& get() const { return m_Names != nullptr ? *m_Names : None(); }

private:
    static const DelegateNames& None() {
        static const DelegateNames none;
        return none;
    }

    std::shared_ptr<const DelegateNames> m_Names;
};

// Splits "&ns::Type::Method" (or "Function") into the simple type name and method name.
inline DelegateNames DelegateNamesFromExpression(std::string_view text) {
    while (!text.empty() && (text.front() == '&' || text.front() == ' ' || text.front() == '(')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == ')')) {
        text.remove_suffix(1);
    }
    // Last "::" outside template brackets.
    auto lastScope = [](std::string_view s) {
        std::size_t found = std::string_view::npos;
        int depth = 0;
        for (std::size_t i = 0; i + 1 < s.size(); ++i) {
            if (s[i] == '<') {
                ++depth;
            } else if (s[i] == '>') {
                --depth;
            } else if (depth == 0 && s[i] == ':' && s[i + 1] == ':') {
                found = i;
                ++i;
            }
        }
        return found;
    };
    std::size_t methodScope = lastScope(text);
    if (methodScope == std::string_view::npos) {
        return {std::string(), std::string(text)};
    }
    std::string_view qualifiedType = text.substr(0, methodScope);
    std::string_view method = text.substr(methodScope + 2);
    std::size_t typeScope = lastScope(qualifiedType);
    std::string_view type = typeScope == std::string_view::npos ? qualifiedType : qualifiedType.substr(typeScope + 2);
    return {std::string(type), std::string(method)};
}

// The names of one call site: `Expression` is a lambda of that site alone that returns
// its expression's text, so the text is split the first time the site runs.
template <class Expression>
DelegateNamesRef SiteDelegateNames(Expression expression) {
    static const DelegateNames names = DelegateNamesFromExpression(expression());
    return DelegateNamesRef::Lasting(names);
}

template <class Signature>
class Delegate;

// A member function as a template argument: the delegate's call names it directly.
template <auto Method>
struct MethodConstant {};

template <class Pointer>
struct MemberSignature;
template <class C, class... Args>
struct MemberSignature<void (C::*)(Args...)> {
    using Class = C;
    using Type = void(Args...);
    using Pointer = void (C::*)(Args...);
};
template <class C, class... Args>
struct MemberSignature<void (C::*)(Args...) noexcept> : MemberSignature<void (C::*)(Args...)> {};
template <class C, class... Args>
struct MemberSignature<void (C::*)(Args...) const> {
    using Class = C;
    using Type = void(Args...);
    using Pointer = void (C::*)(Args...) const;
};
template <class C, class... Args>
struct MemberSignature<void (C::*)(Args...) const noexcept> : MemberSignature<void (C::*)(Args...) const> {};

template <class... Args>
class Delegate<void(Args...)> {
    template <class>
    struct TokenKind {};
    template <class>
    struct AnonymousKind {};

public:
    using Signature = void(Args...);
    using DirectCallType = void (*)(const void* target, const std::decay_t<Args>&... args);

    Delegate() = default;

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<std::decay_t<F>&, Args...>)
    Delegate(F&& callable)  // NOLINT: implicit on purpose, so lambdas pass where a Delegate is expected
        : m_Call(std::forward<F>(callable)),
          m_Key(nullptr, typeid(AnonymousKind<Signature>), NextAnonymousSerial()),
          m_Names(AnonymousNames()) {}

    template <class T, class C>
        requires std::is_base_of_v<C, T> Delegate(T* target, void (C::*method)(Args...), DelegateNamesRef names)
            : m_Call([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
              m_Key(static_cast<const void*>(target), typeid(method), method),
              m_Names(std::move(names)) {}

        template <class T, class C>
            requires std::is_base_of_v<C, T> Delegate(const T* target, void (C::*method)(Args...) const,
                                                      DelegateNamesRef names)
                : m_Call([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
                  m_Key(static_cast<const void*>(target), typeid(method), method),
                  m_Names(std::move(names)) {}

            // Bound to `Method` of `target`, named at compile time (ENGINE_DELEGATE); the
            // identity is the one of the run-time form above.
            template <auto Method, class T>
                requires std::is_base_of_v<typename MemberSignature<decltype(Method)>::Class, T> Delegate(
                    T* target, MethodConstant<Method>, DelegateNamesRef names)
                    : m_Call([target](Args... args) { (target->*Method)(std::forward<Args>(args)...); }),
                      m_Key(static_cast<const void*>(target),
                            typeid(typename MemberSignature<decltype(Method)>::Pointer),
                            typename MemberSignature<decltype(Method)>::Pointer(Method)),
                      m_Names(std::move(names)),
                      m_Target(static_cast<const void*>(target)),
                      m_Direct(DirectOf<Method, T>()) {}

                Delegate(void (*function)(Args...), DelegateNamesRef names)
                    : m_Call(function), m_Key(nullptr, typeid(function), function), m_Names(std::move(names)) {}

                // A callable identified by its owner and a token number chosen by the owner.
                template <class F>
                static Delegate WithToken(const void* owner, std::uint64_t token, F&& callable,
                                          DelegateNamesRef names) {
                    Delegate d;
                    d.m_Call = std::function<void(Args...)>(std::forward<F>(callable));
                    d.m_Key = DelegateKey(owner, typeid(TokenKind<Signature>), token);
                    d.m_Names = std::move(names);
                    return d;
                }

                // The same identity, for a plain function of the owner and the arguments: the
                // delegate's direct form is that function.
                static Delegate WithTokenFunction(const void* owner, std::uint64_t token, DirectCallType call,
                                                  DelegateNamesRef names) {
                    Delegate d = WithToken(
                        owner, token, [owner, call](Args... args) { call(owner, args...); }, std::move(names));
                    d.m_Target = owner;
                    d.m_Direct = call;
                    return d;
                }

                void operator()(Args... args) const { m_Call(std::forward<Args>(args)...); }

                explicit operator bool() const { return static_cast<bool>(m_Call); }

                // The direct form (see the top of the file), called with DirectTarget(); or null.
                DirectCallType DirectCall() const { return m_Direct; }
                const void* DirectTarget() const { return m_Target; }

                const DelegateKey& Key() const { return m_Key; }
                const std::string& TargetTypeName() const { return m_Names.get().typeName; }
                const std::string& MethodName() const { return m_Names.get().methodName; }
                // "Type.Method", or the method name alone when there is no target type.
                std::string Name() const { return m_Names.get().Text(); }
                // The names themselves, for a list that writes them only when it logs.
                const DelegateNamesRef& Names() const { return m_Names; }

                friend bool operator==(const Delegate& a, const Delegate& b) { return a.m_Key == b.m_Key; }

            private:
                template <auto Method, class T>
                static DirectCallType DirectOf() {
                    if constexpr (std::is_invocable_v<decltype(Method), T*, const std::decay_t<Args>&...>) {
                        return [](const void* target, const std::decay_t<Args>&... args) {
                            (static_cast<T*>(const_cast<void*>(target))->*Method)(args...);
                        };
                    } else {
                        return nullptr;
                    }
                }

                static DelegateNamesRef AnonymousNames() {
                    static const DelegateNames names{std::string(), "<anonymous>"};
                    return DelegateNamesRef::Lasting(names);
                }

                static std::uint64_t NextAnonymousSerial() {
                    static std::atomic<std::uint64_t> serial{0};
                    return ++serial;
                }

                std::function<void(Args...)> m_Call;
                DelegateKey m_Key;
                DelegateNamesRef m_Names;
                const void* m_Target = nullptr;
                DirectCallType m_Direct = nullptr;
};

template <auto Method, class T>
Delegate<typename MemberSignature<decltype(Method)>::Type> BindDelegate(T* target, DelegateNamesRef names) {
    return {target, MethodConstant<Method>{}, std::move(names)};
}

template <auto Method, class T>
Delegate<typename MemberSignature<decltype(Method)>::Type> BindDelegate(T* target, std::string_view expression) {
    return BindDelegate<Method>(target, DelegateNamesFromExpression(expression));
}

template <class T, class C, class... Args>
Delegate<void(Args...)> BindDelegate(T* target, void (C::*method)(Args...), std::string_view expression) {
    return Delegate<void(Args...)>(target, method, DelegateNamesFromExpression(expression));
}

template <class T, class C, class... Args>
Delegate<void(Args...)> BindDelegate(const T* target, void (C::*method)(Args...) const, std::string_view expression) {
    return Delegate<void(Args...)>(target, method, DelegateNamesFromExpression(expression));
}

template <class... Args>
Delegate<void(Args...)> BindDelegate(void (*function)(Args...), DelegateNamesRef names) {
    return Delegate<void(Args...)>(function, std::move(names));
}

template <class... Args>
Delegate<void(Args...)> BindDelegate(void (*function)(Args...), std::string_view expression) {
    return Delegate<void(Args...)>(function, DelegateNamesFromExpression(expression));
}

}  // namespace engine

template <>
struct std::hash<engine::DelegateKey> {
    std::size_t operator()(const engine::DelegateKey& key) const { return key.Hash(); }
};

// ENGINE_DELEGATE(obj, &Type::Method): a delegate bound to obj's Method, named "Type.Method".
#define ENGINE_DELEGATE(target, method) \
    ::engine::BindDelegate<method>((target), ::engine::SiteDelegateNames([] { return #method; }))
// ENGINE_DELEGATE_FN(&Type::StaticMethod) or ENGINE_DELEGATE_FN(&FreeFunction).
#define ENGINE_DELEGATE_FN(function) \
    ::engine::BindDelegate(function, ::engine::SiteDelegateNames([] { return #function; }))
