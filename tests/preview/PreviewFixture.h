#pragma once

// A fresh engine, pools and view templates for the skill preview, with the design rows of
// one main ship (turrets 2001, 2002; equipment 1 with skill 101) and one sub-ship design
// (turret 2011; equipment 2 with skill 102 whose bullets live 1000 ms). The preview
// description is written as a Lua table expression.

#include <string>

#include <gtest/gtest.h>

#include "battle/core/IFighter.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVSubShipConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/Engine.h"
#include "preview/BattleManager.h"
#include "tests/battle/view/ViewFixture.h"

namespace game::testing {

class PreviewTest : public BattleViewTest {
protected:
    using Manager = NerroBattle::BattleManager;

    void SetUp() override {
        BattleViewTest::SetUp();
        Load<CSV::CSVGlobalParam>(
            "{ Row{ ID = 1, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
            "  Row{ ID = 2, Type = 1, Key = 'Disengage', Value = '5000' } }");
        Assets(
            "{ [51] = Row{ ConfigID = 51, ResourceType = 1, Path = 'Ship', Toward = 1 },"
            "  [53] = Row{ ConfigID = 53, ResourceType = 1, Path = 'Turret', Toward = 1 },"
            "  [60] = Row{ ConfigID = 60, ResourceType = 1, Path = 'Bullet', Toward = 1 } }");
        Load<CSV::CSVAirShipConfig>(
            "{ [1001] = Row{ Id = 1001, ShipMode = 51, TrialCameraSize = 30 },"
            "  [1002] = Row{ Id = 1002, ShipMode = 51, TunnelModelSize = 150 } }");
        Load<CSV::CSVSubShipConfig>("{ [4001] = Row{ Id = 4001, Pos = { 5, -3, 90 } } }");
        Load<CSV::CSVTurretConfig>(
            "{ [2001] = Row{ Id = 2001, ModelId = 53, Pos = { 2, 1 } },"
            "  [2002] = Row{ Id = 2002, ModelId = 53, Pos = { -2, 1 } },"
            "  [2011] = Row{ Id = 2011, ModelId = 53, Pos = { 0, 1 } } }");
        Load<CSV::CSVEquipConfigNew>(
            "{ [1] = Row{ ID = 1, Skill = 101, BarrelLength = 2, ViewAngle = { 1, 2 } },"
            "  [2] = Row{ ID = 2, Skill = 102, BarrelLength = 1, ViewAngle = { 1, 2 } } }");
        Load<CSV::CSVSkillConfig_N>("{ [101] = Row{ SkillID = 101 }, [102] = Row{ SkillID = 102 } }");
        Load<CSV::CSVSkillAttrConfig>(
            "{ [10100] = Row{ SkillAttrID = 10100, SkillId = 101, AmmoCount = 3, ReloadTime = 2000, AttackSpeed = 800,"
            "    LimitTime = 500, BulletNum = 1, BulletOffset = { '0#0' }, BulletAngle = { 0 }, BulletDelay = { 0 } },"
            "  [10200] = Row{ SkillAttrID = 10200, SkillId = 102, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 600,"
            "    BulletNum = 1, BulletOffset = { '0#0' }, BulletAngle = { 0 }, BulletDelay = { 0 } } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [10100] = Row{ Id = 10100, SkillId = 101, RouteId = 1, DamageCheckId = 1, BulletLife = 3000,"
            "    LifeType = 1, EffectId = 60, Event = {}, Buff = {} },"
            "  [10200] = Row{ Id = 10200, SkillId = 102, RouteId = 1, DamageCheckId = 1, BulletLife = 1000,"
            "    LifeType = 0, EffectId = 60, Event = {}, Buff = {} } }");
        Load<CSV::CSVBulletTrackConfig>("{ [1] = Row{ RouteId = 1, RouteType = 0, StartPos = 1, Dir = 1 } }");
        Load<CSV::CSVDamageCheckerConfig>(
            "{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = { 1 }, Color = {0,0,0,0} } }");
    }

    void TearDown() override {
        if (engine::GameObject* host = engine::GameObject::Find("BattleManager")) {
            engine::Object::DestroyImmediate(host);
        }
        BattleViewTest::TearDown();
    }

    // Main ship 1001 with equipment 1 (srl 11) on turrets 2001 and 2002 in slot 1, and one
    // sub-ship 1002 at 4001 with equipment 2 (srl 12) on turret 2011.
    static std::string Description(const std::string& srl = "7", const std::string& mainTowers = DefaultMainTowers()) {
        return "{ srl = " + srl + ", mainShip = { shipId = 1001, shipSkinId = 0, allTowers = " + mainTowers +
               " }, subShip = { { subShipMainId = 1002, subShipId = 4001, allTowers = {"
               " { shipId = 1002, equipId = 2, equipSrl = 12, solt = 1, towerIds = { 2011 } } } } } }";
    }
    static std::string DefaultMainTowers() {
        return "{ { shipId = 1001, equipId = 1, equipSrl = 11, solt = 1, towerIds = { 2001, 2002 } } }";
    }

    lua::Table Table(const std::string& expression) {
        const std::string code = "return " + expression;
        const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(code.data()), code.size()};
        return state.Load(bytes, "description").Call<lua::Table>();
    }

    Manager& Preview() { return Manager::Instance(); }
    NerroBattle::ShowSkillBattle& Battle() { return *Manager::Running(); }
    NerroBattle::XFighterLogicCenter& Fighters() { return *Manager::RunningLogicCenter(); }
    NerroBattle::XFighterEntityCenter& Views() { return *Manager::RunningEntityCenter(); }

    IFighter* Fighter(uint32_t srl) {
        IFighter* fighter = nullptr;
        return Fighters().TryGetFighter(srl, fighter) ? fighter : nullptr;
    }

    bool LoggedError(const std::string& part) const {
        for (const std::string& message : log->Errors()) {
            if (message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // One engine frame of that many seconds.
    static void Frame(float seconds) { engine::Engine::Frame(seconds); }
    // n logic steps of 120 ms.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Battle().UpdateBattleLogic(120);
    }
};

}  // namespace game::testing
