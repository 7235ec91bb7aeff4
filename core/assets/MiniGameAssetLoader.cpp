/*
 * Fetches the shader bundle and the Lua bundle by web request at start, then answers script and
 * patch reads from the Lua bundle in memory. OpenStartBundles awaits the two fetches one after the
 * other. GetLuaBytes and GetCompiledHotFixPatch share ReadFromLuaBundle and yield nothing until
 * m_LuaAssetBundle is set.
 */
#include "core/assets/MiniGameAssetLoader.h"

#include <stdexcept>

#include "core/util/StringUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/bundle/TextAsset.h"
#include "platform/engine/web/WebRequest.h"

namespace game {
namespace {

std::string TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    // Blank text must return here, as substr would throw for npos. For " ab\n" the first hit is 1
    // and the last is 2, giving length 2.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

}  // namespace

tasks::Task<> MiniGameAssetLoader::OpenStartBundles() {
    co_await LoadPacketShaderOnInit();
    co_await LoadLuaScript();
}

tasks::Task<> MiniGameAssetLoader::LoadPacketShaderOnInit() {
    const std::string text = co_await m_Catalogue.GetLogs(ORIGIN_ASSET_BUILD_NAME, "ShaderLogs.txt");
    const std::vector<std::string> fields = Split(text, '|');
    if (fields.size() < 2) throw std::runtime_error("ShaderLogs.txt names no shader bundle: \"" + text + "\"");
    // The bundle name is the second field, so "x|name\n" gives "name"; a line break left on it
    // would end up in the requested location.
    m_ShaderBundle = co_await LoadAsssetBundleFromCDN(ORIGIN_ASSET_BUILD_NAME, TrimBlanks(fields[1]));
}

tasks::Task<> MiniGameAssetLoader::LoadLuaScript() {
    IAssetCatalogue::DependList unused;
    // Asking for the folder itself gives the one bundle that holds all scripts; its dependency
    // list is not used.
    const std::string name = m_Catalogue.GetABNameAndDepends(ORIGIN_LUA_BUILD_NAME, "Assets/LuaTemp/", unused);
    m_LuaAssetBundle = co_await LoadAsssetBundleFromCDN(ORIGIN_LUA_BUILD_NAME, name);
}

// The names are taken by value so that the coroutine keeps its own copies while it is suspended.
tasks::Task<engine::Ref<engine::AssetBundle>> MiniGameAssetLoader::LoadAsssetBundleFromCDN(std::string packageName,
                                                                                           std::string abName) {
    const std::string location = BundleFile(packageName, abName);
    engine::WebRequest request(location);
    co_await request.SendWebRequest();
    if (!request.isSuccess()) {
        engine::Debug::LogError("下载Bundle失败 重试\n" + request.error() + "\nURL：" + location);
        // A failed fetch leaves the caller's bundle null and does not throw, so the start-up goes
        // on.
        co_return nullptr;
    }
    co_return engine::AssetBundle::LoadFromMemory(request.text(), BundleOffset());
}

std::optional<std::vector<uint8_t>> MiniGameAssetLoader::ReadFromLuaBundle(const std::string& assetPath) const {
    if (!m_LuaAssetBundle) return std::nullopt;
    return BytesOf(m_LuaAssetBundle->LoadAsset<engine::TextAsset>(assetPath));
}

std::optional<std::vector<uint8_t>> MiniGameAssetLoader::GetLuaBytes(const std::string& luaPath) {
    return ReadFromLuaBundle(m_Catalogue.GetAssetPath(luaPath, EAssetType::Lua));
}

std::optional<std::vector<uint8_t>> MiniGameAssetLoader::GetCompiledHotFixPatch(const std::string& patchName) {
    return ReadFromLuaBundle(m_Catalogue.GetAssetPath(patchName, EAssetType::CompiledPatch));
}

}  // namespace game
