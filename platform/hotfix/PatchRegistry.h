#pragma once

// Method patches: Lua functions that replace the bodies of compiled methods,
// keyed by method number. A method opts in with the entry hook:
//
//   int GameObjectManager::AddGameObject(engine::GameObject* go) {
//       HOTFIX_HOOK(kMethodNumber, int, this, go);
//       ...
//   }
//
// With nothing installed the hook costs one load and one branch. With a patch
// for its number installed, the method returns what the patch returns; the
// patch receives the listed arguments (self first for instance methods)
// through the binding's conversion traits.

#include "platform/lua/Lua.h"

#include <atomic>
#include <cstdint>
#include <map>

namespace hotfix {

class Patch {
public:
    explicit Patch(lua::Function body) : m_body(std::move(body)) {}

    template <class R, class... A>
    R Run(const A&... args) const {
        return m_body.Call<R>(args...);
    }

    const lua::Function& Body() const { return m_body; }

private:
    lua::Function m_body;
};

class PatchRegistry;

namespace detail {
// The registry while it holds any patch, else null: what the hook loads.
inline std::atomic<const PatchRegistry*> g_active{nullptr};
}  // namespace detail

// Installed patches. Installing and removing happen on the main thread, before
// or between the calls that the hooks guard.
class PatchRegistry {
public:
    static PatchRegistry& Instance();

    PatchRegistry() = default;
    PatchRegistry(const PatchRegistry&) = delete;
    PatchRegistry& operator=(const PatchRegistry&) = delete;
    ~PatchRegistry();

    // Replaces any patch of that number.
    void Install(std::int32_t method, lua::Function body);
    bool Remove(std::int32_t method);
    void Clear();

    const Patch* Get(std::int32_t method) const;
    std::size_t Count() const { return m_patches.size(); }
    bool IsActive() const { return detail::g_active.load(std::memory_order_relaxed) == this; }

private:
    void Publish();

    std::map<std::int32_t, Patch> m_patches;
};

// The patch of `method` in the process-wide registry, if any.
inline const Patch* Find(std::int32_t method) {
    const PatchRegistry* active = detail::g_active.load(std::memory_order_relaxed);
    if (!active) [[likely]]
        return nullptr;
    return active->Get(method);
}

}  // namespace hotfix

// `number` may be an integer or an enumerator of method numbers.
#define HOTFIX_HOOK(number, Result, ...)                                                                  \
    if (const ::hotfix::Patch* hotfixPatch_ = ::hotfix::Find(static_cast<std::int32_t>(number))) [[unlikely]] \
    return hotfixPatch_->Run<Result>(__VA_ARGS__)
