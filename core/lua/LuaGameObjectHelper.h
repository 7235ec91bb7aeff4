#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/lua/Lua.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

// Puts the scene objects and components named on the object template into a
// bound Lua table, and forwards named events to that table.
class LuaGameObjectHelper : public engine::Behaviour {
public:
    // A flag set of 20 single-bit component kinds (1 to 524288), described in
    // the editor; nothing reads it at run time.
    enum class ComponentEnum : std::int32_t {};
    static constexpr int kComponentKinds = 20;

    struct Injection {
        engine::Ref<engine::GameObject> obj;
        ComponentEnum coms{};
    };

    struct GameObjectPrefab {
        std::string name;
        engine::Ref<engine::Object> com;
    };

    // Binds `table`, sets table.luaHelp to this component and table[name] to
    // every configured object.
    void LoadGameObjects(const lua::Table& table);
    // Zeroes the names in the bound table, then unbinds it.
    void UnloadGameObjects();
    // "Name,arg": calls table.Name(table, arg) ("" when there is no arg).
    void OnEvent(const std::string& name);
    void OnDestroy() override;

    // How an animation component of `animations` is stopped; the tween layer
    // installs it. Without one, nothing is stopped.
    static void SetAnimationStopper(std::function<void(engine::Component&)> stopper);

    lua::Table scriptEnv;
    std::vector<Injection> injections;
    std::vector<engine::Ref<engine::Component>> animations;
    std::vector<GameObjectPrefab> gameObjectPrefabs;

private:
    void InitCom(const lua::Table& luaTable);
    void OnClose();

    static inline std::function<void(engine::Component&)> s_stopAnimation;
};

}  // namespace game
