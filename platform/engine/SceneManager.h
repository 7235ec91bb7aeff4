#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A loaded scene: its name and its root objects in order. The persistent scene
// ("DontDestroyOnLoad") holds the objects that survive scene changes.
class Scene {
public:
    int32_t handle() const { return m_Handle; }
    const std::string& name() const { return m_Name; }
    bool isLoaded() const { return m_Loaded; }
    int32_t rootCount() const { return static_cast<int32_t>(m_Roots.size()); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend struct SceneAccess;
    friend class Transform;

    Scene(int32_t handle, std::string name) : m_Handle(handle), m_Name(std::move(name)) {}

    int32_t m_Handle;
    std::string m_Name;
    bool m_Loaded = false;
    std::vector<Transform*> m_Roots;
};

// A scene load or unload in progress; done at the end of the frame that runs it.
class AsyncOperation {
public:
    bool isDone() const { return m_Done; }
    float progress() const { return m_Done ? 1.0f : 0.0f; }
    // Called when the operation completes; at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> handler);

private:
    friend struct SceneAccess;
    void Complete();

    bool m_Done = false;
    std::vector<std::function<void(AsyncOperation&)>> m_Completed;
};

class SceneManager {
public:
    using SceneLoadedHandler = std::function<void(Scene& scene, LoadSceneMode mode)>;
    // Where scenes come from: Exists says whether a name is a scene, Build fills a
    // scene being loaded with its objects (it is the active scene meanwhile).
    struct SceneSource {
        std::function<bool(const std::string& name)> Exists;
        std::function<void(Scene& scene)> Build;
    };

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // Loaded scenes, the persistent one excluded.
    static int32_t sceneCount();
    static Scene* GetSceneAt(int32_t index);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetDontDestroyOnLoadScene();

    // Loads run at the end of the current frame (or of the next one when called
    // between frames). Single unloads every loaded scene first (the persistent one
    // stays); the new scene becomes the active one. A name the scene source does not
    // know logs an error and changes nothing.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    // The scene-loaded event; the token removes the handler.
    static int AddSceneLoaded(SceneLoadedHandler handler);
    static void RemoveSceneLoaded(int token);

    // Without a source every name is a scene, and it loads empty.
    static void SetSceneSource(SceneSource source);
};

}  // namespace engine
