#pragma once

// The right panel's tests: a PVP battle whose own ship carries weapons with skill 3002
// (three rounds, 4000 ms between shots), and the panel built from a template of its
// widgets. The set-up, tear-down and helpers are in RightPanelFixture.cpp, compiled once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIRightPanel.h"

namespace engine {
class Text;
}
namespace game {
class SuperWeaponInfo;
}

namespace uibattletest {

class RightPanelTest : public BattleScreenTest {
protected:
    RightPanelTest();
    ~RightPanelTest() override;
    void SetUp() override;
    void TearDown() override;

    // A PVP battle whose own ship carries `count` weapons with a skill of their own.
    void StartWithWeapons(int count);

    engine::Text* Label() const;
    engine::Transform* Cell(int32_t index) const;
    std::string CdText(int32_t index) const;

    std::vector<std::unique_ptr<game::SuperWeaponInfo>> infos;
    engine::Transform* node = nullptr;
    UI::UIRightPanel panel;
};

}  // namespace uibattletest
