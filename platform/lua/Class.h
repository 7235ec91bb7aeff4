#pragma once

// Binding a compiled class to Lua:
//
//   lua::Class<Ship, Fighter>(state, "Battle.Ship")
//       .Constructor<int>()
//       .Method<&Ship::Fire>("Fire")
//       .Method<&GetLangInt, &GetLangText>("GetLang")   // overloads
//       .Method<[](Ship& ship) { return ship.hp; }>("Hp")
//       .StaticFunction<&Ship::Find>("Find")
//       .Field("hp", &Ship::hp)
//       .Property("Speed", &Ship::Speed, &Ship::SetSpeed)
//       .StaticProperty("Count", &Ship::Count);
//
// Functions and methods are template arguments (function pointers, member
// function pointers, lambdas without captures), so that each has a C function
// of its own; a lambda whose body holds a '>' goes in parentheses. Fields and
// properties keep their accessors as values.
//
// Instances share one hidden metatable per class. The class table at the
// dotted global path holds the static functions; its constants, static
// properties and static fields are reached through its metatable, and an
// assignment to a new key or to a read-only static is an error. Members of a
// bound base class are found through the base (and remembered on first use).

#include "platform/lua/Invoke.h"
#include "platform/lua/State.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace lua {

namespace detail {

// Statics is the class table itself: static functions and "New", raw.
enum class MemberTable { Methods, Getters, Setters, Statics, StaticSetters, Constants };

// Creates the metatable and class table of `cls` in this state (once) and
// pushes the requested member table of it.
void PushMemberTable(lua_State* L, ClassInfo& cls, const std::string& path, MemberTable which);
// Stores the value on top of the stack under `name` in a member table, popping it.
void SetMember(lua_State* L, ClassInfo& cls, const std::string& path, MemberTable which, const char* name);
// Binds a static property's getter under `name` in this state (StateCore::statics).
void SetStaticGetter(lua_State* L, ClassInfo& cls, const std::string& path, const char* name,
                     std::unique_ptr<StaticGetter> getter);
// The statics index function of the class in `slot` (the `__index` of its
// class table or of its constants table): the static property named by the
// key, or nil.
int IndexStatics(lua_State* L, std::size_t slot);
template <class T>
int IndexStaticsOf(lua_State* L) {
    return IndexStatics(L, ClassOf<T>().slot);
}
// Sets how the objects of `cls` and of every class bound below it in this
// state find their members, after a base or a getter was added.
void ChooseIndexBelow(lua_State* L, const ClassInfo& cls);

template <class T, class M>
auto FieldGetter(M T::*member) {
    return [member](T& self) -> M& { return self.*member; };
}

// Setters move the converted value in, so that containers which cannot be
// copy-assigned (game::Dictionary) still take a whole new content.
template <class T, class M>
auto FieldSetter(M T::*member) {
    return [member](T& self, M value) { self.*member = std::move(value); };
}

}  // namespace detail

template <class T, class Base = void>
class Class {
public:
    Class(State& state, std::string path) : m_L(state.L()), m_path(std::move(path)) {
        auto& cls = detail::ClassOf<T>();
        cls.indexStatics = detail::IndexStaticsOf<T>;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
            cls.parent = &detail::ClassOf<Base>();
            cls.toParent = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        }
        detail::PushMemberTable(m_L, cls, m_path, detail::MemberTable::Methods);
        lua_pop(m_L, 1);
        if constexpr (!std::is_void_v<Base>) detail::ChooseIndexBelow(m_L, cls);
    }

    template <auto... F>
    Class& Method(const char* name) {
        return BindFixed<T, F...>(detail::MemberTable::Methods, name);
    }

    template <auto... F>
    Class& StaticFunction(const char* name) {
        return BindFixed<void, F...>(detail::MemberTable::Statics, name);
    }

    template <class M, class C>
    Class& Field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        ReadOnlyField(name, member);
        if constexpr (!std::is_const_v<M>) {
            Bind<T>(detail::MemberTable::Setters, name, detail::FieldSetter<C, M>(member));
        }
        return *this;
    }

    template <class M, class C>
    Class& ReadOnlyField(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return BindGetter(name, detail::FieldGetter<C, M>(member));
    }

    // A getter, and a setter unless the property is read-only.
    template <class G, class... S>
        requires(sizeof...(S) <= 1)
    Class& Property(const char* name, G getter, S... setter) {
        BindGetter(name, std::move(getter));
        if constexpr (sizeof...(S) == 1) Bind<T>(detail::MemberTable::Setters, name, std::move(setter)...);
        return *this;
    }

    template <class G, class... S>
        requires(sizeof...(S) <= 1)
    Class& StaticProperty(const char* name, G getter, S... setter) {
        detail::SetStaticGetter(m_L, detail::ClassOf<T>(), m_path, name,
                                std::make_unique<detail::BoundStaticGetter<G>>(std::move(getter)));
        if constexpr (sizeof...(S) == 1) Bind<void>(detail::MemberTable::StaticSetters, name, std::move(setter)...);
        return *this;
    }

    template <class V>
    Class& StaticField(const char* name, V* variable) {
        StaticProperty(name, [variable]() -> V& { return *variable; });
        if constexpr (!std::is_const_v<V>) {
            Bind<void>(detail::MemberTable::StaticSetters, name, [variable](V value) { *variable = std::move(value); });
        }
        return *this;
    }

    template <class V>
    Class& Constant(const char* name, const V& value) {
        detail::Push(m_L, value);
        return Set(detail::MemberTable::Constants, name);
    }

    // `Name.New(...)` and `Name(...)` make a value that Lua owns.
    template <class... A>
    Class& Constructor() {
        return BindFixed<void, [](A... args) { return T(std::move(args)...); }>(detail::MemberTable::Statics, "New");
    }

    // Binds every column of a table of columns as a field (see Columns.h).
    template <class Columns>
    Class& Fields(const Columns& columns) {
        columns.BindTo(*this);
        return *this;
    }

private:
    std::string Site(const char* name) const {
        const auto dot = m_path.rfind('.');
        return (dot == std::string::npos ? m_path : m_path.substr(dot + 1)) + "." + name;
    }

    Class& Set(detail::MemberTable which, const char* name) {
        detail::SetMember(m_L, detail::ClassOf<T>(), m_path, which, name);
        return *this;
    }

    // Stores the callables, as one overloaded function, under `name` in a member table;
    // Self is T for members called on an instance, void for the class table's.
    template <class Self, class... F>
    Class& Bind(detail::MemberTable which, const char* name, F... f) {
        detail::PushBound<Self>(m_L, Site(name), std::move(f)...);
        return Set(which, name);
    }

    // A field's or a property's getter, read through by the object's index function.
    template <class G>
    Class& BindGetter(const char* name, G getter) {
        detail::PushGetter<T>(m_L, Site(name), std::move(getter));
        return Set(detail::MemberTable::Getters, name);
    }

    template <class Self, auto... F>
    Class& BindFixed(detail::MemberTable which, const char* name) {
        detail::PushFixed<Self, F...>(m_L, Site(name));
        return Set(which, name);
    }

    lua_State* m_L;
    std::string m_path;
};

// A read-only table of named values at a dotted global path.
template <class E>
class Enum {
public:
    Enum(State& state, std::string path);

    Enum& Value(const char* name, E value) {
        m_class.Constant(name, value);
        return *this;
    }

private:
    struct Tag {};
    Class<Tag> m_class;
};

template <class E>
Enum<E>::Enum(State& state, std::string path) : m_class(state, std::move(path)) {}

}  // namespace lua
