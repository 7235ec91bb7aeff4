/*
 * Turns calls on the battle view into text a test can compare, so their order, their arguments and
 * any missing call show up in one vector. Each override of the view passes its arguments to a
 * private formatter, with vectors and enums first run through Text, and the finished line is
 * appended. Nothing here empties the vector, so a test interested in a single step has to clear it
 * first. The view root hands the view on to its base class and answers its other operations with
 * empty bodies, a finished task or no map.
 */
#pragma once

// A battle view that writes every operation it is asked for, with its arguments, as one
// line, and the view root that holds it.

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/IBattleFieldRender.h"
#include "battle/core/IEntityCtrlCenter.h"

namespace game::testing {

inline std::string Text(engine::Vector2 v) { return fmt::format("({0},{1})", v.x, v.y); }
// Enums are written as their number, not their name, so renumbering an enumerator changes the
// lines a test has to expect.
inline int Text(EFactionType v) { return static_cast<int>(v); }
inline int Text(ESkillType v) { return static_cast<int>(v); }
inline int Text(ESummonsType v) { return static_cast<int>(v); }
inline int Text(EFighterAttrType v) { return static_cast<int>(v); }
inline int Text(EFighterAttrChangeCause v) { return static_cast<int>(v); }

// A line starts with the name of the method, followed by the arguments in parameter order with one
// blank between them. The spellings are those of the interface, as override demands, and the text
// copies them, so expected lines must do the same.
class FakeEntityCtrlCenter final : public IEntityCtrlCenter {
public:
    // Kept in call order and never shortened by this class. AirShipDead(7) followed by
    // MonsterDead(8) leaves "AirShipDead 7" and "MonsterDead 8".
    std::vector<std::string> lines;

    void CreateAirShip(EFactionType f, uint32_t srl, int32_t id, int32_t skin, engine::Vector2 pos,
                       engine::Vector2 dir) override {
        Add("CreateAirShip {0} {1} {2} {3} {4} {5}", Text(f), srl, id, skin, Text(pos), Text(dir));
    }
    void AirShipSyncDir(uint32_t srl, engine::Vector2 dir) override { Add("AirShipSyncDir {0} {1}", srl, Text(dir)); }
    void AirShipSyncPos(uint32_t srl, engine::Vector2 pos) override { Add("AirShipSyncPos {0} {1}", srl, Text(pos)); }
    void AirShipDead(uint32_t srl) override { Add("AirShipDead {0}", srl); }
    void CreateTurret(EFactionType f, uint32_t srl, int32_t id, int32_t model, uint32_t ship, engine::Vector2 pos,
                      engine::Vector2 dir) override {
        Add("CreateTurret {0} {1} {2} {3} {4} {5} {6}", Text(f), srl, id, model, ship, Text(pos), Text(dir));
    }
    void TurretSyncDir(uint32_t srl, engine::Vector2 dir) override { Add("TurretSyncDir {0} {1}", srl, Text(dir)); }
    void TurretUseSkill(uint32_t srl, int32_t skill) override { Add("TurretUseSkill {0} {1}", srl, skill); }
    // The scale reaches fmt as a float and is not widened to double, so 0.1f is written as "0.1"
    // and not with the digits of its double value.
    void CreateBullet(EFactionType f, uint32_t srl, int32_t model, int32_t skill, int32_t level, engine::Vector2 pos,
                      engine::Vector2 dir, float scale) override {
        Add("CreateBullet {0} {1} {2} {3} {4} {5} {6} {7}", Text(f), srl, model, skill, level, Text(pos), Text(dir),
            scale);
    }
    // This form takes no direction, so the scale comes straight after the position.
    void CreatBullet_LineRender(EFactionType f, uint32_t srl, int32_t model, int32_t skill, int32_t level,
                                engine::Vector2 pos, float scale) override {
        Add("CreatBullet_LineRender {0} {1} {2} {3} {4} {5} {6}", Text(f), srl, model, skill, level, Text(pos), scale);
    }
    void BulletSyncDir(uint32_t srl, engine::Vector2 dir) override { Add("BulletSyncDir {0} {1}", srl, Text(dir)); }
    void BulletSyncPos(uint32_t srl, engine::Vector2 pos) override { Add("BulletSyncPos {0} {1}", srl, Text(pos)); }
    // Shares its name with the overload for a list of points. Here a blank stands between the two
    // ends, as in "BulletJiGuangSyncPos 7 (0.5,1.5) (2.5,3.5)".
    void BulletJiGuangSyncPos(uint32_t srl, engine::Vector2 start, engine::Vector2 end) override {
        Add("BulletJiGuangSyncPos {0} {1} {2}", srl, Text(start), Text(end));
    }
    // The corners are joined without a blank, which tells this overload from the one with two
    // ends: the same points give "BulletJiGuangSyncPos 7 (0.5,1.5)(2.5,3.5)". An empty list leaves
    // the line ending in a blank after the serial.
    void BulletJiGuangSyncPos(uint32_t srl, const std::vector<engine::Vector2>& points) override {
        std::string corners;
        for (engine::Vector2 point : points) corners += Text(point);
        Add("BulletJiGuangSyncPos {0} {1}", srl, corners);
    }
    // Of the hit, the shield damage and the hp damage are written, in that order: 30 and 70 end
    // the line with "30/70".
    void BulletHitTarget(EFactionType f, uint32_t bullet, uint32_t owner, uint32_t target, DamageInfo hit) override {
        Add("BulletHitTarget {0} {1} {2} {3} {4}/{5}", Text(f), bullet, owner, target, hit.ShieldDamage, hit.HpDamage);
    }
    void BulletDestroy(uint32_t srl) override { Add("BulletDestroy {0}", srl); }
    // A bool is written by fmt as "true" or "false", not as 1 or 0.
    void BuffAddEffect(uint32_t owner, uint32_t effect, int32_t asset, bool isScale, engine::Vector2 offset) override {
        Add("BuffAddEffect {0} {1} {2} {3} {4}", owner, effect, asset, isScale, Text(offset));
    }
    void BuffRemoveEffect(uint32_t owner, uint32_t effect) override { Add("BuffRemoveEffect {0} {1}", owner, effect); }
    void CreateMonster(EFactionType f, uint32_t srl, int32_t id, engine::Vector2 pos) override {
        Add("CreateMonster {0} {1} {2} {3}", Text(f), srl, id, Text(pos));
    }
    void MonsterUseSkill(uint32_t srl, int32_t skill) override { Add("MonsterUseSkill {0} {1}", srl, skill); }
    void MonsterSyncPos(uint32_t srl, engine::Vector2 pos) override { Add("MonsterSyncPos {0} {1}", srl, Text(pos)); }
    void MonsterSyncDir(uint32_t srl, engine::Vector2 dir) override { Add("MonsterSyncDir {0} {1}", srl, Text(dir)); }
    void MonsterDead(uint32_t srl) override { Add("MonsterDead {0}", srl); }
    void EntityUsedSkill(uint32_t owner, int32_t skill, int32_t level) override {
        Add("EntityUsedSkill {0} {1} {2}", owner, skill, level);
    }
    void ModifyTowardType(uint32_t srl, int32_t toward) override { Add("ModifyTowardType {0} {1}", srl, toward); }
    void EntityAmmoRoload(uint32_t srl, ESkillType type, int32_t reload) override {
        Add("EntityAmmoRoload {0} {1} {2}", srl, Text(type), reload);
    }
    // Old and new value have the same type, so the compiler would not notice a swap; the old one
    // comes first, and a fall from 100 to 80 reads "100 80".
    void EntityAttrChanged(EFactionType f, uint32_t srl, int32_t oldValue, int32_t newValue, EFighterAttrType type,
                           EFighterAttrChangeCause cause) override {
        Add("EntityAttrChanged {0} {1} {2} {3} {4} {5}", Text(f), srl, oldValue, newValue, Text(type), Text(cause));
    }
    void EntityPauseAnim(uint32_t srl, bool pause) override { Add("EntityPauseAnim {0} {1}", srl, pause); }
    void CreateSummons(uint32_t srl, ESummonsType type, int32_t config, engine::Vector2 pos) override {
        Add("CreateSummons {0} {1} {2} {3}", srl, Text(type), config, Text(pos));
    }
    // No serial is passed here, so the first number of the line is the asset.
    void SummonsAddEffect(int32_t asset, int32_t life, engine::Vector2 pos) override {
        Add("SummonsAddEffect {0} {1} {2}", asset, life, Text(pos));
    }
    void SummonsDestroy(uint32_t srl) override { Add("SummonsDestroy {0}", srl); }
    void CreateCba(EFactionType f, uint32_t srl, uint32_t owner, int32_t id, int32_t hangar, int32_t slot) override {
        Add("CreateCba {0} {1} {2} {3} {4} {5}", Text(f), srl, owner, id, hangar, slot);
    }
    void CbaSyncPos(uint32_t srl, engine::Vector2 pos) override { Add("CbaSyncPos {0} {1}", srl, Text(pos)); }
    void CbaSyncDir(uint32_t srl, engine::Vector2 dir) override { Add("CbaSyncDir {0} {1}", srl, Text(dir)); }
    void CbaSyncScale(uint32_t srl, float scale) override { Add("CbaSyncScale {0} {1}", srl, scale); }
    void CbaDestroy(uint32_t srl) override { Add("CbaDestroy {0}", srl); }
    // The animation name is written without quotes, so a blank inside it would look like the start
    // of the next argument.
    void SpinePlayAnimation(uint32_t srl, const std::string& name, bool loop, int32_t track, float end) override {
        Add("SpinePlayAnimation {0} {1} {2} {3} {4}", srl, name, loop, track, end);
    }
    void SpineAddAnimation(uint32_t srl, const std::string& name, bool loop, int32_t track, float delay,
                           float end) override {
        Add("SpineAddAnimation {0} {1} {2} {3} {4} {5}", srl, name, loop, track, delay, end);
    }

private:
    // The format_string parameter lets the compiler check the placeholders against the argument
    // types. It does not object to an argument without a placeholder, so a new parameter needs its
    // own number in the text or it is silently left out.
    template <class... Args>
    void Add(fmt::format_string<Args...> format, Args&&... args) {
        lines.push_back(fmt::format(format, std::forward<Args>(args)...));
    }
};

class FakeBattleFieldRender final : public IBattleFieldRender {
public:
    // The co_return is what makes this body a coroutine and gives the caller a task; it awaits
    // nothing and ignores the cancellation token.
    tasks::Task<> Init(EBattleType, int32_t, int32_t, tasks::CancellationToken) override { co_return; }
    void Update(int32_t) override {}
    void DisposeBattle() override {}
    void SetBattleBarActive(bool) override {}
    // An empty optional says there is no map at all, which a number such as 0 could not express.
    std::optional<int32_t> SceneMapID() const override { return std::nullopt; }
    // The pointer goes straight to the base class; this class keeps no copy of its own and does
    // not delete the view.
    void SetCentre(IEntityCtrlCenter* centre) { SetEntityCtrlCenter(centre); }
};

}  // namespace game::testing
