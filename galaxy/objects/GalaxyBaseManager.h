#pragma once

// The generic base of the object managers: the kind's objects on the map by key, in the
// project's ordered Dictionary (its order settles the proximity searches' ties), and the
// kind's parent scene object. The manager owns its objects while they are in `dict` and
// gives them back to their class pool when they leave; the room owns the manager.

#include <cstdint>
#include <string>

#include "core/pool/ObjectPoolManager.h"
#include "core/util/Dictionary.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "galaxy/objects/IGalaxyBaseManager.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

template <class K, class V>
class GalaxyBaseManager : public IGalaxyBaseManager {
public:
    using Objects = Dictionary<K, V*>;

    explicit GalaxyBaseManager(IGalaxyRoom* room) : room(room) {}
    GalaxyBaseManager(const GalaxyBaseManager&) = delete;
    GalaxyBaseManager& operator=(const GalaxyBaseManager&) = delete;
    // A room that goes without Clear still gives its objects back.
    ~GalaxyBaseManager() override { ReturnAll(); }

    // The object under `key`, or null.
    V* Get(K key) const {
        HOTFIX_HOOK(methods::GalaxyBaseManager::Get, V*, this, key);
        V* const* found = dict.Find(key);
        return found != nullptr ? *found : nullptr;
    }
    const Objects& GetAll() const { return dict; }
    engine::GameObject* Parent() const { return parent.get(); }
    IGalaxyRoom* Room() const { return room; }

    // Shows or hides the parent (and every object of the kind) when its own flag differs.
    virtual void SetActive(bool active) {
        HOTFIX_HOOK(methods::GalaxyBaseManager::SetActive, void, this, active);
        if (engine::GameObject* own = parent.get(); own != nullptr && own->activeSelf() != active) {
            own->SetActive(active);
        }
    }
    void Update() override { HOTFIX_HOOK(methods::GalaxyBaseManager::Update, void, this); }
    // Gives every object back, empties the dictionary and destroys the parent.
    void Clear() override {
        HOTFIX_HOOK(methods::GalaxyBaseManager::Clear, void, this);
        ReturnAll();
        if (engine::GameObject* own = parent.get()) engine::Object::Destroy(own);
        parent = nullptr;
    }
    void Pause() override {
        HOTFIX_HOOK(methods::GalaxyBaseManager::Pause, void, this);
        SetActive(false);
    }
    void Resume() override {
        HOTFIX_HOOK(methods::GalaxyBaseManager::Resume, void, this);
        SetActive(true);
    }

protected:
    // A new empty parent named after the kind.
    void CreateParent(const std::string& name) { parent = engine::GameObject::Create(name); }

    // One record of a build list: a fresh object of the kind from its pool, filled by the
    // kind's Init (which answers false, having logged why, for a record it cannot show)
    // and placed under `key`. Null when the record was skipped.
    template <class Record>
    V* Build(K key, const Record& record) {
        V* object = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<V>();
        if (!object->Init(record)) {
            BrennoAsset::ObjectPoolManager::Instance().DespawnClass(object);
            return nullptr;
        }
        Place(key, object);
        return object;
    }

    // Places a filled object and stores it under `key`. An object already under the key
    // leaves the map for it (back to its pool, its scene object destroyed), so a repeated
    // key never strands the earlier object.
    void Place(K key, V* object) {
        object->SetParent(parent.get());
        if (V** earlier = dict.Find(key)) {
            if (*earlier != object) TakeOff(*earlier);
            *earlier = object;
            return;
        }
        dict[key] = object;
    }

    // Removes the key's object from the map and gives it back; false when absent.
    bool Remove(K key) {
        V* object = nullptr;
        if (!dict.Remove(key, object)) return false;
        TakeOff(object);
        return true;
    }

    // Gives every object back and empties the dictionary; the parent stays.
    void ReturnAll() {
        Objects leaving = std::move(dict);
        dict.Clear();
        for (auto& [key, object] : leaving) TakeOff(object);
    }

    // Called for each object as it leaves the map, before it goes back to its pool.
    virtual void OnTakenOff(V* object) { (void)object; }

    Objects dict;
    engine::Ref<engine::GameObject> parent;
    IGalaxyRoom* room;

private:
    void TakeOff(V* object) {
        OnTakenOff(object);
        if (engine::GameObject* own = object->gameObject()) engine::Object::Destroy(own);
        object->SetGameObject(nullptr);
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(object);
    }
};

}  // namespace game
