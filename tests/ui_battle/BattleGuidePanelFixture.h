#pragma once

// The tutorial battle panel's tests: the panel built from a template of its widgets over
// two fake mechas (11 filling 4000, 12 filling 5000), and over a battle whose own carrier
// holds the planes 301 and 302. The set-ups and helpers are compiled once, in
// BattleGuidePanelFixture.cpp and (the planes' battle) BattleGuidePlanesFixture.cpp.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/IGuideMecha.h"
#include "tests/ui_battle/BattleScreenFixture.h"

namespace game {
class PlaneTimeData;
}
namespace UI {
class BattleGuidePanel;
class GuideSubShipItem;
}  // namespace UI

namespace uibattletest {

class FakeMecha final : public game::IGuideMecha {
public:
    explicit FakeMecha(int32_t id) : id(id) {}
    int32_t MechaId() const override { return id; }
    void SetFillingTime(int32_t value) override { fillingTimes.push_back(value); }
    int32_t id;
    std::vector<int32_t> fillingTimes;
};

class BattleGuidePanelTest : public BattleScreenTest {
protected:
    BattleGuidePanelTest();
    ~BattleGuidePanelTest() override;
    void SetUp() override;
    void TearDown() override;

    UI::GuideSubShipItem* Item(int32_t mechaId) const;
    static std::string Count(UI::GuideSubShipItem* item);

    UI::BattleGuidePanel* panel = nullptr;
    FakeMecha first{11};
    FakeMecha second{12};
};

// The panel over a battle whose own carrier holds the planes 301 (filling 20000) and 302
// (filling 1000): the buttons lock and release the real planes' hangar timing.
class BattleGuidePanelPlanesTest : public BattleGuidePanelTest {
protected:
    BattleGuidePanelPlanesTest();
    ~BattleGuidePanelPlanesTest() override;
    void SetUp() override;

    // The hangar timing of the own plane of the mecha row.
    game::PlaneTimeData& TimingOf(int32_t mechaId);
};

}  // namespace uibattletest
