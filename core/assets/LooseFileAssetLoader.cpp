/*
 * Serves assets straight from the files of a working copy, making each engine object on first use
 * and keeping it in m_Made. FileOf maps an in-bundle path to a file, the file's extension decides
 * which classes it can become, and LoadLoose builds the requested one. Materials and sprites call
 * LoadLoose again for their textures, so a texture is shared by all that use it. Asynchronous
 * loads do this work at once and defer just the delivery to the manager's request queue. Lua
 * scripts and the method patch skip the engine objects and are returned as raw bytes.
 */
#include "core/assets/LooseFileAssetLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/assets/AssetInfo.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "core/util/StringUtil.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/TextAsset.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The in-bundle folders and the folders of the working copy they come from.
struct LooseFolder {
    std::string_view assetPrefix;
    const char* folder;
};
// The trailing slash is part of each prefix, so "Assets/LuaTempX/a" matches neither entry.
constexpr LooseFolder kFolders[] = {{"Assets/CellResources/", "assets"}, {"Assets/LuaTemp/", "lua"}};

// Binary mode keeps the bytes as stored, which the PNG signature check relies on. An empty file
// gives an empty string, not nothing.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// Refuses separators and drive marks first, then checks part by part: "ui/../x" fails on its ".."
// part, while "ui/a..b" passes because only whole parts are compared.
bool IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.find('\\') != std::string_view::npos ||
        relative.find(':') != std::string_view::npos) {
        return false;
    }
    const std::vector<std::string> parts = Split(relative, '/');
    return std::none_of(parts.begin(), parts.end(),
                        [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

// Lowering lets "Icon.PNG" match the ".png" entry of KindsOf.
std::string LowerExtension(const fs::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension;
}

// The engine classes a file of that extension becomes, as the content build makes them.
std::vector<AssetType> KindsOf(const std::string& extension) {
    if (extension == ".prefab") return {AssetType::Of<engine::ObjectTemplate>()};
    if (extension == ".mat") return {AssetType::Of<engine::Material>()};
    // Order matters: a request for plain engine::Object takes the first kind, so a PNG then
    // becomes a texture and not a sprite.
    if (extension == ".png") return {AssetType::Of<engine::Texture2D>(), AssetType::Of<engine::Sprite>()};
    return {AssetType::Of<engine::TextAsset>()};
}

// Width and height from a PNG header; nothing when the bytes are no PNG.
std::optional<std::pair<int32_t, int32_t>> PngSize(const std::string& bytes) {
    // The 24 bytes are the signature (8), the chunk length (4), "IHDR" (4), the width (4) and the
    // height (4); a shorter file would be read past its end below.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        return std::nullopt;
    }
    const auto be32 = [&](size_t at) {
        uint32_t value = 0;
        // PNG stores numbers with the highest byte first: 00 00 01 00 becomes 256. The cast to
        // uint8_t stops a byte of 0x80 or more from being sign-extended over the higher bits.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return static_cast<int32_t>(value);
    };
    return std::make_pair(be32(16), be32(20));
}

}  // namespace

// m_Scripts is built from m_Root, so m_Root must stay declared before it in the class.
LooseFileAssetLoader::LooseFileAssetLoader(AssetsManager& manager, IAssetCatalogue& catalogue, fs::path root)
    : AssetLoaderBase(manager, catalogue), m_Root(std::move(root)), m_Scripts(m_Root / "lua") {
    m_Scripts.AddRoot("tables", m_Root / "tables");
}

tasks::Task<> LooseFileAssetLoader::Init() {
    std::error_code error;
    // The error_code overload reports a missing folder as false instead of throwing. One of the
    // two folders is enough, and with neither the start still goes on after the log entry.
    if (!fs::is_directory(m_Root / "assets", error) && !fs::is_directory(m_Root / "lua", error)) {
        Log::err("The Delelop mode finds no content folder (assets/, lua/) at \"" + m_Root.string() + "\"");
    }
    co_return;
}

std::optional<fs::path> LooseFileAssetLoader::FileOf(const std::string& assetPath) const {
    for (const LooseFolder& folder : kFolders) {
        if (!assetPath.starts_with(folder.assetPrefix)) continue;
        // "Assets/LuaTemp/a/b.lua" loses its 15-character prefix and becomes <root>/lua/a/b.lua.
        const std::string_view relative = std::string_view(assetPath).substr(folder.assetPrefix.size());
        if (!IsSafeRelative(relative)) return std::nullopt;
        return m_Root / folder.folder / fs::path(relative);
    }
    return std::nullopt;
}

engine::Object* LooseFileAssetLoader::LoadLoose(const std::string& assetPath, AssetType type) {
    const std::optional<fs::path> file = FileOf(assetPath);
    if (!file) {
        Log::err("The Delelop mode refuses the asset path \"" + assetPath + "\"");
        return nullptr;
    }
    const std::vector<AssetType> kinds = KindsOf(LowerExtension(*file));
    auto kind = *type.info == typeid(engine::Object) ? kinds.begin() : std::find(kinds.begin(), kinds.end(), type);
    // A class that the extension cannot become gives null without a log entry.
    if (kind == kinds.end()) return nullptr;

    // The key holds the class chosen above, not the requested one, so a request for engine::Object
    // and one for Texture2D share one PNG texture. The reference stays valid while nested
    // LoadLoose calls insert entries, because std::map does not move its elements.
    engine::Ref<engine::Object>& made = m_Made[{assetPath, kind->info->name()}];
    if (made) return made.get();
    const std::optional<std::string> bytes = ReadFile(*file);
    // The entry made above stays empty on this and later failures, so the next request tries the
    // file again.
    if (!bytes) return nullptr;

    std::string error;
    engine::Object* asset = nullptr;
    if (*kind == AssetType::Of<engine::ObjectTemplate>()) {
        asset = engine::ObjectTemplate::FromJson(*bytes, error);
    } else if (*kind == AssetType::Of<engine::Material>()) {
        asset = engine::Material::FromJson(
            *bytes,
            [this](const std::string& texture) {
                // The texture path a material names goes through the same path checks and the same
                // cache as a direct load.
                return dynamic_cast<engine::Texture2D*>(LoadLoose(texture, AssetType::Of<engine::Texture2D>()));
            },
            error);
    } else if (*kind == AssetType::Of<engine::Texture2D>()) {
        const auto size = PngSize(*bytes);
        if (size)
            asset = engine::NewObject<engine::Texture2D>(size->first, size->second, *bytes);
        else
            error = "not a PNG image";
    } else if (*kind == AssetType::Of<engine::Sprite>()) {
        // The same path under the Texture2D key: the sprite wraps the cached texture, or makes it
        // first.
        auto* texture = dynamic_cast<engine::Texture2D*>(LoadLoose(assetPath, AssetType::Of<engine::Texture2D>()));
        if (texture != nullptr)
            asset = engine::NewObject<engine::Sprite>(texture);
        else
            error = "its texture cannot be read";
    } else {
        asset = engine::NewObject<engine::TextAsset>(*bytes);
    }
    if (asset == nullptr) {
        Log::err("The loose file " + file->string() + " cannot be read: " + error);
        return nullptr;
    }
    asset->SetName(file->stem().string());
    // Stored only once the asset is complete and named; from here m_Made keeps it alive, and
    // callers receive a plain pointer.
    made = asset;
    return asset;
}

void LooseFileAssetLoader::LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) {
    const std::string filePath = m_Catalogue.GetAssetPath(path, EAssetType::Normal);
    m_Manager.AddLoading(filePath);
    auto request = AssetInfo::DequeueActionRequest();
    // LoadLoose runs inside this call, but its result goes to the action through the queued
    // request. A failed load is queued too, with a null asset.
    request->Init(path, filePath, LoadLoose(filePath, type), std::move(action));
    m_Manager.AddToLoadRequest(std::move(request));
}

std::optional<std::vector<uint8_t>> LooseFileAssetLoader::GetLuaBytes(const std::string& luaPath) {
    return m_Scripts.GetLuaByte(luaPath);
}

std::optional<std::vector<uint8_t>> LooseFileAssetLoader::GetCompiledHotFixPatch(const std::string& patchName) {
    // The patch is found by the same folder mapping as assets, but its bytes are read from disk on
    // every call and not kept in m_Made.
    const std::optional<fs::path> file = FileOf(m_Catalogue.GetAssetPath(patchName, EAssetType::CompiledPatch));
    if (!file) return std::nullopt;
    const std::optional<std::string> bytes = ReadFile(*file);
    if (!bytes) return std::nullopt;
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void LooseFileAssetLoader::UnloadAssetByPath(const std::string& path) { (void)path; }

bool LooseFileAssetLoader::TryGetBundleCache(const std::string& bundleName, ABInfo*& bundle) {
    (void)bundleName;
    // There are no bundles in this mode, so the lookup misses and clears the caller's pointer.
    bundle = nullptr;
    return false;
}

bool LooseFileAssetLoader::TryGetAssetRefInfo(const std::string& assetBundleName, const std::string& assetName,
                                              AssetRefInfo*& assetRefInfo) {
    (void)assetBundleName;
    (void)assetName;
    assetRefInfo = nullptr;
    return false;
}

}  // namespace game
