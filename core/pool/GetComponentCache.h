#pragma once

// Remembers, per scene object and per component type, the answer of the first
// lookup and hands it out again until a forced lookup asks the object anew. A stored
// answer may be none; a stored component that was destroyed since reads as none.
// Entries of destroyed objects go at the next per-frame maintenance, entries unused
// for CHECK_INTERNAL ms of server time at the next idle check. Entries come from and
// go back to the class pools. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/boot/IClear.h"
#include "core/pool/TypeKeyedList.h"
#include "core/util/Dictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace game {

class GetComponentCache {
public:
    static constexpr std::int32_t CHECK_INTERNAL = 30000;

    class ComponentsCacheInfo final : public IClear {
    public:
        template <class T>
        using Components = std::vector<engine::Ref<T>>;

        void Init(engine::GameObject* go);

        template <class T>
        T* GetComponent(bool isForce) {
            return Single<T>(m_ComponentDic, isForce, [this] { return m_Go->GetComponent<T>(); });
        }

        // The first T on the object or its descendants (active objects only).
        template <class T>
        T* GetComponentInChildren(bool isForce) {
            return Single<T>(m_ChildrenComponentDic, isForce, [this] { return m_Go->GetComponentInChildren<T>(); });
        }

        // Every T on the object and its descendants (active objects only). The cached
        // list itself is handed out; it stays valid until the entry is released.
        template <class T>
        const Components<T>& GetComponentsInChildren(bool isForce) {
            RecordAccessTime();
            return ComponentsInChildren<T>(isForce);
        }

        // GetComponentsInChildren for a caller that stamped the entry itself, once for
        // several look-ups made at one moment.
        template <class T>
        const Components<T>& ComponentsInChildren(bool isForce) {
            auto& slot = *m_ChildrenComponentsDic.TryEmplace(typeid(T)).first;
            if (slot && !isForce) {
                return static_cast<ComponentList<T>&>(*slot).items;
            }
            if (!slot) {
                slot = std::make_unique<ComponentList<T>>();
            }
            auto& items = static_cast<ComponentList<T>&>(*slot).items;
            items.clear();
            for (T* found : m_Go->GetComponentsInChildren<T>()) {
                items.emplace_back(found);
            }
            return items;
        }

        // Lists of ComponentsInChildren that a caller keeps the places of, by group, in
        // the caller's own order (the animated kinds' switch). A list stays where it is
        // until Clear (a forced look-up refreshes it in place), and Clear empties these.
        static constexpr std::size_t kKeptListGroups = 2;
        std::vector<const void*>& KeptLists(std::size_t group) { return m_KeptLists[group]; }

        void RecordAccessTime();
        bool CheckGoIsDestroyed() const;
        bool CheckIsCanRelease() const;
        void Clear() override;

    private:
        struct ComponentListBase {
            virtual ~ComponentListBase() = default;
        };
        template <class T>
        struct ComponentList final : ComponentListBase {
            Components<T> items;
        };
        using SingleDic = TypeKeyedList<engine::Ref<engine::Component>>;

        template <class T, class Ask>
        T* Single(SingleDic& dic, bool isForce, Ask&& ask) {
            RecordAccessTime();
            auto [answer, added] = dic.TryEmplace(typeid(T));
            if (added || isForce) {
                *answer = ask();
            }
            return static_cast<T*>(answer->get());
        }

        engine::Ref<engine::GameObject> m_Go;
        SingleDic m_ComponentDic;
        SingleDic m_ChildrenComponentDic;
        TypeKeyedList<std::unique_ptr<ComponentListBase>> m_ChildrenComponentsDic;
        std::array<std::vector<const void*>, kKeptListGroups> m_KeptLists;
        std::int64_t m_AccessTime = std::numeric_limits<std::int64_t>::max();
    };

    template <class T>
    static T* GetComponentInCache(engine::GameObject* go, bool isForce = false) {
        return GetComponentsCacheInfo(go)->GetComponent<T>(isForce);
    }
    template <class T>
    static T* GetComponentInCache(engine::Transform* transform, bool isForce = false) {
        return GetComponentInCache<T>(transform->gameObject(), isForce);
    }
    template <class T>
    static T* GetComponentInChildrenInCache(engine::Transform* transform, bool isForce = false) {
        return GetComponentsCacheInfo(transform->gameObject())->GetComponentInChildren<T>(isForce);
    }
    template <class T>
    static const ComponentsCacheInfo::Components<T>& GetComponentsInChildrenInCache(engine::GameObject* go,
                                                                                    bool isForce = false) {
        return GetComponentsCacheInfo(go)->GetComponentsInChildren<T>(isForce);
    }
    template <class T>
    static const ComponentsCacheInfo::Components<T>& GetComponentsInChildrenInCache(engine::Transform* transform,
                                                                                    bool isForce = false) {
        return GetComponentsInChildrenInCache<T>(transform->gameObject(), isForce);
    }

    // The entry of `go` (a live object), made on first use.
    static ComponentsCacheInfo* GetComponentsCacheInfo(engine::GameObject* go);

    // Once per frame (the pool manager's frame step): drops the entries of destroyed
    // objects, and every CHECK_INTERNAL ms the entries idle that long.
    static void OnUpdate();

    // The entries by instance id of their object.
    static const Dictionary<std::int32_t, ComponentsCacheInfo*>& ComponentsCacheDic();

private:
    struct State;
    static State& GetState();
    template <class Test>
    static void Release(State& state, Test&& shouldGo);
};

}  // namespace game
