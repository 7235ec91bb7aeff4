/*
 * Keeps the installed patches by method number and tells the hooks whether there are any. Install,
 * Remove and Clear each change the map and then call Publish, which updates the pointer the hooks
 * load and runs the listeners.
 */
#include "platform/hotfix/PatchRegistry.h"

#include <set>
#include <vector>

#include "platform/hotfix/PatchChanges.h"

namespace hotfix {
namespace {

// Filled during static initialisation, read afterwards: no lock needed.
std::set<std::int32_t>& KnownMethods() {
    // Created on first use, so hook sites in other files can register during static initialisation
    // in whatever order they run.
    static std::set<std::int32_t> known;
    return known;
}

std::vector<void (*)()>& ChangeListeners() {
    static std::vector<void (*)()> listeners;
    return listeners;
}

}  // namespace

void AddChangeListener(void (*listener)()) { ChangeListeners().push_back(listener); }

bool detail::RegisterHook(std::int32_t method) {
    KnownMethods().insert(method);
    return true;
}

bool IsKnownMethod(std::int32_t method) { return KnownMethods().contains(method); }

PatchRegistry& PatchRegistry::Instance() {
    static PatchRegistry registry;
    return registry;
}

PatchRegistry::~PatchRegistry() {
    const PatchRegistry* self = this;
    // Clears the pointer only if it names this registry, so destroying another one leaves the
    // hooks alone.
    detail::g_active.compare_exchange_strong(self, nullptr);
}

void PatchRegistry::Install(std::int32_t method, lua::Function body) {
    m_patches.insert_or_assign(method, Patch(std::move(body)));
    Publish();
}

bool PatchRegistry::Remove(std::int32_t method) {
    const bool removed = m_patches.erase(method) > 0;
    Publish();
    return removed;
}

void PatchRegistry::Clear() {
    m_patches.clear();
    Publish();
}

const Patch* PatchRegistry::Get(std::int32_t method) const {
    const auto it = m_patches.find(method);
    return it == m_patches.end() ? nullptr : &it->second;
}

// Only the process-wide registry reaches the hooks.
void PatchRegistry::Publish() {
    if (this != &Instance()) return;
    m_thread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    // An empty registry is published as null, which keeps hooks on their short path. Listeners run
    // afterwards and see the new state.
    detail::g_active.store(m_patches.empty() ? nullptr : this, std::memory_order_release);
    for (void (*listener)() : ChangeListeners()) listener();
}

}  // namespace hotfix
