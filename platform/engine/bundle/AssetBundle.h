#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/BundleFormat.h"

namespace engine {

class AssetBundle;

// Something that completes at a later frame and can be finished at once. Waiting:
// poll isDone(), add a handler, or co_await it.
template <class Result>
class AssetRequest {
public:
    virtual ~AssetRequest() = default;

    bool isDone() const { return m_Done; }
    float progress() const { return m_Done ? 1.0f : 0.0f; }
    // Called when the request completes; at once when it has.
    void OnCompleted(std::function<void(Result*)> handler) {
        if (m_Done) {
            handler(m_Result.get());
        } else {
            m_Handlers.push_back(std::move(handler));
        }
    }

    struct Awaiter {
        AssetRequest* request;
        bool await_ready() const { return request->m_Done; }
        void await_suspend(std::coroutine_handle<> awaiter) const { request->m_Awaiters.push_back(awaiter); }
        Result* await_resume() const { return request->m_Result.get(); }
    };
    Awaiter operator co_await() & { return {this}; }

protected:
    friend class AssetBundle;

    // Runs the work unless done, then the handlers and awaiters.
    void Complete() {
        if (m_Done) return;
        m_Result = Run();
        m_Done = true;
        auto handlers = std::move(m_Handlers);
        auto awaiters = std::move(m_Awaiters);
        for (auto& handler : handlers) handler(m_Result.get());
        for (auto awaiter : awaiters) awaiter.resume();
    }
    Result* Finished() {
        Complete();
        return m_Result.get();
    }
    virtual Result* Run() = 0;

private:
    bool m_Done = false;
    Ref<Result> m_Result;
    std::vector<std::function<void(Result*)>> m_Handlers;
    std::vector<std::coroutine_handle<>> m_Awaiters;
};

// An asynchronous bundle open. It completes in the next frame; reading assetBundle()
// before then completes it at once.
class AssetBundleCreateRequest : public AssetRequest<AssetBundle> {
public:
    AssetBundleCreateRequest(std::string path, uint64_t offset) : m_Path(std::move(path)), m_Offset(offset) {}
    AssetBundle* assetBundle() { return Finished(); }

private:
    friend class AssetBundle;
    AssetBundle* Run() override;
    std::string m_Path;
    uint64_t m_Offset;
};

// An asynchronous asset load, completing in the next frame; asset() before then
// completes it at once.
class AssetBundleRequest : public AssetRequest<Object> {
public:
    AssetBundleRequest(AssetBundle* bundle, std::string name, const std::type_info& type)
        : m_Bundle(bundle), m_Name(std::move(name)), m_Type(type) {}
    Object* asset() { return Finished(); }

private:
    friend class AssetBundle;
    Object* Run() override;
    Ref<AssetBundle> m_Bundle;
    std::string m_Name;
    const std::type_info& m_Type;
};

// An open bundle file (docs/bundle-format.md). Its assets are engine objects made on
// first load and handed out again on later loads: TextAsset for texts, bytes and
// sound banks, ObjectTemplate, Texture2D, Sprite and Material. Loading by type
// Object takes the first asset of the name, whatever its kind.
class AssetBundle : public Object {
public:
    // Opens the bundle whose header starts `offset` bytes into the file; null, with an
    // error in the log, when the file cannot be read or holds no bundle there.
    static AssetBundle* LoadFromFile(const std::string& path, uint64_t offset = 0);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path, uint64_t offset = 0);
    // The same for the bytes of a bundle file held in memory (a download).
    static AssetBundle* LoadFromMemory(std::string_view bytes, uint64_t offset = 0);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    // The asset of that name and type in any loaded bundle, loading it when needed.
    static Object* FindLoadedAsset(const std::string& name, const std::type_info& type);

    // The name written in the bundle and the bundles it depends on.
    const std::string& bundleName() const { return m_Image.index().name; }
    const std::vector<std::string>& dependencies() const { return m_Image.index().dependencies; }
    bool Contains(std::string_view name) const;
    std::vector<std::string> GetAllAssetNames() const;

    // Null when the bundle holds no asset of that name the type can take (a template
    // or material that does not parse logs an error and gives null too).
    Object* LoadAsset(std::string_view name, const std::type_info& type);
    template <class T>
    T* LoadAsset(std::string_view name) {
        return dynamic_cast<T*>(LoadAsset(name, typeid(T)));
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string name, const std::type_info& type);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string name) {
        return LoadAssetAsync(std::move(name), typeid(T));
    }

    // Closes the bundle (the object is destroyed); with `unloadAllLoadedObjects` every
    // asset loaded from it is destroyed too, otherwise they stay.
    void Unload(bool unloadAllLoadedObjects);

    explicit AssetBundle(BundleImage image);

private:
    static AssetBundle* Adopt(BundleImage image);
    Object* MakeAsset(const BundleAssetEntry& entry);

    BundleImage m_Image;
    std::map<size_t, Ref<Object>> m_Loaded;  // entry index -> asset made from it
};

}  // namespace engine
