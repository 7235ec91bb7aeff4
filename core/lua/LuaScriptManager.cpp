/*
 * Owns the Lua interpreter and carries calls between compiled code and scripts. Init builds the
 * state with its bindings and module searcher, StartGame then runs the main module and keeps the
 * global functions it finds, and Destroy closes the state. Engine callbacks and game code reach
 * the kept functions through small methods that skip a function the scripts left out. Module
 * loading runs the other way, from a script's require through the searcher to the loader set on
 * the manager. The bindings at the end let scripts drive this same object.
 */
#include "core/lua/LuaScriptManager.h"

#include "core/log/Log.h"
#include "core/lua/LuaArrAccess.h"
#include "core/lua/LuaLooper.h"
#include "core/lua/LuaMethodNumbers.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/FileSearch.h"

#include <fmt/format.h>

#include <stdexcept>

// The bindings of the core's Lua-facing classes, named here so that the
// linker keeps them wherever the manager is linked.
void LuaBind_EngineClasses(lua::State&);
void LuaBind_LuaScriptManager(lua::State&);
void LuaBind_LuaLooper(lua::State&);
void LuaBind_LuaArrAccess(lua::State&);
void LuaBind_CSCalLuaEventCenter(lua::State&);
void LuaBind_LuaBehaviour(lua::State&);
void LuaBind_LuaGameObjectHelper(lua::State&);
void LuaBind_GetDataFromLua(lua::State&);
void LuaBind_LuaTools(lua::State&);
void LuaBind_GameObjectManager(lua::State&);
void LuaBind_AssetsManager(lua::State&);
void LuaBind_EngineHelperClasses(lua::State&);
void LuaBind_GameObjectExtensions(lua::State&);
void LuaBind_TransformExtensions(lua::State&);
void LuaBind_ComponentExpand(lua::State&);
void LuaBind_RectTransformExtensions(lua::State&);
void LuaBind_CameraExtensions(lua::State&);
void LuaBind_DoMain(lua::State&);
void LuaBind_Timer(lua::State&);
void LuaBind_CLog(lua::State&);
void LuaBind_EventCenterManager(lua::State&);
void LuaBind_ObjectPoolManager(lua::State&);
void LuaBind_AsssetHandler(lua::State&);
void LuaBind_LocalStores(lua::State&);
void LuaBind_ScreenWidgets(lua::State&);
void LuaBind_ViewHelpers(lua::State&);

namespace game {
namespace {

using Method = methods::LuaScriptManager;

// Init and Destroy close the state they replace: a script calling them would
// have its own interpreter freed under it, so such a call is refused.
void RefuseCloseFromScript(const lua::State* state, const char* operation) {
    // With no state yet, as on the first Init, or with a state that is running nothing, the close
    // goes ahead.
    if (state && state->IsRunning())
        throw std::logic_error(
            fmt::format("LuaScriptManager.{0} cannot close the Lua state that is running the call", operation));
}

// Only collects the binding functions under their names; ApplyAll in Init is what puts them into a
// state. A new bound class of the core needs a declaration above as well as an entry here.
void RegisterCoreBindings() {
    lua::Bindings::Add("EngineClasses", &LuaBind_EngineClasses);
    lua::Bindings::Add("LuaScriptManager", &LuaBind_LuaScriptManager);
    lua::Bindings::Add("LuaLooper", &LuaBind_LuaLooper);
    lua::Bindings::Add("LuaArrAccess", &LuaBind_LuaArrAccess);
    lua::Bindings::Add("CSCalLuaEventCenter", &LuaBind_CSCalLuaEventCenter);
    lua::Bindings::Add("LuaBehaviour", &LuaBind_LuaBehaviour);
    lua::Bindings::Add("LuaGameObjectHelper", &LuaBind_LuaGameObjectHelper);
    lua::Bindings::Add("GetDataFromLua", &LuaBind_GetDataFromLua);
    lua::Bindings::Add("LuaTools", &LuaBind_LuaTools);
    lua::Bindings::Add("GameObjectManager", &LuaBind_GameObjectManager);
    lua::Bindings::Add("AssetsManager", &LuaBind_AssetsManager);
    lua::Bindings::Add("EngineHelperClasses", &LuaBind_EngineHelperClasses);
    lua::Bindings::Add("GameObjectExtensions", &LuaBind_GameObjectExtensions);
    lua::Bindings::Add("TransformExtensions", &LuaBind_TransformExtensions);
    lua::Bindings::Add("ComponentExpand", &LuaBind_ComponentExpand);
    lua::Bindings::Add("RectTransformExtensions", &LuaBind_RectTransformExtensions);
    lua::Bindings::Add("CameraExtensions", &LuaBind_CameraExtensions);
    lua::Bindings::Add("DoMain", &LuaBind_DoMain);
    lua::Bindings::Add("Timer", &LuaBind_Timer);
    lua::Bindings::Add("CLog", &LuaBind_CLog);
    lua::Bindings::Add("EventCenterManager", &LuaBind_EventCenterManager);
    lua::Bindings::Add("ObjectPoolManager", &LuaBind_ObjectPoolManager);
    lua::Bindings::Add("AsssetHandler", &LuaBind_AsssetHandler);
    lua::Bindings::Add("LocalStores", &LuaBind_LocalStores);
    lua::Bindings::Add("ScreenWidgets", &LuaBind_ScreenWidgets);
    lua::Bindings::Add("ViewHelpers", &LuaBind_ViewHelpers);
}

}  // namespace

LuaScriptManager::~LuaScriptManager() {
    // The scene handler holds a bare pointer to this object, so it has to be removed before the
    // object goes. A zero token means Init never subscribed.
    if (m_sceneLoadedToken) engine::SceneManager::RemoveSceneLoaded(m_sceneLoadedToken);
}

void LuaScriptManager::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    TSingletonComponent::Awake();
}

void LuaScriptManager::OnApplicationQuit() {
    HOTFIX_HOOK(Method::OnApplicationQuit, void, this);
    TSingletonComponent::OnApplicationQuit();
    // The base class handles the quit first, then the scripts hear of it. Before StartGame the
    // function is empty and nothing is called.
    if (LuaApplicationQuite) LuaApplicationQuite.Call();
}

void LuaScriptManager::OnApplicationPause(bool paused) {
    HOTFIX_HOOK(Method::OnApplicationPause, void, this, paused);
    TSingletonComponent::OnApplicationPause(paused);
    // The script function is called for either value of the flag and receives no argument.
    if (LuaApplicationPause) LuaApplicationPause.Call();
}

// The binding's housekeeping, once per second of game time.
void LuaScriptManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // Update can run before Init and after Destroy, when there is no state to look after.
    if (!m_luaenv) return;
    const float now = engine::Time::time();
    // The comparison is strict and the clock restarts from the current frame: after a tick at 10.0
    // a frame at 11.0 does nothing, one at 11.02 ticks, and the next tick comes after 12.02. A
    // frame of five seconds still gives a single tick, since missed intervals are not made up.
    if (now - lastGCTime > GCInterval) {
        m_luaenv->Tick();
        lastGCTime = now;
    }
}

// Leaves the Lua state and the fetched functions as they are; closing the state is the work of
// Destroy.
void LuaScriptManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

// Builds a complete new state in a local variable and swaps it in near the end, so a failure while
// binding leaves the manager with the state it had. Scripts do not run here: StartGame, LoadScript
// or DoString must follow.
void LuaScriptManager::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    // Checked before any work, because the assignment to m_luaenv further down frees the previous
    // state.
    RefuseCloseFromScript(m_luaenv.get(), "Init");
    RegisterCoreBindings();
    auto state = std::make_unique<lua::State>();
    // Text printed by scripts goes to the game's log under the tag Lua.
    state->SetPrintHandler([](const std::string& line) { Log::d("Lua", line); });
    // The built-in modules ("pb") and every bound class.
    lua::Bindings::ApplyAll(*state);
    // This is how require finds game modules: the interpreter passes the module name and gets back
    // the bytes of the script, or no value when this searcher does not have it. The captured
    // pointer ties the state to this manager, which owns it.
    state->AddSearcher([this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        // CustomLoaderMethod takes a reference it may change, so it works on a copy; a changed
        // path is not handed back to the interpreter.
        std::string path = name;
        return CustomLoaderMethod(path);
    });
    // Scripts come only from the content: no main.lua or main.so of the working folder.
    lua::CloseFileSearch(*state);
    // The previous state, if there was one, is destroyed by this assignment.
    m_luaenv = std::move(state);
    // Subscribed once for the life of the manager, however often Init runs; a second handler would
    // report each scene to the scripts twice. The handler goes through the manager and not through
    // a state, so it stays valid when the state is replaced.
    if (!m_sceneLoadedToken) {
        m_sceneLoadedToken = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene& scene, engine::LoadSceneMode) { OnLevelLoaded(scene.name()); });
    }
    // This takes the state itself, so it is done for each new one, unlike the subscription above.
    LuaArrAccessAPI::RegisterPinFunc(*m_luaenv);
}

// Turns a script global into a callable without letting one bad entry stop StartGame. Its callers
// test the result before calling, so an empty function simply means that the feature is off.
lua::Function LuaScriptManager::FetchFunction(const lua::Table& globals, const char* name) {
    try {
        lua::Ref value = globals.Get<lua::Ref>(name);
        // A global the scripts did not define passes through here as an empty function and leaves
        // no log line, since leaving one out is allowed. A number or table under that name falls
        // to the log below instead.
        if (!value || value.Type() == LUA_TFUNCTION) return lua::Function(std::move(value));
        Log::err("Lua", fmt::format("Lua global {0} is not a function", name));
    } catch (const std::exception& e) {
        // Reading a global can itself raise an error, for example from a metatable the scripts put
        // on the globals table. It is logged with the name and the next global is still read.
        Log::err("Lua", fmt::format("Lua global {0} cannot be read: {1}", name, e.what()));
    }
    return {};
}

// Runs the main module and takes a snapshot of the script functions. The fields keep the functions
// found now: a script that later assigns a new function to one of these globals is not noticed
// until StartGame runs again.
void LuaScriptManager::StartGame() {
    HOTFIX_HOOK(Method::StartGame, void, this);
    if (!m_luaenv) throw std::logic_error("LuaScriptManager.StartGame before Init");
    // A second StartGame finds the component already on the object and does not add another. It is
    // added before the scripts run.
    if (!gameObject()->GetComponent<LuaLooper>()) gameObject()->AddComponent<LuaLooper>();
    // Goes through the searcher added in Init. Because require remembers loaded modules, calling
    // StartGame again on the same state does not run main a second time. An error here leaves
    // through the caller before any function is fetched.
    m_luaenv->DoString("require 'main'", "chunk");

    // Must come after main has run, since the functions below are the ones it defines.
    const lua::Table globals = m_luaenv->Globals();
    levelLoaded = FetchFunction(globals, "OnLevelWasLoaded");
    GMSubmitCmd = FetchFunction(globals, "GMSubmitCmd");
    LuaApplicationQuite = FetchFunction(globals, "OnApplicationQuit");
    LuaApplicationPause = FetchFunction(globals, "OnApplicationPause");
    gameObjectAction = FetchFunction(globals, "OnObjectLoaded");
    LuaCloseAllView = FetchFunction(globals, "OnCloseAllView");
    func_lang = FetchFunction(globals, "lang");
    LuaReturnHomeView = FetchFunction(globals, "OnReturnHomeView");
    LuaOnShowPVELoading = FetchFunction(globals, "OnShowPVELoading");
    LuaOnHideCurUI = FetchFunction(globals, "HideCurUI");
    LuaOpenShopView = FetchFunction(globals, "OpenShopView");
    LuaOpenArenaSettlementView = FetchFunction(globals, "OpenArenaSettlement");
    LuaIsFriend = FetchFunction(globals, "CheckIsFriend");
    luaCtrlNetworkTip = FetchFunction(globals, "CtrlNetWorkTip");
    luaPVEBattleStateChange = FetchFunction(globals, "OnPVEBattleStateChange");
    luaSetPVEBattleRewardPos = FetchFunction(globals, "OnSetPVEBattleRewardPos");
    luaEnterLoginPop = FetchFunction(globals, "EnterLoginPop");
    luaSetBattleServerDataAction = FetchFunction(globals, "SetBattleServerData");
    luaGetShipDataBySrl = FetchFunction(globals, "GetShipDataBySrl");
    luaOpenNewItemTipsPop = FetchFunction(globals, "OpenNewItemTipsPop");
    lua_CheckIsShowMainView = FetchFunction(globals, "CheckIsShowMainView");
    lua_OpenMultiPlayerBattle = FetchFunction(globals, "OpenMultiPlayerBattleUI");
    luaCicHandler = FetchFunction(globals, "CicHandler");
    getCrewDressID = FetchFunction(globals, "GetCrewDressID");
    LuaOpenSelectFactionsView = FetchFunction(globals, "OpenSelectFactionsView");

    // Optional like the others, but called at once and not kept. An error it raises ends StartGame
    // before the last three functions are read.
    if (const lua::Function xpcallMain = FetchFunction(globals, "XPCALL_MAIN")) xpcallMain.Call();

    // Read after XPCALL_MAIN ran, so that they see what it defines.
    luaToast = FetchFunction(globals, "Toast");
    skipMainLevelGM = FetchFunction(globals, "SkipMainLevelGM");
    m_GMToLevelByType = FetchFunction(globals, "GMToLevelByType");
}

void LuaScriptManager::LoadScript(const std::string& scriptName) {
    HOTFIX_HOOK(Method::LoadScript, void, this, scriptName);
    if (!m_luaenv) throw std::logic_error("LuaScriptManager.LoadScript before Init");
    // The name travels as an argument and is not pasted into source text, so quotes or backslashes
    // in it cannot break the call. A module that is already loaded is not run again.
    m_luaenv->GetGlobal<lua::Function>("require").Call(scriptName);
}

// Each text runs under the same chunk name, so an error message that says chunk does not tell
// which call it came from.
void LuaScriptManager::DoString(const std::string& text) {
    HOTFIX_HOOK(Method::DoString, void, this, text);
    if (!m_luaenv) throw std::logic_error("LuaScriptManager.DoString before Init");
    m_luaenv->DoString(text, "chunk");
}

// Unlike the text overload, the caller chooses the chunk name and supplies the environment table,
// and the source is given as bytes.
void LuaScriptManager::DoString(const std::vector<std::uint8_t>& chunk, const std::string& chunkName,
                                const lua::Table& env) {
    HOTFIX_HOOK(Method::DoStringChunk, void, this, chunk, chunkName, env);
    if (!m_luaenv) throw std::logic_error("LuaScriptManager.DoString before Init");
    m_luaenv->DoChunk(chunk, chunkName, env);
}

lua::Table LuaScriptManager::GetGlobal() {
    HOTFIX_HOOK(Method::GetGlobal, lua::Table, this);
    // Returns an empty table when there is no state, where LoadScript and DoString throw; callers
    // have to test the result.
    return m_luaenv ? m_luaenv->Globals() : lua::Table();
}

std::optional<std::vector<std::uint8_t>> LuaScriptManager::CustomLoaderMethod(std::string& path) {
    HOTFIX_HOOK(Method::CustomLoaderMethod, std::optional<std::vector<std::uint8_t>>, this, path);
    // The script debugger's module is left to the interpreter's own searchers.
    if (path == "emmy_core") return std::nullopt;
    // The loader is looked up at each request, not captured in Init. When none is set, every
    // module is reported as not found and require goes on to its other searchers.
    return m_loader ? m_loader->GetLuaByte(path) : std::nullopt;
}

// Closes the state and can be called repeatedly. Afterwards LoadScript and DoString throw until
// Init builds a new state; the scene subscription stays in place.
void LuaScriptManager::Destroy() {
    HOTFIX_HOOK(Method::Destroy, void, this);
    RefuseCloseFromScript(m_luaenv.get(), "Destroy");
    // Emptied because the scene handler outlives the state: a scene loaded after this point calls
    // nothing, and GetLang returns no text.
    levelLoaded.Reset();
    func_lang.Reset();
    if (!m_luaenv) return;
    // The state gets a last round of housekeeping and garbage collection while it still exists;
    // the reset after it frees the interpreter.
    m_luaenv->Tick();
    m_luaenv->CollectGarbage();
    m_luaenv.reset();
}

std::string LuaScriptManager::GetDebugDllPath() {
    HOTFIX_HOOK(Method::GetDebugDllPath, std::string);
    // With a data path of /app/Data this gives /app/Data/../Lua/emmy_core.dll. Whether the file
    // exists is not checked.
    return engine::Application::dataPath() + "/../Lua/emmy_core.dll";
}

void LuaScriptManager::OnLevelLoaded(const std::string& sceneName) {
    HOTFIX_HOOK(Method::OnLevelLoaded, void, this, sceneName);
    // Scenes can load between Init and StartGame; the function is still empty then and they go
    // unreported.
    if (levelLoaded) levelLoaded.Call(sceneName);
}

// Passes the id to the scripts as a number, while the next overload passes a string: 5 and "5"
// reach the lang function as different Lua types. No value means either that the function is
// absent or that it gave no text.
std::optional<std::string> LuaScriptManager::GetLang(std::int32_t langId) {
    HOTFIX_HOOK(Method::GetLangInt, std::optional<std::string>, this, langId);
    if (!func_lang) return std::nullopt;
    return func_lang.Call<std::optional<std::string>>(langId);
}

std::optional<std::string> LuaScriptManager::GetLang(const std::string& langId) {
    HOTFIX_HOOK(Method::GetLangString, std::optional<std::string>, this, langId);
    if (!func_lang) return std::nullopt;
    return func_lang.Call<std::optional<std::string>>(langId);
}

std::optional<std::string> LuaScriptManager::GetLang(const std::string& langId, const std::string& str1,
                                                     const std::string& str2) {
    HOTFIX_HOOK(Method::GetLangFormat, std::optional<std::string>, this, langId, str1, str2);
    if (!func_lang) return std::nullopt;
    // The two strings are handed over as extra arguments; putting them into the text is left to
    // the script.
    return func_lang.Call<std::optional<std::string>>(langId, str1, str2);
}

void LuaScriptManager::LangToast(const std::string& content) {
    HOTFIX_HOOK(Method::LangToastString, void, this, content);
    // The argument is a text id, not the text to show. When no text is found, the empty result
    // still goes on to Toast.
    Toast(GetLang(content));
}

void LuaScriptManager::LangToast(std::int32_t content) {
    HOTFIX_HOOK(Method::LangToastInt, void, this, content);
    Toast(GetLang(content));
}

void LuaScriptManager::Toast(const std::optional<std::string>& content) {
    HOTFIX_HOOK(Method::Toast, void, this, content);
    // An absent text is passed to the script too, so the script function must accept it.
    if (luaToast) luaToast.Call(content);
}

// Reaches the global that the scripts call OnObjectLoaded.
void LuaScriptManager::GameObjectAction(std::int64_t pathNum, std::int64_t luaID, std::int64_t luaType,
                                        std::int32_t instanceID) {
    HOTFIX_HOOK(Method::GameObjectAction, void, this, pathNum, luaID, luaType, instanceID);
    if (gameObjectAction) gameObjectAction.Call(pathNum, luaID, luaType, instanceID);
}

void LuaScriptManager::OnShowPVELoading(bool isPve) {
    HOTFIX_HOOK(Method::OnShowPVELoading, void, this, isPve);
    if (LuaOnShowPVELoading) LuaOnShowPVELoading.Call(isPve);
}

void LuaScriptManager::OnCloseAllView() {
    HOTFIX_HOOK(Method::OnCloseAllView, void, this);
    if (LuaCloseAllView) LuaCloseAllView.Call();
}

void LuaScriptManager::OnReturnHomeView() {
    HOTFIX_HOOK(Method::OnReturnHomeView, void, this);
    if (LuaReturnHomeView) LuaReturnHomeView.Call();
}

// The script global behind this is HideCurUI, without the prefix its neighbours have.
void LuaScriptManager::OnHideCurUI() {
    HOTFIX_HOOK(Method::OnHideCurUI, void, this);
    if (LuaOnHideCurUI) LuaOnHideCurUI.Call();
}

void LuaScriptManager::OpenShopView() {
    HOTFIX_HOOK(Method::OpenShopView, void, this);
    if (LuaOpenShopView) LuaOpenShopView.Call();
}

void LuaScriptManager::OpenArenaSettlementView(bool result) {
    HOTFIX_HOOK(Method::OpenArenaSettlementView, void, this, result);
    if (LuaOpenArenaSettlementView) LuaOpenArenaSettlementView.Call(result);
}

void LuaScriptManager::OpenSelectFactionsView() {
    HOTFIX_HOOK(Method::OpenSelectFactionsView, void, this);
    if (LuaOpenSelectFactionsView) LuaOpenSelectFactionsView.Call();
}

// Without the script function the answer is false, so every player counts as a stranger.
bool LuaScriptManager::CheckIsFriend(std::int64_t playerId) {
    HOTFIX_HOOK(Method::CheckIsFriend, bool, this, playerId);
    return LuaIsFriend && LuaIsFriend.Call<bool>(playerId);
}

void LuaScriptManager::CtrlNetWorkTip(bool isShow) {
    HOTFIX_HOOK(Method::CtrlNetWorkTip, void, this, isShow);
    if (luaCtrlNetworkTip) luaCtrlNetworkTip.Call(isShow);
}

void LuaScriptManager::OnPVEBattleStateChange(bool isEnter) {
    HOTFIX_HOOK(Method::OnPVEBattleStateChange, void, this, isEnter);
    if (luaPVEBattleStateChange) luaPVEBattleStateChange.Call(isEnter);
}

void LuaScriptManager::OnSetPVEBattleRewardPos(float screenX, float screenY) {
    HOTFIX_HOOK(Method::OnSetPVEBattleRewardPos, void, this, screenX, screenY);
    if (luaSetPVEBattleRewardPos) luaSetPVEBattleRewardPos.Call(screenX, screenY);
}

// The object pointer is passed on unchecked, null included.
void LuaScriptManager::OnOpenNewItemTipsPop(std::int32_t itemId, engine::GameObject* itemGo, bool jumpEnable) {
    HOTFIX_HOOK(Method::OnOpenNewItemTipsPop, void, this, itemId, itemGo, jumpEnable);
    if (luaOpenNewItemTipsPop) luaOpenNewItemTipsPop.Call(itemId, itemGo, jumpEnable);
}

// Asks the scripts for a table describing the ship and unpacks it. A missing function and a
// missing table are treated alike: both are logged with the ship's number and give the neutral
// result.
std::tuple<std::int32_t, std::int32_t, std::optional<std::string>> LuaScriptManager::OnGetShipDataBySrl(
    std::int64_t shipSrl) {
    using Result = std::tuple<std::int32_t, std::int32_t, std::optional<std::string>>;
    // The alias is needed because the commas inside the tuple type would be taken as separators
    // between macro arguments.
    HOTFIX_HOOK(Method::OnGetShipDataBySrl, Result, this, shipSrl);
    const auto data = luaGetShipDataBySrl ? luaGetShipDataBySrl.Call<std::optional<lua::Table>>(shipSrl) : std::nullopt;
    if (!data) {
        engine::Debug::LogError("OnGetShipDataBySrl=" + std::to_string(shipSrl));
        return {0, 0, std::nullopt};
    }
    // Each field has its own fallback, without a log line: a table with only power = 120 gives
    // 120, 0 and no name.
    return {data->Get<std::optional<std::int32_t>>("power").value_or(0),
            data->Get<std::optional<std::int32_t>>("level").value_or(0), data->Get<std::optional<std::string>>("name")};
}

void LuaScriptManager::EnterLoginPop(const std::string& content) {
    HOTFIX_HOOK(Method::EnterLoginPop, void, this, content);
    if (luaEnterLoginPop) luaEnterLoginPop.Call(content);
}

// The global is SetBattleServerData; the four values go over in the declared order with no check
// of the port or the address.
void LuaScriptManager::SetBattleServerData(std::int64_t roomID, const std::string& ip, std::int32_t port,
                                           const std::string& token) {
    HOTFIX_HOOK(Method::SetBattleServerData, void, this, roomID, ip, port, token);
    if (luaSetBattleServerDataAction) luaSetBattleServerDataAction.Call(roomID, ip, port, token);
}

bool LuaScriptManager::CheckIsShowMainView() {
    HOTFIX_HOOK(Method::CheckIsShowMainView, bool, this);
    // Answers false until StartGame has fetched the script function.
    return lua_CheckIsShowMainView && lua_CheckIsShowMainView.Call<bool>();
}

void LuaScriptManager::OnWebGLSockerClosed() {
    HOTFIX_HOOK(Method::OnWebGLSockerClosed, void, this);
    if (lua_OnWebGLSockerClosed) lua_OnWebGLSockerClosed.Call();
}

void LuaScriptManager::OpenMultiPlayerBattleUI() {
    HOTFIX_HOOK(Method::OpenMultiPlayerBattleUI, void, this);
    if (lua_OpenMultiPlayerBattle) lua_OpenMultiPlayerBattle.Call();
}

// Its script function is read after XPCALL_MAIN, so it may be defined there as well as in main.
// The same holds for GMToLevelByType and Toast.
void LuaScriptManager::SkipMainLevel(std::int32_t levelID, std::int32_t mile) {
    HOTFIX_HOOK(Method::SkipMainLevel, void, this, levelID, mile);
    if (skipMainLevelGM) skipMainLevelGM.Call(levelID, mile);
}

void LuaScriptManager::GMToLevelByType(const std::string& levelID) {
    HOTFIX_HOOK(Method::GMToLevelByType, void, this, levelID);
    if (m_GMToLevelByType) m_GMToLevelByType.Call(levelID);
}

// Handled by the global CicHandler.
void LuaScriptManager::SendCicConfigId2Lua(std::int32_t cicId, std::int64_t srl) {
    HOTFIX_HOOK(Method::SendCicConfigId2Lua, void, this, cicId, srl);
    if (luaCicHandler) luaCicHandler.Call(cicId, srl);
}

std::int32_t LuaScriptManager::GetCrewDressID(std::int32_t id) {
    HOTFIX_HOOK(Method::GetCrewDressID, std::int32_t, this, id);
    // Zero stands for no answer when the scripts do not define the function.
    return getCrewDressID ? getCrewDressID.Call<std::int32_t>(id) : 0;
}

}  // namespace game

// The manager as scripts see it, through its Instance property. Init and Destroy are included,
// which is why both refuse to run from inside the state. The engine callbacks, the script loader
// and the raw state are not bound. Overloaded methods are wrapped in lambdas because the address
// of an overloaded name is ambiguous as a template argument.
LUA_BINDING(LuaScriptManager) {
    using game::LuaScriptManager;
    using Text = std::optional<std::string>;
    lua::Class<LuaScriptManager, engine::Behaviour>(state, "LuaScriptManager")
        .StaticProperty("Instance", [] { return &LuaScriptManager::Instance(); })
        .StaticFunction<&LuaScriptManager::GetDebugDllPath>("GetDebugDllPath")
        .Field("GMSubmitCmd", &LuaScriptManager::GMSubmitCmd)
        .Method<&LuaScriptManager::Init>("Init")
        .Method<&LuaScriptManager::StartGame>("StartGame")
        .Method<&LuaScriptManager::LoadScript>("LoadScript")
        .Method<[](LuaScriptManager& m, const std::string& text) { m.DoString(text); },
                ([](LuaScriptManager& m, const std::vector<std::uint8_t>& chunk, const std::string& name,
                    const lua::Table& env) { m.DoString(chunk, name, env); })>("DoString")
        .Method<&LuaScriptManager::GetGlobal>("GetGlobal")
        .Method<&LuaScriptManager::Destroy>("Destroy")
        .Method<&LuaScriptManager::Clear>("Clear")
        .Method<[](LuaScriptManager& m, std::int32_t id) -> Text { return m.GetLang(id); },
                [](LuaScriptManager& m, const std::string& id) -> Text { return m.GetLang(id); },
                [](LuaScriptManager& m, const std::string& id, const std::string& a, const std::string& b) -> Text {
                    return m.GetLang(id, a, b);
                }>("GetLang")
        .Method<[](LuaScriptManager& m, std::int32_t id) { m.LangToast(id); },
                [](LuaScriptManager& m, const std::string& id) { m.LangToast(id); }>("LangToast")
        .Method<&LuaScriptManager::Toast>("Toast")
        .Method<&LuaScriptManager::GameObjectAction>("GameObjectAction")
        .Method<&LuaScriptManager::OnShowPVELoading>("OnShowPVELoading")
        .Method<&LuaScriptManager::OnCloseAllView>("OnCloseAllView")
        .Method<&LuaScriptManager::OnReturnHomeView>("OnReturnHomeView")
        .Method<&LuaScriptManager::OnHideCurUI>("OnHideCurUI")
        .Method<&LuaScriptManager::OpenShopView>("OpenShopView")
        .Method<&LuaScriptManager::OpenArenaSettlementView>("OpenArenaSettlementView")
        .Method<&LuaScriptManager::OpenSelectFactionsView>("OpenSelectFactionsView")
        .Method<&LuaScriptManager::CheckIsFriend>("CheckIsFriend")
        .Method<&LuaScriptManager::CtrlNetWorkTip>("CtrlNetWorkTip")
        .Method<&LuaScriptManager::OnPVEBattleStateChange>("OnPVEBattleStateChange")
        .Method<&LuaScriptManager::OnSetPVEBattleRewardPos>("OnSetPVEBattleRewardPos")
        .Method<&LuaScriptManager::OnOpenNewItemTipsPop>("OnOpenNewItemTipsPop")
        .Method<&LuaScriptManager::OnGetShipDataBySrl>("OnGetShipDataBySrl")
        .Method<&LuaScriptManager::EnterLoginPop>("EnterLoginPop")
        .Method<&LuaScriptManager::SetBattleServerData>("SetBattleServerData")
        .Method<&LuaScriptManager::CheckIsShowMainView>("CheckIsShowMainView")
        .Method<&LuaScriptManager::OnWebGLSockerClosed>("OnWebGLSockerClosed")
        .Method<&LuaScriptManager::OpenMultiPlayerBattleUI>("OpenMultiPlayerBattleUI")
        .Method<&LuaScriptManager::SkipMainLevel>("SkipMainLevel")
        .Method<&LuaScriptManager::GMToLevelByType>("GMToLevelByType")
        .Method<&LuaScriptManager::SendCicConfigId2Lua>("SendCicConfigId2Lua")
        .Method<&LuaScriptManager::GetCrewDressID>("GetCrewDressID");
}
