/*
 * Keeps the process-wide set of loaded scenes, the persistent scene and the active one, and runs
 * scene changes from a queue. Load and unload requests only append to that queue;
 * SceneAccess::RunQueuedOperations later takes the whole batch, sends each entry through LoadNow
 * or UnloadByName, and completes its AsyncOperation. The state lives in the single SceneState
 * behind State(), and the lookups call EnsureScenes first so that there is a scene to return.
 * Hooks and handlers may call back into the manager, so lists are copied or moved out before they
 * are walked.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <map>

#include "platform/engine/Transform.h"
#include "platform/engine/detail/Lifecycle.h"

namespace engine {
namespace {

constexpr const char* kFirstSceneName = "Main";
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

struct QueuedOperation {
    enum class Kind { Load, Unload } kind;
    std::string name;
    // Unload entries carry a mode too, but UnloadByName never receives it.
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
};

struct SceneState {
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    // Not owned: points at an element of loaded, so it has to be redirected before that element is
    // freed.
    Scene* active = nullptr;
    int32_t nextHandle = 1;
    std::vector<QueuedOperation> queue;
    std::map<int, SceneManager::SceneLoadedHandler> loadedHandlers;  // by token: registration order
    int nextToken = 1;
    SceneManager::SceneSource source;
};

SceneState& State() {
    static SceneState state;
    return state;
}

std::unique_ptr<Scene> MakeScene(const std::string& name, bool loaded) {
    auto scene = SceneAccess::MakeScene(State().nextHandle++, name);
    SceneAccess::SetLoaded(*scene, loaded);
    return scene;
}

// On first use the persistent scene takes handle 1 and "Main" handle 2, while sceneCount() reports
// 1, since the persistent scene is kept outside loaded.
void EnsureScenes() {
    SceneState& state = State();
    if (state.persistent == nullptr) {
        state.persistent = MakeScene(kPersistentSceneName, true);
    }
    if (state.active == nullptr) {
        state.loaded.push_back(MakeScene(kFirstSceneName, true));
        state.active = state.loaded.back().get();
    }
}

// Destroys the scene's objects, including any that their hooks create in it meanwhile.
void DestroySceneObjects(Scene& scene) {
    // A hook that creates a new root whenever one is destroyed would otherwise keep this loop
    // going forever.
    constexpr int kMaxRounds = 64;
    auto& roots = SceneAccess::Roots(scene);
    for (int round = 0; round < kMaxRounds && !roots.empty(); ++round) {
        // A snapshot, because roots is the scene's live list and changes while its objects are
        // being destroyed.
        std::vector<Ref<GameObject>> objects;
        for (Transform* root : roots) {
            objects.emplace_back(root->gameObject());
        }
        for (const Ref<GameObject>& object : objects) {
            Object::DestroyImmediate(object);
        }
    }
}

// Expects a scene that is in loaded, which the persistent one never is. If the active scene goes,
// the oldest remaining one takes over: with A, B and C loaded and B active, removing B makes A
// active.
void RemoveLoadedScene(Scene* scene) {
    SceneState& state = State();
    auto found = std::find_if(state.loaded.begin(), state.loaded.end(),
                              [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    // Holding the scene here keeps it alive through the erase and the choice of a successor; it is
    // freed on return.
    std::unique_ptr<Scene> removed = std::move(*found);
    state.loaded.erase(found);
    if (state.active == scene) {
        state.active = state.loaded.empty() ? nullptr : state.loaded.front().get();
    }
}

// The order matters: with the flag cleared first, hooks run by the destruction see isLoaded() as
// false and SetActiveScene refuses the scene, yet the Scene itself still exists for them. The
// caller's reference dangles afterwards.
void UnloadNow(Scene& scene) {
    SceneAccess::SetLoaded(scene, false);
    DestroySceneObjects(scene);
    RemoveLoadedScene(&scene);
}

bool SceneExists(const std::string& name) {
    const auto& exists = State().source.Exists;
    if (!exists) {
        return true;
    }
    // Stays false if the callback does not get as far as returning an answer, so the name then
    // counts as unknown.
    bool found = false;
    detail::Guarded([&] { found = exists(name); });
    return found;
}

void LoadNow(const std::string& name, LoadSceneMode mode) {
    SceneState& state = State();
    // Asked before anything is unloaded, so an unknown name leaves the current scenes in place.
    if (!SceneExists(name)) {
        Debug::LogErrorFormat("Scene '{0}' couldn't be loaded: no scene of that name is known.", name);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // UnloadNow erases from state.loaded, which would invalidate an iterator walking it.
        std::vector<Scene*> old;
        for (const auto& scene : state.loaded) {
            old.push_back(scene.get());
        }
        for (Scene* scene : old) {
            UnloadNow(*scene);
        }
    }
    // Listed but not yet marked loaded: GetSceneByName can already find it during Build, while
    // SetActiveScene refuses it until the flag is set below.
    state.loaded.push_back(MakeScene(name, false));
    Scene* scene = state.loaded.back().get();
    Scene* previousActive = state.active;
    state.active = scene;  // objects the source builds go into the new scene
    if (state.source.Build) {
        detail::Guarded([&] { state.source.Build(*scene); });
    }
    // With "Main" active, an additive load makes the new scene active only for Build, then "Main"
    // again. After a Single load the unloading has left previousActive null, and the new scene
    // stays active.
    if (mode == LoadSceneMode::Additive && previousActive != nullptr) {
        state.active = previousActive;
    }
    SceneAccess::SetLoaded(*scene, true);
    // Copied because a handler may add or remove handlers, and erasing the current map entry would
    // break the walk. A handler removed by an earlier one is therefore still called for this load.
    std::vector<SceneManager::SceneLoadedHandler> handlers;
    for (const auto& [token, handler] : state.loadedHandlers) {
        handlers.push_back(handler);
    }
    for (const auto& handler : handlers) {
        detail::Guarded([&] { handler(*scene, mode); });
    }
}

void UnloadByName(const std::string& name) {
    // When a scene was loaded additively twice under one name, the earlier loaded copy is found
    // and unloaded.
    Scene* scene = SceneManager::GetSceneByName(name);
    if (scene == nullptr) {
        Debug::LogErrorFormat("Scene '{0}' cannot be unloaded: it is not loaded.", name);
        return;
    }
    // Keeps at least one scene in loaded, so an unload by name leaves a successor for the active
    // scene.
    if (State().loaded.size() == 1) {
        Debug::LogErrorFormat("Unloading the last loaded scene '{0}' is not supported.", name);
        return;
    }
    UnloadNow(*scene);
}

std::shared_ptr<AsyncOperation> Queue(QueuedOperation::Kind kind, const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // The queue shares ownership, so the operation survives until it has run even when LoadScene
    // drops the returned pointer.
    State().queue.push_back({kind, name, mode, operation});
    return operation;
}

}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> objects;
    objects.reserve(m_Roots.size());
    for (Transform* root : m_Roots) {
        objects.push_back(root->gameObject());
    }
    return objects;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (m_Done) {
        detail::Guarded([&] { handler(*this); });
    } else {
        m_Completed.push_back(std::move(handler));
    }
}

void AsyncOperation::Complete() {
    m_Done = true;
    // Moved out before the calls: m_Done is already set, so a handler that calls OnCompleted has
    // its new handler run at once instead of growing the list being walked.
    auto handlers = std::move(m_Completed);
    m_Completed.clear();
    for (auto& handler : handlers) {
        detail::Guarded([&] { handler(*this); });
    }
}

Scene* SceneManager::GetActiveScene() {
    EnsureScenes();
    return State().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->isLoaded() || scene == State().persistent.get()) {
        return false;
    }
    State().active = scene;
    return true;
}

int32_t SceneManager::sceneCount() {
    EnsureScenes();
    return static_cast<int32_t>(State().loaded.size());
}

Scene* SceneManager::GetSceneAt(int32_t index) {
    EnsureScenes();
    auto& loaded = State().loaded;
    return index >= 0 && index < static_cast<int32_t>(loaded.size()) ? loaded[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    EnsureScenes();
    for (const auto& scene : State().loaded) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetDontDestroyOnLoadScene() {
    EnsureScenes();
    return State().persistent.get();
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    Queue(QueuedOperation::Kind::Load, name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Queue(QueuedOperation::Kind::Load, name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    return Queue(QueuedOperation::Kind::Unload, name, LoadSceneMode::Single);
}

int SceneManager::AddSceneLoaded(SceneLoadedHandler handler) {
    int token = State().nextToken++;
    State().loadedHandlers.emplace(token, std::move(handler));
    return token;
}

void SceneManager::RemoveSceneLoaded(int token) { State().loadedHandlers.erase(token); }

void SceneManager::SetSceneSource(SceneSource source) { State().source = std::move(source); }

void SceneAccess::RunQueuedOperations() {
    SceneState& state = State();
    // Comes before the queued loads so that an additive one has an active scene to go back to.
    EnsureScenes();
    if (state.queue.empty()) return;  // most frames
    // Operations queued by the hooks of these loads run at the next frame's end.
    std::vector<QueuedOperation> operations = std::move(state.queue);
    state.queue.clear();
    for (QueuedOperation& queued : operations) {
        if (queued.kind == QueuedOperation::Kind::Load) {
            LoadNow(queued.name, queued.mode);
        } else {
            UnloadByName(queued.name);
        }
        // Completion means the operation was processed, not that it succeeded: a refused load or
        // unload also ends with isDone() true.
        Complete(*queued.operation);
    }
}

void SceneAccess::DestroyAllScenes() {
    SceneState& state = State();
    EnsureScenes();
    std::vector<Scene*> scenes;
    for (const auto& scene : state.loaded) {
        scenes.push_back(scene.get());
    }
    // The persistent scene goes last, so its objects are still there while the hooks of the other
    // scenes run. The Scene entries themselves stay; only Reset drops them.
    scenes.push_back(state.persistent.get());
    for (Scene* scene : scenes) {
        DestroySceneObjects(*scene);
    }
}

// Objects are destroyed while the scenes, handlers and source are still in place. The handle and
// token counters keep running, so numbers given out before a reset are not reused for new scenes
// or handlers.
void SceneAccess::Reset() {
    SceneState& state = State();
    DestroyAllScenes();
    state.loaded.clear();
    state.persistent.reset();
    state.active = nullptr;
    state.queue.clear();
    state.loadedHandlers.clear();
    state.source = {};
    EnsureScenes();
}

}  // namespace engine
