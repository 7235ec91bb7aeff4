/*
 * Records what the card set-up does to a ship without running real turrets or skills. Spawning
 * through the ship notes the call, builds a turret with its named skills and adds it to the list
 * the controller walks. Attribute records and turret data are just names behind casts, so a test
 * function given one can turn it back and write which turret and skill it belongs to. All parts
 * share a journal by reference, so it must outlive the ship.
 */
#pragma once

// A ship, its turrets and their skills reduced to what the card set-up reaches. They
// write what happens to them into one journal, so tests can check the order in which
// turrets are spawned, cards and skill modifications applied and AIs started.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/CannonInitData.h"
#include "battle/core/ICannonCarrier.h"
#include "battle/core/ICarriedCannon.h"
#include "battle/core/ISkillComponent.h"
#include "battle/core/ISkillRuntime.h"

namespace game::testing {

using Journal = std::vector<std::string>;

// Stands in for an attribute record or a turret's data; the set-up only hands them on.
struct FakeRecord {
    std::string name;
};

// The result is no more than an address in the wanted type. It may be handed on and turned back
// with Fake, but no member of Record may be read or written through it.
template <class Record>
Record& As(FakeRecord& record) {
    return reinterpret_cast<Record&>(record);
}
// Valid only for references that came from As; a real record would be read as a string it does not
// contain.
template <class Record>
const FakeRecord& Fake(const Record& record) {
    return reinterpret_cast<const FakeRecord&>(record);
}

class FakeSkill final : public ISkillRuntime {
public:
    FakeSkill(int32_t turretId, int32_t skillId)
        : id(skillId),
          skillRecord{fmt::format("skill {0}/{1}", turretId, skillId)},
          bulletRecord{fmt::format("bullet {0}/{1}", turretId, skillId)} {}

    // The type is written with game:: because the method of the same name hides it inside the
    // class.
    game::SkillAttrData& SkillAttrData() const override { return As<game::SkillAttrData>(skillRecord); }
    game::BulletAttrData& BulletAttrData() const override { return As<game::BulletAttrData>(bulletRecord); }

    int32_t id;
    // Mutable because the const getters hand out references that can be written to.
    mutable FakeRecord skillRecord;
    mutable FakeRecord bulletRecord;
};

class FakeSkillComponent final : public ISkillComponent {
public:
    FakeSkillComponent(Journal& journal, int32_t turretId) : m_Journal(journal), m_TurretId(turretId) {}
    void InitAfterCardModify() override { m_Journal.push_back(fmt::format("InitAfterCardModify {0}", m_TurretId)); }
    void ClearOnSnap() override {}
    // Skills are not found here: the ship asks the turret itself, through its own GetSkillByID.
    ISkillRuntime* GetSkillByID(int32_t) const override { return nullptr; }

private:
    Journal& m_Journal;
    int32_t m_TurretId;
};

class FakeCarriedCannon final : public ICarriedCannon {
public:
    // Builds one skill for each id, all named after the turret, so the same skill id on two
    // turrets stays distinguishable: 101/3001 and 102/3001.
    FakeCarriedCannon(Journal& journal, const CannonInitData& initData, const std::vector<int32_t>& skillIds)
        : init(initData),
          data{fmt::format("data {0}", initData.TurrentID)},
          m_Journal(journal),
          m_Skills(journal, initData.TurrentID) {
        for (int32_t skillId : skillIds) {
            skills.push_back(std::make_unique<FakeSkill>(initData.TurrentID, skillId));
        }
    }

    int32_t ConfigID() const override { return init.TurrentID; }
    ISkillComponent* GetSkillCmp() const override { return &m_Skills; }
    game::CannonData* CannonData() const override { return &As<game::CannonData>(data); }
    void StartAI() override { m_Journal.push_back(fmt::format("StartAI {0}", init.TurrentID)); }
    void OnAirShipPosOrDirChanged(engine::Vector2, engine::Vector2) override {}
    void OnAirShipDead() override {}

    // Returns null for an id the turret was not given, which the ship uses to skip that skill.
    FakeSkill* GetSkillByID(int32_t skillId) const {
        auto found = std::find_if(skills.begin(), skills.end(), [skillId](const auto& s) { return s->id == skillId; });
        return found != skills.end() ? found->get() : nullptr;
    }

    // A copy of what the turret was spawned with, so tests can check the values long after the
    // set-up.
    CannonInitData init;
    mutable FakeRecord data;
    std::vector<std::unique_ptr<FakeSkill>> skills;

private:
    Journal& m_Journal;
    mutable FakeSkillComponent m_Skills;
};

class FakeCardShip final : public ICannonCarrier {
public:
    explicit FakeCardShip(Journal& journal) : m_Journal(journal) {}

    int32_t SkinConfigID() const override { return skinConfigId; }
    const std::vector<ICarriedCannon*>& CannonLogicList() const override { return m_CannonLogicList; }

    void SpawnCannon(const CannonInitData& initData) override {
        m_Journal.push_back(fmt::format("SpawnCannon {0} model {1}", initData.TurrentID, initData.ModelID));
        // An id without an entry in turretSkills gets an empty list from the map, so the turret is
        // spawned without skills.
        m_Cannons.push_back(std::make_unique<FakeCarriedCannon>(m_Journal, initData, turretSkills[initData.TurrentID]));
        m_CannonLogicList.push_back(m_Cannons.back().get());
    }

    ICarriedCannon* GetCannonByID(int32_t cannonID) const override { return Cannon(cannonID); }

    void GetCannonSkillsByCannonID(int32_t cannonID, const std::vector<int32_t>& skillIDs,
                                   ListRecycle<ISkillRuntime*>& result) const override {
        // An id of 0 or less selects every turret. Results follow the order of spawning and then
        // the order of the ids asked for.
        for (const auto& cannon : m_Cannons) {
            if (cannonID > 0 && cannon->ConfigID() != cannonID) continue;
            for (int32_t skillId : skillIDs) {
                if (FakeSkill* skill = cannon->GetSkillByID(skillId)) result.Add(skill);
            }
        }
    }

    // Gives null for a turret that was never spawned, which tests use to check that one was
    // refused.
    FakeCarriedCannon* Cannon(int32_t turretId) const {
        for (const auto& cannon : m_Cannons) {
            if (cannon->ConfigID() == turretId) return cannon.get();
        }
        return nullptr;
    }

    int32_t skinConfigId = 0;
    // The skill ids a turret of each id gets when it is spawned.
    std::map<int32_t, std::vector<int32_t>> turretSkills;

private:
    Journal& m_Journal;
    // Owns the turrets. The list below holds plain pointers to them in the same order, and these
    // stay valid when the vector grows because each turret has its own allocation.
    std::vector<std::unique_ptr<FakeCarriedCannon>> m_Cannons;
    std::vector<ICarriedCannon*> m_CannonLogicList;
};

}  // namespace game::testing
