#pragma once

// The battle's view as the logic tests see it: a real presenter bridge whose handlers
// write each command as one line ("AirShipSyncPos 1 (0,-5)"), and the registry's view
// commands sent through the same bridge by the core's proxy. A disabled bridge records
// nothing, as a logic-only battle shows nothing. Add a row to Init for each new command
// a battle sends.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "battle/core/BridgeFighterPresenter.h"
#include "battle/core/DamageInfo.h"
#include "battle/core/EFactionType.h"
#include "battle/core/EFighterAttrChangeCause.h"
#include "battle/core/EFighterAttrType.h"
#include "battle/core/ESkillType.h"
#include "battle/core/IBattleViewParts.h"
#include "battle/core/PresenterBridge.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/math/Vector2.h"

namespace game::battletest {

inline std::string Text(engine::Vector2 v) { return fmt::format("({0},{1})", v.x, v.y); }
inline std::string Text(const DamageInfo& hit) { return fmt::format("[{0},{1}]", hit.ShieldDamage, hit.HpDamage); }
inline std::string Text(const std::string& text) { return text; }
inline std::string Text(bool value) { return value ? "true" : "false"; }
template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> std::string Text(T value) {
        if constexpr (std::is_enum_v<T>) {
            return std::to_string(static_cast<int64_t>(value));
        } else {
            return fmt::format("{0}", value);
        }
    }

// A handler of the argument types that appends "name arg arg ..." to the lines.
template <class... Args>
engine::Delegate<void(Args...)> LineWriter(const void* owner, uint64_t token, const char* ownerName, std::string name,
                                           std::vector<std::string>& lines) {
    return engine::Delegate<void(Args...)>::WithToken(
        owner, token,
        [&lines, name](Args... args) {
            std::string line = name;
            ((line += " " + Text(args)), ...);
            lines.push_back(std::move(line));
        },
        engine::DelegateNames{ownerName, name});
}

class RecordingPresenter final : public IBattleFieldPresenter {
public:
    using F = EBattleFieldPresenterFunc;

    void Init(IBattleFieldRender&) override {
        Record<EFactionType, uint32_t, int32_t, int32_t, engine::Vector2, engine::Vector2>(F::CreatAirShip,
                                                                                           "CreatAirShip");
        Record<uint32_t, engine::Vector2>(F::AirShipSyncDir, "AirShipSyncDir");
        Record<uint32_t, engine::Vector2>(F::AirShipSyncPos, "AirShipSyncPos");
        Record<uint32_t>(F::AirShipDead, "AirShipDead");
        Record<uint32_t, uint32_t, int32_t, bool, engine::Vector2>(F::BuffAddEffect, "BuffAddEffect");
        Record<uint32_t, uint32_t>(F::BuffRemoveEffect, "BuffRemoveEffect");
        Record<uint32_t, bool>(F::EntityPauseAnim, "EntityPauseAnim");
        Record<uint32_t, int32_t, int32_t>(F::EntityUsedSkill, "EntityUsedSkill");
        Record<uint32_t, ESkillType, int32_t>(F::EntityAmmoRoload, "EntityAmmoRoload");
        Record<uint32_t, engine::Vector2>(F::CannonSyncDir, "CannonSyncDir");
        Record<EFactionType, uint32_t, int32_t, int32_t, EFighterAttrType, EFighterAttrChangeCause>(
            F::FighterAttrChange, "FighterAttrChange");
        Record<EFactionType, uint32_t, int32_t, int32_t, int32_t, engine::Vector2, engine::Vector2, float>(
            F::CreateBullet, "CreateBullet");
        Record<uint32_t, engine::Vector2>(F::BulletSyncPos, "BulletSyncPos");
        Record<uint32_t, engine::Vector2>(F::BulletSyncDir, "BulletSyncDir");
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
    void Clear() override { m_Bridge.Clear(); }
    IFighterPresenter* FighterPresenter() override { return &m_Proxy; }
    PresenterBridge* GetPresenterBridge() override { return &m_Bridge; }
    void SetEnable(bool enable) override { m_Bridge.SetEnable(enable); }

    // The lines recorded, oldest first.
    const std::vector<std::string>& Lines() const { return m_Lines; }
    // The lines of one command's name.
    std::vector<std::string> LinesOf(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& line : m_Lines) {
            if (line.rfind(name + " ", 0) == 0 || line == name) found.push_back(line);
        }
        return found;
    }
    void Forget() { m_Lines.clear(); }

private:
    void RecordPlanes() {
        Record<uint32_t, int32_t>(F::ModifyTowardType, "ModifyTowardType");
        Record<EFactionType, uint32_t, uint32_t, int32_t, int32_t, int32_t>(F::CreateCba, "CreateCba");
        Record<uint32_t, engine::Vector2>(F::CbaSyncPos, "CbaSyncPos");
        Record<uint32_t, engine::Vector2>(F::CbaSyncDir, "CbaSyncDir");
        Record<uint32_t, float>(F::CbaSyncScale, "CbaSyncScale");
        Record<uint32_t>(F::CbaDestroy, "CbaDestroy");
        Record<uint32_t, std::string, bool, int32_t, float>(F::SpinePlayAnimation, "SpinePlayAnimation");
        Record<uint32_t, std::string, bool, int32_t, float, float>(F::SpineAddAnimation, "SpineAddAnimation");
    }

    template <class... Args>
    void Record(F id, const char* name) {
        m_Bridge.Register(id,
                          LineWriter<Args...>(this, static_cast<uint64_t>(id), "RecordingPresenter", name, m_Lines));
    }

    PresenterBridge m_Bridge;
    BridgeFighterPresenter m_Proxy{m_Bridge};
    std::vector<std::string> m_Lines;
};

}  // namespace game::battletest
