#pragma once

// The base of the managers of fleets (the players' and the NPCs'): the fleets on the map
// by key in the project's ordered Dictionary, and the parent scene object their ships
// stand under. A fleet has no scene object of its own and goes back to the pool of its
// run-time class (the own fleet to the own fleet's), so the fleets do not go through the
// map objects' generic manager. The manager owns its fleets while they are in `dict`.

#include <string>

#include "core/pool/ObjectPoolManager.h"
#include "core/util/Dictionary.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/IGalaxyBaseManager.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

template <class K, class V>
class GalaxyFleetsBase : public IGalaxyBaseManager {
public:
    using Fleets = Dictionary<K, V*>;

    explicit GalaxyFleetsBase(IGalaxyRoom* room) : room(room) {}
    GalaxyFleetsBase(const GalaxyFleetsBase&) = delete;
    GalaxyFleetsBase& operator=(const GalaxyFleetsBase&) = delete;
    ~GalaxyFleetsBase() override { ReturnAll(); }

    // The fleet under `key`, or null.
    V* Get(K key) const {
        HOTFIX_HOOK(methods::GalaxyFleetsBase::Get, V*, this, key);
        V* const* found = dict.Find(key);
        return found != nullptr ? *found : nullptr;
    }
    const Fleets& GetAll() const { return dict; }
    engine::GameObject* Parent() const { return parent.get(); }

    virtual void SetActive(bool active) {
        HOTFIX_HOOK(methods::GalaxyFleetsBase::SetActive, void, this, active);
        if (engine::GameObject* own = parent.get(); own != nullptr && own->activeSelf() != active)
            own->SetActive(active);
    }
    // Gives every fleet back, empties the dictionary and destroys the parent.
    void Clear() override {
        HOTFIX_HOOK(methods::GalaxyFleetsBase::Clear, void, this);
        ReturnAll();
        if (engine::GameObject* own = parent.get()) engine::Object::Destroy(own);
        parent = nullptr;
    }
    void Pause() override {
        HOTFIX_HOOK(methods::GalaxyFleetsBase::Pause, void, this);
        SetActive(false);
    }
    void Resume() override {
        HOTFIX_HOOK(methods::GalaxyFleetsBase::Resume, void, this);
        SetActive(true);
    }

protected:
    // The parent named `name`, made when missing.
    void EnsureParent(const std::string& name) {
        if (!parent) parent = engine::GameObject::Create(name);
    }
    engine::Transform* ParentTransform() const { return parent ? parent->transform() : nullptr; }

    // A fresh fleet of class F from its pool, filled by `init`; back to the pool (and
    // null) when `init` refuses.
    template <class F, class Init>
    F* Spawn(Init&& init) {
        F* fleet = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<F>();
        if (!init(*fleet)) {
            BrennoAsset::ObjectPoolManager::Instance().DespawnClass(fleet);
            return nullptr;
        }
        return fleet;
    }
    static void Return(V* fleet) { BrennoAsset::ObjectPoolManager::Instance().DespawnClass(fleet); }

    // Gives every fleet back and empties the dictionary; the parent stays.
    void ReturnAll() {
        Fleets leaving = std::move(dict);
        dict.Clear();
        for (auto& [key, fleet] : leaving) Return(fleet);
    }

    Fleets dict;
    engine::Ref<engine::GameObject> parent;
    IGalaxyRoom* room;
};

}  // namespace game
