#pragma once

// Battles with planes: carriers (mother ships whose rows name hangars) with planes of the
// mecha rows of PlaneRows.h, facing the kit's enemy ship 400 units ahead.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "battle/units/AirShipLogic.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneManager.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "protocol/messages/common.pb.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/units/PlaneRows.h"

namespace game::battletest {

// The plane rows on top of a battle fixture (the kit's, or one with rows of its own).
template <class Base>
class PlaneRowsTest : public Base {
protected:
    using Base::mgr;
    using Base::script;
    using Base::ShipOf;
    static constexpr int64_t OWN_PLAYER = BattleKitTest::OWN_PLAYER;
    static constexpr int64_t OTHER_PLAYER = BattleKitTest::OTHER_PLAYER;

    // The global parameters the plane rows' PVP factor is added to.
    virtual const char* BaseGlobalParams() const { return kGlobalParams; }

    void SetUp() override {
        Base::SetUp();
        const std::string globals = BaseGlobalParams();
        this->template Load<CSV::CSVGlobalParam>(globals.substr(0, globals.rfind('}')) +
                                                 ", Row{ ID = 5, Type = 1, Key = 'PvPHPParamMecha', Value = '2' } }");
        const std::string ships = kShipRows;
        this->template Load<CSV::CSVAirShipConfig>(ships.substr(0, ships.rfind('}')) + "," + kPlaneShipRows);
        this->template Load<CSV::CSVMechaConfig>(kMechaRows);
        this->template Load<CSV::CSVMechaLevelConfig>(kMechaLevelRows);
        this->template Load<CSV::CSVMechaEntryConfig>(kMechaEntryRows);
        this->template Load<CSV::CSVMechaBehaviorArgsConfig>(kMechaBehaviorRows);
        this->template Load<CSV::CSVHangarConfig>(kHangarRows);
        this->template Load<CSV::CSVBuffConfig_N>("{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 } }");
        script.AddPlayer(OWN_PLAYER, EFactionType::Defense);
    }

    // Skill 3001 (skill 1, "atk_" for 1500 ms) on air ships within 1000, its bullet row 50.
    void LoadSkill3001() {
        this->template Load<CSV::CSVSkillConfig_N>(
            "{ [3001] = Row{ SkillID = 3001, SkillType = 1, AnimName = 'atk_', AnimTime = 1500 } }");
        this->template Load<CSV::CSVSkillAttrConfig>(
            "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
            "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, LimitTime = 300,"
            "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
        this->template Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, Event = {}, Buff = {} } }");
    }

    static MechaInfo Mecha(int32_t mechaId, int32_t quality = 1, int64_t playerId = OWN_PLAYER) {
        pb::ProtoPlaneInfo info;
        info.SetPlaneId(mechaId);
        info.SetLevel(1);
        info.SetQuality(quality);
        info.SetPlaneSrl(9000 + mechaId);
        info.SetPosition(1);
        return MechaInfo(info, playerId);
    }

    // A mother ship of the side in the slot, carrying planes of the mecha rows.
    AirShipInfo& AddCarrier(EFactionType faction, int32_t slot, int32_t shipId, std::initializer_list<int32_t> mechas,
                            int64_t playerId = OWN_PLAYER) {
        AirShipInfo& info = script.AddShip(faction, slot, 1000, 0, playerId, shipId);
        for (int32_t mecha : mechas) info.MechaInfos.push_back(Mecha(mecha, 1, playerId));
        return info;
    }

    // Own carrier 0 (slot 1) with the planes against the kit's enemy ship straight ahead.
    AirShipLogic& StartWithCarrier(int32_t shipId, std::initializer_list<int32_t> mechas) {
        AddCarrier(EFactionType::Defense, 1, shipId, mechas);
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
        this->StartPvp();
        return Carrier(0);
    }

    AirShipLogic& Carrier(std::size_t record) const { return dynamic_cast<AirShipLogic&>(*ShipOf(record)); }
    static PlaneLogic& PlaneOf(const AirShipLogic& ship, std::size_t index = 0) {
        return *ship.PlaneMgr()->GetPlaneController()->PlaneList().at(index);
    }
    static HangarCdData& HangarOf(const AirShipLogic& ship, std::size_t index = 0) {
        return *ship.PlaneMgr()->GetHangarController()->List().at(index);
    }
    int32_t Now() const { return mgr->GetBattleDurTime(); }
};

using PlaneKitTest = PlaneRowsTest<BattleKitTest>;

}  // namespace game::battletest
