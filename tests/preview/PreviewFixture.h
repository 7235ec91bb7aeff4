#pragma once

// A fresh engine, pools and view templates for the skill preview, with the design rows of
// one main ship (turrets 2001, 2002; equipment 1 with skill 101) and one sub-ship design
// (turret 2011; equipment 2 with skill 102 whose bullets live 1000 ms). The preview
// description is written as a Lua table expression.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "battle/core/IFighter.h"
#include "preview/BattleManager.h"
#include "tests/battle/view/ViewFixture.h"

namespace game::testing {

class PreviewTest : public BattleViewTest {
protected:
    using Manager = NerroBattle::BattleManager;

    void SetUp() override;
    void TearDown() override;

    // Main ship 1001 with equipment 1 (srl 11) on turrets 2001 and 2002 in slot 1, and one
    // sub-ship 1002 at 4001 with equipment 2 (srl 12) on turret 2011.
    static std::string Description(const std::string& srl = "7", const std::string& mainTowers = DefaultMainTowers());
    static std::string DefaultMainTowers();

    lua::Table Table(const std::string& expression);

    Manager& Preview() { return Manager::Instance(); }
    NerroBattle::ShowSkillBattle& Battle() { return *Manager::Running(); }
    NerroBattle::XFighterLogicCenter& Fighters() { return *Manager::RunningLogicCenter(); }
    NerroBattle::XFighterEntityCenter& Views() { return *Manager::RunningEntityCenter(); }

    IFighter* Fighter(uint32_t srl);

    bool LoggedError(const std::string& part) const;

    // One engine frame of that many seconds.
    static void Frame(float seconds);
    // n logic steps of 120 ms.
    void Steps(int n);

private:
    // The battle speeds, the assets and the ship, sub-ship, turret and equipment rows.
    void LoadShipRows();
    // The skill, bullet, trajectory and hit-box rows.
    void LoadSkillRows();
};

}  // namespace game::testing
