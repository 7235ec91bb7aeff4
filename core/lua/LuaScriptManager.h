#pragma once

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/lua/ILuaScriptLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/lua/Lua.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace game {

// The owner of the one Lua state. Compiled code reaches the scripts through
// the Lua functions fetched after "require 'main'" and the call methods below;
// a call method whose global the scripts did not define does nothing and
// returns the neutral value. Errors raised in Lua reach the caller as
// lua::LuaException.
class LuaScriptManager : public TSingletonComponent<LuaScriptManager>, public IClear {
public:
    static constexpr float GCInterval = 1.0f;

    ~LuaScriptManager() override;

    void Awake() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;
    void Clear() override;

    // Where the module loader takes scripts from (not owned); set before Init.
    void SetScriptLoader(ILuaScriptLoader* loader) { m_loader = loader; }

    // Init (again) and Destroy close the current state; called by a script of
    // that state they raise a Lua error instead.
    void Init();
    void StartGame();
    // require(scriptName), the name passed as an argument.
    void LoadScript(const std::string& scriptName);
    void DoString(const std::string& text);
    void DoString(const std::vector<std::uint8_t>& chunk, const std::string& chunkName, const lua::Table& env);
    lua::Table GetGlobal();
    lua::State* Luaenv() { return m_luaenv.get(); }
    std::optional<std::vector<std::uint8_t>> CustomLoaderMethod(std::string& path);
    void Destroy();
    static std::string GetDebugDllPath();

    std::optional<std::string> GetLang(std::int32_t langId);
    std::optional<std::string> GetLang(const std::string& langId);
    std::optional<std::string> GetLang(const std::string& langId, const std::string& str1, const std::string& str2);
    void LangToast(const std::string& content);
    void LangToast(std::int32_t content);
    void Toast(const std::optional<std::string>& content);
    void GameObjectAction(std::int64_t pathNum, std::int64_t luaID, std::int64_t luaType, std::int32_t instanceID);
    void OnShowPVELoading(bool isPve);
    void OnCloseAllView();
    void OnReturnHomeView();
    void OnHideCurUI();
    void OpenShopView();
    void OpenArenaSettlementView(bool result);
    void OpenSelectFactionsView();
    bool CheckIsFriend(std::int64_t playerId);
    void CtrlNetWorkTip(bool isShow);
    void OnPVEBattleStateChange(bool isEnter);
    void OnSetPVEBattleRewardPos(float screenX, float screenY);
    void OnOpenNewItemTipsPop(std::int32_t itemId, engine::GameObject* itemGo, bool jumpEnable);
    // (power, level, name) of the ship; (0, 0, no name) when the scripts give none.
    std::tuple<std::int32_t, std::int32_t, std::optional<std::string>> OnGetShipDataBySrl(std::int64_t shipSrl);
    void EnterLoginPop(const std::string& content);
    void SetBattleServerData(std::int64_t roomID, const std::string& ip, std::int32_t port, const std::string& token);
    bool CheckIsShowMainView();
    void OnWebGLSockerClosed();
    void OpenMultiPlayerBattleUI();
    void SkipMainLevel(std::int32_t levelID, std::int32_t mile);
    void GMToLevelByType(const std::string& levelID);
    void SendCicConfigId2Lua(std::int32_t cicId, std::int64_t srl);
    std::int32_t GetCrewDressID(std::int32_t id);

    // The one field that scripts read and replace; compiled code never calls it.
    lua::Function GMSubmitCmd;

private:
    void OnLevelLoaded(const std::string& sceneName);
    // A global as a function; another kind of value is logged and ignored.
    lua::Function FetchFunction(const lua::Table& globals, const char* name);

    std::unique_ptr<lua::State> m_luaenv;
    ILuaScriptLoader* m_loader = nullptr;
    int m_sceneLoadedToken = 0;
    float lastGCTime = 0;

    lua::Function levelLoaded;
    lua::Function LuaApplicationQuite;
    lua::Function LuaApplicationPause;
    lua::Function gameObjectAction;
    lua::Function LuaCloseAllView;
    lua::Function func_lang;
    lua::Function LuaReturnHomeView;
    lua::Function LuaOnShowPVELoading;
    lua::Function LuaOnHideCurUI;
    lua::Function LuaOpenShopView;
    lua::Function LuaOpenArenaSettlementView;
    lua::Function LuaIsFriend;
    lua::Function luaCtrlNetworkTip;
    lua::Function luaPVEBattleStateChange;
    lua::Function luaSetPVEBattleRewardPos;
    lua::Function luaEnterLoginPop;
    lua::Function luaSetBattleServerDataAction;
    lua::Function luaGetShipDataBySrl;
    lua::Function luaOpenNewItemTipsPop;
    lua::Function lua_CheckIsShowMainView;
    lua::Function lua_OpenMultiPlayerBattle;
    lua::Function luaCicHandler;
    lua::Function getCrewDressID;
    lua::Function LuaOpenSelectFactionsView;
    lua::Function luaToast;
    lua::Function skipMainLevelGM;
    lua::Function m_GMToLevelByType;
    lua::Function lua_OnWebGLSockerClosed;
};

}  // namespace game
