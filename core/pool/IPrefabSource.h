#pragma once

// Where scene-object pools get their instances from and send the ones they let go:
// the asset manager's LoadPrefab and DestroyPrefab. Tests install their own source.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"

namespace game {

class IPrefabSource {
public:
    virtual ~IPrefabSource() = default;
    // A new instance of the object template at `path`, placed under no parent; null
    // when the template cannot be loaded.
    virtual tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& path) = 0;
    virtual void DestroyPrefab(engine::GameObject* instance) = 0;
};

class PrefabSource {
public:
    // The installed source, else the asset manager's. Main thread only.
    static IPrefabSource& Get();
    // `source` must outlive its installation; null restores the asset manager's.
    static void Install(IPrefabSource* source);
};

}  // namespace game
