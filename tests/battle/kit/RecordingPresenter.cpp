// The recording presenter's handlers: one line per command, its arguments as text.

#include "tests/battle/kit/RecordingPresenter.h"

#include <cstdint>

#include "battle/core/EFactionType.h"
#include "battle/core/EFighterAttrChangeCause.h"
#include "battle/core/EFighterAttrType.h"
#include "battle/core/ESkillType.h"
#include "tests/battle/kit/LineWriter.h"

namespace game::battletest {

// The argument types pick the Text overload for each value, so Record<uint32_t, engine::Vector2>
// with 1 and (0,-5) gives "AirShipSyncPos 1 (0,-5)". The handler writes into m_Lines by reference,
// so the presenter must outlive its registrations.
template <class... Args>
void RecordingPresenter::Record(F id, const char* name) {
    m_Bridge.Register(id, LineWriter<Args...>(this, static_cast<uint64_t>(id), "RecordingPresenter", name, m_Lines));
}

// Only the commands registered here and in RecordPlanes leave lines. The type list of each is its
// handler's signature, so a command whose arguments change needs its entry changed too.
void RecordingPresenter::Init(IBattleFieldRender&) {
    Record<EFactionType, uint32_t, int32_t, int32_t, engine::Vector2, engine::Vector2>(F::CreatAirShip, "CreatAirShip");
    Record<uint32_t, engine::Vector2>(F::AirShipSyncDir, "AirShipSyncDir");
    Record<uint32_t, engine::Vector2>(F::AirShipSyncPos, "AirShipSyncPos");
    Record<uint32_t>(F::AirShipDead, "AirShipDead");
    Record<uint32_t, uint32_t, int32_t, bool, engine::Vector2>(F::BuffAddEffect, "BuffAddEffect");
    Record<uint32_t, uint32_t>(F::BuffRemoveEffect, "BuffRemoveEffect");
    Record<uint32_t, bool>(F::EntityPauseAnim, "EntityPauseAnim");
    Record<uint32_t, int32_t, int32_t>(F::EntityUsedSkill, "EntityUsedSkill");
    Record<uint32_t, ESkillType, int32_t>(F::EntityAmmoRoload, "EntityAmmoRoload");
    Record<uint32_t, engine::Vector2>(F::CannonSyncDir, "CannonSyncDir");
    // Enum values are written as their numbers, so expected lines hold a number for the faction,
    // the attribute and the cause.
    Record<EFactionType, uint32_t, int32_t, int32_t, EFighterAttrType, EFighterAttrChangeCause>(F::FighterAttrChange,
                                                                                                "FighterAttrChange");
    Record<EFactionType, uint32_t, int32_t, int32_t, int32_t, engine::Vector2, engine::Vector2, float>(F::CreateBullet,
                                                                                                       "CreateBullet");
    Record<uint32_t, engine::Vector2>(F::BulletSyncPos, "BulletSyncPos");
    Record<uint32_t, engine::Vector2>(F::BulletSyncDir, "BulletSyncDir");
    // The damage is written as one word, "[shield,hp]": 5 on the shield and 20 on the hull read
    // "[5,20]".
    Record<EFactionType, uint32_t, uint32_t, uint32_t, DamageInfo>(F::BulletHitTarget, "BulletHitTarget");
    Record<uint32_t>(F::BulletDestroy, "BulletDestroy");
    Record<int32_t, int32_t, engine::Vector2>(F::CreateSummonsEffect, "CreateSummonsEffect");
    Record<uint32_t>(F::SummonsDestroy, "SummonsDestroy");
    Record<EFactionType, uint32_t, int32_t, engine::Vector2, engine::Vector2>(F::CreateMonster, "CreateMonster");
    Record<uint32_t, engine::Vector2>(F::MonsterSyncPos, "MonsterSyncPos");
    Record<uint32_t, engine::Vector2>(F::MonsterSyncDir, "MonsterSyncDir");
    Record<uint32_t>(F::MonsterDead, "MonsterDead");
    RecordPlanes();
}

// Answers copies of the lines of one command in the order they came, or an empty list. The space
// after the name keeps a shorter name from matching a longer one: "CbaSync" does not find
// "CbaSyncPos 4 (1,2)". The second test is for a line without arguments, which has no space.
std::vector<std::string> RecordingPresenter::LinesOf(const std::string& name) const {
    std::vector<std::string> found;
    for (const std::string& line : m_Lines) {
        // rfind from position 0 can only match at the very start, so a name that turns up later in
        // a line, as an argument, does not count.
        if (line.rfind(name + " ", 0) == 0 || line == name) found.push_back(line);
    }
    return found;
}

// Runs as the last part of Init and registers in the same way, so these commands share the one
// list and keep their place among the others.
void RecordingPresenter::RecordPlanes() {
    Record<uint32_t, int32_t>(F::ModifyTowardType, "ModifyTowardType");
    Record<EFactionType, uint32_t, uint32_t, int32_t, int32_t, int32_t>(F::CreateCba, "CreateCba");
    Record<uint32_t, engine::Vector2>(F::CbaSyncPos, "CbaSyncPos");
    Record<uint32_t, engine::Vector2>(F::CbaSyncDir, "CbaSyncDir");
    Record<uint32_t, float>(F::CbaSyncScale, "CbaSyncScale");
    Record<uint32_t>(F::CbaDestroy, "CbaDestroy");
    // The animation's name is written as it stands, without quotes, between the serial and the
    // flag that follows it as "true" or "false".
    Record<uint32_t, std::string, bool, int32_t, float>(F::SpinePlayAnimation, "SpinePlayAnimation");
    Record<uint32_t, std::string, bool, int32_t, float, float>(F::SpineAddAnimation, "SpineAddAnimation");
}

}  // namespace game::battletest
