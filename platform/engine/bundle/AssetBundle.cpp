/*
 * Opens bundles from a file or from memory and turns their entries into engine objects on demand.
 * Both ways of opening end in Adopt, which enters the bundle in one process-wide list that
 * FindLoadedAsset searches. LoadAsset picks an entry by name and class, and MakeAsset builds the
 * object once for its slot in m_Loaded. The asynchronous forms post a task that runs the same
 * synchronous calls.
 */
#include "platform/engine/bundle/AssetBundle.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/TextAsset.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/tasks/Scheduler.h"

namespace engine {
namespace {

// The class each kind of entry becomes.
const std::type_info& ClassOf(AssetKind kind) {
    switch (kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
        case AssetKind::SoundBank: return typeid(TextAsset);
        case AssetKind::ObjectTemplate: return typeid(ObjectTemplate);
        case AssetKind::Texture: return typeid(Texture2D);
        case AssetKind::Sprite: return typeid(Sprite);
        case AssetKind::Material: return typeid(Material);
    }
    // Reached only by a value outside the enumerators; it equals no asset class, so such an entry
    // loads only as Object.
    return typeid(void);
}

// "Assets/UI/bg.png" -> "bg".
std::string AssetObjectName(const std::string& entryName) {
    const size_t slash = entryName.find_last_of('/');
    std::string file = slash == std::string::npos ? entryName : entryName.substr(slash + 1);
    const size_t dot = file.rfind('.');
    // A leading dot is part of the name: ".cfg" stays whole, while "a.b.png" becomes "a.b".
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    return file;
}

std::vector<Ref<AssetBundle>>& Loaded() {
    static auto* bundles = new std::vector<Ref<AssetBundle>>;  // never destroyed: objects may outlive statics
    return *bundles;
}

std::string PayloadText(const BundleImage& image, const BundleAssetEntry& entry) {
    // The length is passed along, so zero bytes inside a payload survive the copy.
    const auto bytes = image.Payload(entry);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

AssetBundle* AssetBundleCreateRequest::Run() { return AssetBundle::LoadFromFile(m_Path, m_Offset); }

// The bundle is tested when the request runs, not when it was made, as it may have been unloaded
// in between.
Object* AssetBundleRequest::Run() { return m_Bundle ? m_Bundle->LoadAsset(m_Name, m_Type) : nullptr; }

AssetBundle::AssetBundle(BundleImage image) : m_Image(std::move(image)) {}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path, uint64_t offset) {
    std::string error;
    auto image = BundleImage::ReadFile(path, offset, error);
    if (!image) {
        Debug::LogErrorFormat("Unable to open the bundle file {0} at offset {1}: {2}", path, offset, error);
        return nullptr;
    }
    return Adopt(std::move(*image));
}

AssetBundle* AssetBundle::LoadFromMemory(std::string_view bytes, uint64_t offset) {
    // Set beforehand for the case where Parse is not reached: substr throws when the offset is
    // past the end. An offset equal to the size passes and is refused by Parse as too short for a
    // header.
    std::string error = fmt::format("the offset {0} lies beyond the {1} bytes", offset, bytes.size());
    std::optional<BundleImage> image;
    if (offset <= bytes.size()) image = BundleImage::Parse(std::string(bytes.substr(offset)), error);
    if (!image) {
        Debug::LogErrorFormat("Unable to open the bundle of {0} bytes in memory at offset {1}: {2}", bytes.size(),
                              offset, error);
        return nullptr;
    }
    return Adopt(std::move(*image));
}

AssetBundle* AssetBundle::Adopt(BundleImage image) {
    auto* bundle = NewObject<AssetBundle>(std::move(image));
    bundle->SetName(bundle->bundleName());
    auto& loaded = Loaded();
    // Unload leaves its list entry behind; entries that have become empty are dropped here, at the
    // next open.
    std::erase_if(loaded, [](const Ref<AssetBundle>& held) { return !held; });
    loaded.emplace_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path, uint64_t offset) {
    auto request = std::make_shared<AssetBundleCreateRequest>(path, offset);
    // The task shares ownership, so the request completes even if the caller drops it. If it was
    // finished early, Complete returns at once.
    tasks::Post([request] { request->Complete(); });
    return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> bundles;
    for (const auto& bundle : Loaded()) {
        if (bundle) bundles.push_back(bundle.get());
    }
    return bundles;
}

Object* AssetBundle::FindLoadedAsset(const std::string& name, const std::type_info& type) {
    // Bundles are asked in the order they were opened, and the first one that yields an object
    // wins.
    for (AssetBundle* bundle : GetAllLoadedAssetBundles()) {
        if (Object* asset = bundle->LoadAsset(name, type)) return asset;
    }
    return nullptr;
}

bool AssetBundle::Contains(std::string_view name) const {
    const auto& assets = m_Image.index().assets;
    return std::any_of(assets.begin(), assets.end(), [&](const BundleAssetEntry& entry) { return entry.name == name; });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : m_Image.index().assets) {
        // One name can stand for several entries of different kinds; it is listed once.
        if (std::find(names.begin(), names.end(), entry.name) == names.end()) names.push_back(entry.name);
    }
    return names;
}

Object* AssetBundle::LoadAsset(std::string_view name, const std::type_info& type) {
    const auto& assets = m_Image.index().assets;
    for (size_t i = 0; i < assets.size(); ++i) {
        // The class must match exactly, Object being the one exception. With a Texture and a
        // Sprite entry both named "a", asking for Sprite passes over the first.
        if (assets[i].name != name || (type != typeid(Object) && type != ClassOf(assets[i].kind))) continue;
        // The reference has to outlast MakeAsset, which may call LoadAsset and insert other slots;
        // std::map keeps it valid. A failed asset leaves the slot empty, so the next load tries
        // again, and later entries of the name are not tried.
        Ref<Object>& slot = m_Loaded[i];
        if (!slot) slot = MakeAsset(assets[i]);
        return slot.get();
    }
    return nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string name, const std::type_info& type) {
    auto request = std::make_shared<AssetBundleRequest>(this, std::move(name), type);
    tasks::Post([request] { request->Complete(); });
    return request;
}

Object* AssetBundle::MakeAsset(const BundleAssetEntry& entry) {
    Object* asset = nullptr;
    std::string error;
    switch (entry.kind) {
        case AssetKind::Text:
        case AssetKind::Bytes:
        case AssetKind::SoundBank: asset = NewObject<TextAsset>(PayloadText(m_Image, entry)); break;
        case AssetKind::ObjectTemplate: asset = ObjectTemplate::FromJson(PayloadText(m_Image, entry), error); break;
        case AssetKind::Texture:
            asset = NewObject<Texture2D>(entry.width, entry.height, PayloadText(m_Image, entry));
            break;
        case AssetKind::Sprite: {
            // Prefers the Texture entry of the same name, so that sprite and texture share one
            // object. This cannot recurse further, because the class Texture2D matches no Sprite
            // entry.
            auto* texture = LoadAsset<Texture2D>(entry.name);
            if (texture == nullptr)
                texture = NewObject<Texture2D>(entry.width, entry.height, PayloadText(m_Image, entry));
            asset = NewObject<Sprite>(texture);
            break;
        }
        case AssetKind::Material:
            asset = Material::FromJson(
                PayloadText(m_Image, entry),
                [](const std::string& texture) {
                    // Textures are looked up in all open bundles, so the one holding them must be
                    // opened before the material is loaded.
                    return dynamic_cast<Texture2D*>(FindLoadedAsset(texture, typeid(Texture2D)));
                },
                error);
            break;
    }
    if (asset == nullptr) {
        Debug::LogErrorFormat("Bundle {0}: the {1} asset {2} cannot be read: {3}", bundleName(),
                              AssetKindName(entry.kind), entry.name, error);
        return nullptr;
    }
    asset->SetName(AssetObjectName(entry.name));
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (auto& [index, asset] : m_Loaded) {
            if (asset) DestroyImmediate(asset.get());
        }
    }
    // Without the flag the assets live on, but this table is gone: opening the same bundle again
    // makes new objects.
    m_Loaded.clear();
    // Must stay last, as no member may be touched after it.
    DestroyImmediate(this);
}

}  // namespace engine
