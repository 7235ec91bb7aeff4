#pragma once

// The managers whose kind competes for the proximity notice through the generic trigger
// (star ports, union ports, player star ports, suns, sun monsters). The kind's Init
// makes the trigger (MakeTrigger); before that the manager steps nothing, releases
// nothing and answers false to the protect-distance query. The port kinds also run the
// overlap rule every frame. The trigger outlives Clear and is replaced by the next Init.

#include <memory>

#include "galaxy/objects/GalaxyBaseManager.h"
#include "galaxy/objects/GalaxyObjectTrigger.h"
#include "platform/engine/math/Vector2.h"

namespace game {

template <class K, class V, bool Overlap>
class GalaxyTriggerManager : public GalaxyBaseManager<K, V> {
public:
    using Trigger = GalaxyObjectTrigger<K, V>;
    using GalaxyBaseManager<K, V>::GalaxyBaseManager;

    void Update() override {
        HOTFIX_HOOK(methods::GalaxyTriggerManager::Update, void, this);
        if (!trigger) return;
        trigger->Update();
        if constexpr (Overlap) trigger->CheckOverlappingObject();
    }
    void Clear() override {
        HOTFIX_HOOK(methods::GalaxyTriggerManager::Clear, void, this);
        GalaxyBaseManager<K, V>::Clear();
        ClearMark();
    }
    // Releases the notice when this kind holds it.
    void ClearMark() {
        HOTFIX_HOOK(methods::GalaxyTriggerManager::ClearMark, void, this);
        if (trigger) trigger->Clear();
    }
    bool CheckAllOutOfProtectDistance(engine::Vector2 pos) const {
        HOTFIX_HOOK(methods::GalaxyTriggerManager::CheckAllOutOfProtectDistance, bool, this, pos);
        return trigger ? trigger->CheckAllOutOfProtectDistance(pos) : false;
    }
    Trigger* GetTrigger() const { return trigger.get(); }

protected:
    void MakeTrigger() { trigger = std::make_unique<Trigger>(this->room, this->dict); }
    void OnTakenOff(V* object) override {
        if (trigger) trigger->OnObjectRemoved(object);
    }

    std::unique_ptr<Trigger> trigger;
};

}  // namespace game
