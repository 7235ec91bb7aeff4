#pragma once

// How a handler list calls one of its handlers: a plain function, the target it is
// called with, and the type of that function, by which a call checks that the handler
// takes the arguments it is given. A delegate with a direct form (ENGINE_DELEGATE of a
// member, Delegate::WithTokenFunction) whose arguments are the plain types is called
// through that form, one call; any other delegate through a copy of it that the call
// keeps. The event center's ActionDelegate and the battle's presenter bridge hold their
// handlers this way.
//
// Arguments are matched by their plain types (no const, no reference); every string type
// counts as std::string, so a handler of `const std::string&` takes a call with "text".

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/Delegate.h"

namespace game {

template <class T>
using EventArg =
    std::conditional_t<std::is_convertible_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

// An argument as its plain type: itself, or the std::string of a text.
template <class T>
decltype(auto) AsEventArg(const T& arg) {
    if constexpr (std::is_same_v<EventArg<T>, std::decay_t<T>>) {
        return (arg);
    } else {
        return EventArg<T>(arg);
    }
}

class HandlerCall {
public:
    template <class... Args>
    static HandlerCall Of(const engine::Delegate<void(Args...)>& handler) {
        using Form = engine::Delegate<void(Args...)>;
        if constexpr ((std::is_same_v<std::decay_t<Args>, EventArg<Args>> && ...)) {
            if (handler.DirectCall() != nullptr) {
                return HandlerCall(&typeid(Call<EventArg<Args>...>), reinterpret_cast<ErasedCall>(handler.DirectCall()),
                                   handler.DirectTarget(), nullptr);
            }
        }
        auto copy = std::make_shared<const Form>(handler);
        const Form* target = copy.get();
        Call<EventArg<Args>...> call = [](const void* form, const EventArg<Args>&... args) {
            (*static_cast<const Form*>(form))(args...);
        };
        return HandlerCall(&typeid(Call<EventArg<Args>...>), reinterpret_cast<ErasedCall>(call), target,
                           std::move(copy));
    }

    // Whether the handler takes the plain types Plain.
    template <class... Plain>
    bool Takes() const {
        const std::type_info& wanted = typeid(Call<Plain...>);
        return m_Signature == &wanted || *m_Signature == wanted;
    }

    // Calls the handler, which Takes<Plain...>(). The function and the target are read
    // before the call, so the handler may move this object (a list that grows under it).
    template <class... Plain>
    void Invoke(const Plain&... args) const {
        reinterpret_cast<Call<Plain...>>(m_Call)(m_Target, args...);
    }

    // Whether the call goes through the delegate's direct form: a plain function and its
    // target, with no copy of the delegate that the call depends on.
    bool IsDirect() const { return m_Copy == nullptr; }

    // Frees the copy of a delegate that will not be called again.
    void Release() { m_Copy.reset(); }

private:
    template <class... Plain>
    using Call = void (*)(const void* target, const Plain&... args);
    using ErasedCall = void (*)();

    HandlerCall(const std::type_info* signature, ErasedCall call, const void* target, std::shared_ptr<const void> copy)
        : m_Signature(signature), m_Call(call), m_Target(target), m_Copy(std::move(copy)) {}

    // What a call reads comes first, side by side.
    const std::type_info* m_Signature;
    ErasedCall m_Call;
    const void* m_Target;
    std::shared_ptr<const void> m_Copy;  // the delegate called through, where `m_Target` is it
};

}  // namespace game
