#pragma once

// Bindings declared where their classes are:
//
//   LUA_BINDING(GameObjectManager) {
//       lua::Class<GameObjectManager>(state, "GameObjectManager").Method<...>(...);
//   }
//
// registers the block, at static initialisation, in a process-wide list that
// the owner of a new state applies with Bindings::ApplyAll. Since a static
// library only links the object files something references, the block is best
// placed in the class's own .cpp; LuaBind_<Name>(state) can also be called
// directly. Blocks may run in any order: members of base classes are found
// when first used.

#include <lua.hpp>

#include <string>
#include <vector>

namespace lua {

class State;

class Bindings {
public:
    using Binder = void (*)(State&);

    static bool Add(const char* name, Binder binder);
    // A built-in module that `require` finds in every state ApplyAll prepares.
    static bool AddModule(const char* name, lua_CFunction opener);
    // Preloads the modules, then runs the binders in registration order.
    static void ApplyAll(State& state);
    static std::vector<std::string> Names();
};

}  // namespace lua

#define LUA_BINDING(Name)                                                                                 \
    void LuaBind_##Name(::lua::State& state);                                                             \
    [[maybe_unused]] static const bool kLuaBinding_##Name = ::lua::Bindings::Add(#Name, &LuaBind_##Name); \
    void LuaBind_##Name([[maybe_unused]] ::lua::State& state)
