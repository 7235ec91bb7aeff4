#pragma once

// The base of the components a view entity carries: taken from the class pool and
// initialised with its entity, told once when the entity's object is loaded, updated
// with every entity update and given back to the pool when the entity is cleared.
// A component whose class keeps the base's Update (its hook alone) is passed over by
// the entity's walk while no patch of that hook is installed, and one whose work flag is
// down while no method patch at all is installed. A named work flag is counted in the
// entity's tally of work, so the centre's walk can pass over an entity whose components
// all rest.

#include <cstdint>
#include <type_traits>

#include "battle/core/IUpdate.h"
#include "battle/view/EntityWorkFlag.h"
#include "core/boot/IClear.h"

namespace game {

class EntityBase;

class EntityComBase : public IUpdate, public IClear {
public:
    virtual void Init(EntityBase* entity);
    virtual void OnEntityLoaded();
    void Update(int32_t detalTime) override;
    void Clear() override;

    EntityBase* Entity() const { return m_Entity; }
    // Whether the component's class replaces Update (set when the entity adds it).
    bool UpdatesItself() const { return m_UpdatesItself; }

    // Whether Update has anything to do now: always, unless the component named a flag of
    // what it drives (SetWorkFlag).
    bool HasWork() const { return *m_WorkFlag; }

    template <class T>
    static constexpr bool kUpdatesItself = !std::is_same_v<decltype(&T::Update), void (EntityComBase::*)(int32_t)>;

protected:
    // The flag that tells whether Update has anything to do, read by the entity's walk and
    // counted in the entity's tally while named; it must outlive the naming, which a later
    // call or the component's Clear ends. Null: nothing to do. A flag is named while the
    // component is with its entity (between Init and Clear).
    void SetWorkFlag(EntityWorkFlag* flag);

    EntityBase* m_Entity = nullptr;

private:
    friend class EntityBase;

    static constexpr bool kAlwaysWorks = true;
    static constexpr bool kNoWork = false;

    // Whether the component works at every update: its class replaces Update and it names
    // no flag of its own.
    bool AlwaysWorks() const { return m_UpdatesItself && m_WorkFlag == &kAlwaysWorks; }

    bool m_UpdatesItself = true;
    const bool* m_WorkFlag = &kAlwaysWorks;
    EntityWorkFlag* m_CountedFlag = nullptr;
};

}  // namespace game
