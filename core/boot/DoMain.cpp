#include "core/boot/DoMain.h"

#include <exception>
#include <mutex>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/lua/Lua.h"

namespace game {

namespace {

// Singletons may be created on any thread, so the lists are guarded; no lock is held
// while a Clear runs, since a Clear may create singletons.
struct Registry {
    std::mutex lock;
    std::vector<DoMain::SingletonEntry> m_SingletonClearList;
    std::vector<IDispose*> m_SingletonDisposeList;
    std::function<void()> unloadUnusedAssets;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::optional<DoMain::SingletonEntry> EntryAt(std::size_t index) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    if (index >= r.m_SingletonClearList.size()) {
        return std::nullopt;
    }
    return r.m_SingletonClearList[index];
}

std::exception_ptr ClearEverySingleton() {
    Registry& r = TheRegistry();
    std::size_t count;
    {
        std::lock_guard guard(r.lock);
        count = r.m_SingletonClearList.size();
    }
    std::exception_ptr firstFailure;
    for (std::size_t i = 0; i < count; ++i) {
        std::optional<DoMain::SingletonEntry> entry = EntryAt(i);
        if (!entry || (entry->isAlive && !entry->isAlive())) {
            continue;
        }
        try {
            entry->singleton->Clear();
        } catch (const std::exception& e) {
            engine::Debug::LogError("DoMain.ClearAllSingleton: " + entry->typeName + ".Clear failed: " + e.what());
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        } catch (...) {
            engine::Debug::LogError("DoMain.ClearAllSingleton: " + entry->typeName + ".Clear failed");
            if (!firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    }
    return firstFailure;
}

}  // namespace

void DoMain::AddSingleton(SingletonEntry entry) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    auto& list = r.m_SingletonClearList;
    if (entry.role == EResetOrderRole::WindowManager) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i].role == EResetOrderRole::SkeletalManager) {
                SingletonEntry skeletal = std::move(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                list.push_back(std::move(entry));
                list.push_back(std::move(skeletal));
                return;
            }
        }
    }
    list.push_back(std::move(entry));
}

void DoMain::RemoveSingleton(const IClear* singleton) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    std::erase_if(r.m_SingletonClearList,
                  [singleton](const SingletonEntry& entry) { return entry.singleton == singleton; });
}

void DoMain::AddSingletonDispose(IDispose* singleton) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    r.m_SingletonDisposeList.push_back(singleton);
}

void DoMain::ClearAllSingleton() {
    if (std::exception_ptr failure = ClearEverySingleton()) {
        std::rethrow_exception(failure);
    }
}

void DoMain::ClearAll() {
    std::exception_ptr failure = ClearEverySingleton();
    std::function<void()> unload;
    {
        Registry& r = TheRegistry();
        std::lock_guard guard(r.lock);
        unload = r.unloadUnusedAssets;
    }
    if (unload) {
        try {
            unload();
        } catch (...) {
            if (failure) {
                engine::Debug::LogException(std::current_exception());  // the earlier failure is the one raised
            } else {
                throw;
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void DoMain::SetUnloadUnusedAssets(std::function<void()> unload) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    r.unloadUnusedAssets = std::move(unload);
}

std::vector<DoMain::SingletonEntry> DoMain::SingletonClearList() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return r.m_SingletonClearList;
}

std::vector<IDispose*> DoMain::SingletonDisposeList() {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return r.m_SingletonDisposeList;
}

}  // namespace game

// The scripts ask for the global reset (logout, restart of the game flow).
LUA_BINDING(DoMain) {
    using game::DoMain;
    lua::Class<DoMain>(state, "DoMain")
        .StaticFunction<&DoMain::ClearAllSingleton>("ClearAllSingleton")
        .StaticFunction<&DoMain::ClearAll>("ClearAll");
}
