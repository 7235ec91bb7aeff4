/*
 * Turns a folder of assets and folders of Lua scripts into two packages of bundles with text
 * catalogues. The sources are first gathered into Package values, where each asset gets its path,
 * bundle, kinds, size and references, and the names are then checked across each package. Nothing
 * is written until that has passed without a problem. The output grows in a staging folder that
 * replaces the previous StreamingAssets in one rename at the end. Problems collect in one list
 * handed down by reference, so a run can report several at once.
 */
#include "tools/bundler/ContentBuilder.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/engine/bundle/BundleFormat.h"
#include "services/VerifyHelper.h"
#include "services/update/VersionLogs.h"

namespace game::bundler {
namespace fs = std::filesystem;
using engine::AssetKind;

namespace {

constexpr const char* kAssetPackage = "OrginAsset";
constexpr const char* kLuaPackage = "OrginLua";

// One file of the content, as it goes into a bundle.
struct SourceAsset {
    // The asset's identity: CheckNames and WritePackage compare it verbatim with the entries of
    // `depends`, so case and slashes must match exactly.
    std::string assetPath;
    fs::path file;
    std::string bundle;
    // The payload goes into the bundle once per kind, so a PNG makes two entries under one path.
    std::vector<AssetKind> kinds;
    std::vector<std::string> depends;  // asset paths
    // Stays 0 for everything but a PNG, whose header supplies both sizes.
    int32_t width = 0;
    int32_t height = 0;
};

struct Package {
    std::string name;
    std::vector<SourceAsset> assets;            // in asset-path order
    // Folder paths end in "/" here. CollectAssets also uses the map to notice two folders that
    // arrive at one bundle name.
    std::map<std::string, std::string> groups;  // bundle -> folder asset path
};

// Nothing when the file cannot be opened; an empty file gives an empty string, which is a
// different result until a caller merges the two with value_or("").
std::optional<std::string> ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// Fails in two ways: an open or write that goes wrong returns false, while a folder that cannot be
// made throws filesystem_error, which BuildContent catches.
bool WriteBytes(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // The flush belongs to the result: a full disk may show up only when the buffered bytes leave
    // the stream.
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

// Lets the build go on after a failed write, so that further failures are listed too; BuildContent
// looks at the list before it replaces the old output.
void WriteOrReport(const fs::path& path, std::string_view bytes, std::vector<std::string>& problems) {
    if (!WriteBytes(path, bytes)) problems.push_back(fmt::format("cannot write {0}", path.string()));
}

std::string Lower(std::string text) {
    // The parameter is unsigned char because tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// No folder given: no files.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (folder.empty()) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting gives the same bundles and catalogues
    // for the same tree on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Every {"asset": name} inside a template's JSON.
void CollectAssetReferences(const nlohmann::json& node, std::vector<std::string>& out) {
    // Walks depth first and keeps duplicates: {"asset": "A", "children": [{"asset": "B"}]} gives
    // A, then B. The name itself is visited again as a value, but a string matches neither branch.
    if (node.is_object()) {
        if (auto asset = node.find("asset"); asset != node.end() && asset->is_string()) {
            out.push_back(asset->get<std::string>());
        }
        for (const auto& [key, value] : node.items()) CollectAssetReferences(value, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectAssetReferences(value, out);
    }
}

// Kinds, size and references of an asset, from its extension and contents.
void Describe(SourceAsset& asset, const std::string& relative, std::vector<std::string>& problems) {
    // Lower case makes "Icon.PNG" a texture as well; the "FmodBanks/" test below works on the path
    // as it stands and is case-sensitive.
    const std::string extension = Lower(fs::path(relative).extension().string());
    const auto parseJson = [&]() -> std::optional<nlohmann::json> {
        const auto text = ReadBytes(asset.file);
        // With exceptions turned off, bad JSON comes back as a discarded value, which is no
        // object. An unreadable file is parsed as "" and so ends in the same problem.
        nlohmann::json json = nlohmann::json::parse(text.value_or(""), nullptr, false);
        if (!json.is_object()) {
            problems.push_back(fmt::format("{0}: not a JSON object", asset.file.string()));
            return std::nullopt;
        }
        return json;
    };
    if (extension == ".prefab") {
        asset.kinds = {AssetKind::ObjectTemplate};
        if (auto json = parseJson()) CollectAssetReferences(*json, asset.depends);
    } else if (extension == ".mat") {
        asset.kinds = {AssetKind::Material};
        if (auto json = parseJson()) {
            // A material without "textures" gets an empty object and thus no references; values
            // that are not strings are passed over.
            const nlohmann::json textures = json->value("textures", nlohmann::json::object());
            for (const auto& [property, texture] : textures.items()) {
                if (texture.is_string()) asset.depends.push_back(texture.get<std::string>());
            }
        }
    } else if (extension == ".png") {
        asset.kinds = {AssetKind::Texture, AssetKind::Sprite};
        const std::string bytes = ReadBytes(asset.file).value_or("");
        // Needs 24 bytes: the signature (0 to 7), the length and type of the first chunk (8 to
        // 15), then width and height of four bytes each (16 to 23).
        if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
            problems.push_back(fmt::format("{0}: not a PNG image", asset.file.string()));
            return;
        }
        const auto be32 = [&](size_t at) {
            uint32_t value = 0;
            // PNG numbers are big-endian, so the bytes 00 00 01 00 give 256. The cast keeps a byte
            // above 127 from being sign-extended into the higher bits.
            for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
            return static_cast<int32_t>(value);
        };
        asset.width = be32(16);
        asset.height = be32(20);
    } else if (relative.starts_with("FmodBanks/")) {
        // Tested after the three extensions above and before the text ones: a .txt below FmodBanks
        // is a sound bank, a .png there is still a texture.
        asset.kinds = {AssetKind::SoundBank};
    } else if (extension == ".txt" || extension == ".json" || extension == ".csv" || extension == ".xml") {
        asset.kinds = {AssetKind::Text};
    } else {
        asset.kinds = {AssetKind::Bytes};
    }
}

// Makes one bundle per folder, not counting its subfolders: ui/icons/a.png becomes
// Assets/CellResources/ui/icons/a.png in the bundle orginasset@assets@cellresources@ui@icons plus
// the extension.
Package CollectAssets(const fs::path& folder, std::vector<std::string>& problems) {
    Package package{kAssetPackage, {}, {}};
    if (folder.empty()) return package;
    for (const fs::path& file : FilesBelow(folder)) {
        const std::string relative = fs::relative(file, folder).generic_string();
        const std::string parent = fs::path(relative).parent_path().generic_string();
        const std::string folderPath = "Assets/CellResources" + (parent.empty() ? "" : "/" + parent);
        SourceAsset asset{"Assets/CellResources/" + relative, file, BundleNameOf(kAssetPackage, folderPath), {}, {}};
        Describe(asset, relative, problems);
        // emplace keeps the first folder that claimed the name. Another folder can reach it
        // because BundleNameOf drops case and turns "/" into "@": "UI" and "ui" collide, and so do
        // "a/b" and "a@b".
        auto [group, added] = package.groups.emplace(asset.bundle, folderPath + "/");
        if (!added && group->second != folderPath + "/") {
            problems.push_back(
                fmt::format("{0} and {1} would share the bundle {2}", group->second, folderPath, asset.bundle));
        }
        package.assets.push_back(std::move(asset));
    }
    return package;
}

// Puts the scripts of all roots into a single bundle, whatever folder they come from.
Package CollectLua(const std::vector<LuaRoot>& roots) {
    Package package{kLuaPackage, {}, {}};
    const std::string bundle = BundleNameOf(kLuaPackage, "Assets/LuaTemp");
    package.groups.emplace(bundle, "Assets/LuaTemp/");
    for (const LuaRoot& root : roots) {
        for (const fs::path& file : FilesBelow(root.folder)) {
            // With the prefix "tables", x.lua becomes tables/x.lua and is stored as
            // Assets/LuaTemp/tables/x.bytes. Files with other endings keep their names.
            std::string relative = fs::relative(file, root.folder).generic_string();
            if (!root.modulePrefix.empty()) relative = root.modulePrefix + "/" + relative;
            // A script is found by its module name: ui/main.lua is "ui.main", kept as ui/main.bytes.
            if (relative.ends_with(".lua")) relative.replace(relative.size() - 4, 4, ".bytes");
            package.assets.push_back({"Assets/LuaTemp/" + relative, file, bundle, {AssetKind::Bytes}, {}});
        }
    }
    // Each root arrives sorted, but the prefixes can interleave them, so the joined list is sorted
    // again by final path.
    std::sort(package.assets.begin(), package.assets.end(),
              [](const SourceAsset& a, const SourceAsset& b) { return a.assetPath < b.assetPath; });
    return package;
}

void CheckNames(const Package& package, std::vector<std::string>& problems) {
    std::set<std::string> paths;
    for (const SourceAsset& asset : package.assets) {
        // Two Lua roots can yield the same module, and x.lua next to x.bytes ends in one path as
        // well.
        if (!paths.insert(asset.assetPath).second) {
            problems.push_back(fmt::format("{0} is built twice into {1}", asset.assetPath, package.name));
        }
    }
    // A second pass, because an asset may refer to one that comes later in the list; `paths` has
    // to be complete first.
    for (const SourceAsset& asset : package.assets) {
        for (const std::string& dependency : asset.depends) {
            if (!paths.contains(dependency)) {
                problems.push_back(fmt::format("{0} refers to {1}, which {2} does not hold", asset.file.string(),
                                               dependency, package.name));
            }
        }
    }
}

// Writes the package's bundles and catalogues into `folder`; the file names written.
std::vector<std::string> WritePackage(const Package& package, const fs::path& folder, uint32_t prefix,
                                      std::vector<std::string>& problems) {
    // Points into package.assets, which stays unchanged during this call. CheckNames has already
    // ruled out two assets with one path.
    std::map<std::string, const SourceAsset*> byPath;
    for (const SourceAsset& asset : package.assets) byPath[asset.assetPath] = &asset;

    std::map<std::string, engine::BundleWriter> bundles;
    std::string fileLogs;
    for (const SourceAsset& asset : package.assets) {
        // Creates the writer at a bundle's first asset and finds it again for the later ones; the
        // name serves as both key and constructor argument.
        auto writer = bundles.try_emplace(asset.bundle, asset.bundle).first;
        const std::string payload = ReadBytes(asset.file).value_or("");
        for (AssetKind kind : asset.kinds) {
            writer->second.AddAsset(kind, asset.assetPath, payload, asset.width, asset.height);
        }
        // One line per asset, with the references after the bundle:
        // <path|bundle|dependency|dependency>.
        fileLogs += "<" + asset.assetPath + "|" + asset.bundle;
        for (const std::string& dependency : asset.depends) fileLogs += "|" + dependency;
        fileLogs += ">\n";
    }
    // The bundles a bundle's assets refer to, in order of first reference.
    std::map<std::string, std::vector<std::string>> bundleDepends;
    for (const SourceAsset& asset : package.assets) {
        // Indexing creates the list even for an asset without references.
        auto& list = bundleDepends[asset.bundle];
        for (const std::string& dependency : asset.depends) {
            auto found = byPath.find(dependency);
            // A reference inside the same bundle needs no other bundle loaded, so it is left out.
            if (found == byPath.end() || found->second->bundle == asset.bundle) continue;
            if (std::find(list.begin(), list.end(), found->second->bundle) == list.end()) {
                list.push_back(found->second->bundle);
            }
        }
    }

    std::vector<std::string> written;
    // Names go into the result even if the write failed; the reported problem makes the caller
    // discard the whole stage.
    const auto write = [&](const std::string& name, std::string_view bytes) {
        WriteOrReport(folder / name, bytes, problems);
        written.push_back(name);
    };
    for (auto& [name, writer] : bundles) {
        for (const std::string& dependency : bundleDepends[name]) writer.AddDependency(dependency);
        write(name, writer.Build(prefix));
    }
    if (package.name == kAssetPackage) {
        const std::string shader = "shader_" + Lower(package.name) + std::string(engine::BundleFormat::FileExtension);
        // This bundle gets no assets; ShaderLogs.txt names it for the package.
        write(shader, engine::BundleWriter(shader).Build(prefix));
        write("ShaderLogs.txt", "Shader|" + shader + "\n");
    }

    // Deeper folders first: the first group a path lies in names its bundle.
    std::vector<std::pair<std::string, std::string>> groups;
    for (const auto& [bundle, path] : package.groups) groups.emplace_back(path, bundle);
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        // A folder's path is a prefix of its subfolders' paths and therefore shorter, so sorting
        // by length puts .../ui/icons/ before .../ui/. Equal lengths fall back to text order.
        return a.first.size() != b.first.size() ? a.first.size() > b.first.size() : a.first < b.first;
    });
    std::string groupLogs;
    for (const auto& [path, bundle] : groups) groupLogs += "<" + path + "|" + bundle + ">\n";

    // These three bypass `write`, so they are not among the returned names and get no entry in
    // VersionLogs.txt.
    WriteOrReport(folder / "FileLogs.txt", fileLogs, problems);
    WriteOrReport(folder / "GroupLogs.txt", groupLogs, problems);
    WriteOrReport(folder / "DependLogs.txt", "", problems);
    return written;
}

std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections; the time is UTC.
    return fmt::format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

}  // namespace

std::string BundleNameOf(const std::string& packageName, const std::string& folderAssetPath) {
    std::string name = Lower(packageName + "/" + folderAssetPath);
    std::replace(name.begin(), name.end(), '/', '@');
    return name + std::string(engine::BundleFormat::FileExtension);
}

std::vector<std::string> BuildContent(const BuildOptions& options) {
    std::vector<std::string> problems;
    uint32_t prefix = 0;
    std::optional<std::string> settings;
    if (!options.settings.empty()) {
        settings = ReadBytes(options.settings);
        const nlohmann::json json = nlohmann::json::parse(settings.value_or(""), nullptr, false);
        // Settings without the key count as offset 0, while a text that is no JSON object gives
        // null and fails the integer test below.
        const nlohmann::json offset =
            json.is_object() ? json.value("abEncryptOffset", nlohmann::json(0)) : nlohmann::json();
        // The integer test comes first because get would throw on another type. The upper bound
        // lets the value fit both int32_t and the uint32_t used as prefix.
        if (!offset.is_number_integer() || offset.get<int64_t>() < 0 || offset.get<int64_t>() > INT32_MAX) {
            problems.push_back(
                fmt::format("{0}: not channel settings with a valid abEncryptOffset", options.settings.string()));
        } else {
            prefix = offset.get<uint32_t>();
        }
    }

    const Package packages[] = {CollectAssets(options.assets, problems), CollectLua(options.lua)};
    for (const Package& package : packages) CheckNames(package, problems);
    // Stops before the output is touched, so bad sources leave the previous build as it was.
    if (!problems.empty()) return problems;

    const fs::path target = options.output / "StreamingAssets";
    // A sibling of the target, since rename cannot move a folder across file systems.
    const fs::path stage = options.output / "StreamingAssets.building";
    // An output that cannot be made (under a file, without permission) is a problem of
    // the build, named with the path that failed.
    try {
        // Clears what an interrupted build may have left, which would otherwise end up among the
        // new files.
        fs::remove_all(stage);
        // Taken once, so both packages carry the same time.
        const std::string time = options.bundleTime.empty() ? NowText() : options.bundleTime;
        for (const Package& package : packages) {
            const fs::path folder = stage / package.name;
            fs::create_directories(folder);
            VersionLogs logs{time, options.version, {}};
            for (const std::string& name : WritePackage(package, folder, prefix, problems)) {
                // Size and checksum come from the file read back, so they describe what is on
                // disk.
                const std::string bytes = ReadBytes(folder / name).value_or("");
                logs.files.push_back({name, static_cast<int64_t>(bytes.size()), BM::VerifyHelper::GetCRC32(bytes)});
            }
            WriteOrReport(folder / "VersionLogs.txt", logs.Format(), problems);
        }
        if (!problems.empty()) {
            fs::remove_all(stage);
            return problems;
        }
        // rename does not replace a folder that has content, so the old one goes first, and only
        // after everything new is complete.
        fs::remove_all(target);
        fs::rename(stage, target);
        const fs::path resource = options.output / "Resources/GameSetting/ChannelSetting.json";
        if (settings) {
            WriteOrReport(resource, *settings, problems);
        } else {
            // Removes the settings of an earlier build; a file that does not exist is no error
            // here.
            fs::remove(resource);
        }
    } catch (const fs::filesystem_error& e) {
        problems.push_back(fmt::format("cannot write {0}: {1}", e.path1().string(), e.code().message()));
        std::error_code ignored;
        // The overload with an error code does not throw, so a failing cleanup cannot escape the
        // handler and lose the problem just recorded.
        fs::remove_all(stage, ignored);
    }
    return problems;
}

}  // namespace game::bundler
