#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IGuideMecha.h"
#include "battle/units/PlaneLogic.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/common.pb.h"
#include "tests/battle/units/PlaneRows.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/BattleGuidePanel.h"

namespace uibattletest {
namespace {

TEST(MechaCountdownTest, TheFirstCountIsAlignedToWholeSecondsAndARestartCountsFromItsStart) {
    // start time, isInit, then (battle time, count shown after it) pairs.
    struct Case {
        int32_t start;
        bool isInit;
        int32_t startCount;
        std::vector<std::pair<int32_t, int32_t>> ticks;
    };
    const std::vector<Case> cases = {
        {2500,
         true,
         8,
         {{2880, 8},
          {3000, 7},
          {3999, 7},
          {4000, 6},
          {5000, 5},
          {6000, 4},
          {7000, 3},
          {8000, 2},
          {9000, 1},
          {10000, 0},
          {20000, 0}}},
        {2500, false, 10, {{3000, 10}, {3499, 10}, {3500, 9}, {4500, 8}}},
        {0, true, 10, {{999, 10}, {1000, 9}}},
    };
    for (const Case& c : cases) {
        UI::MechaCountdown countdown;
        countdown.Start(10, c.isInit, c.start);
        EXPECT_EQ(countdown.Count(), c.startCount) << c.start << " " << c.isInit;
        for (const auto& [time, count] : c.ticks) {
            countdown.Tick(time);
            EXPECT_EQ(countdown.Count(), count) << "at " << time << " started " << c.start << " " << c.isInit;
        }
    }
}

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
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'TutorialMechaCD', '10', 1}, {'BattleSpeedScale', '0;1;2', 3} }");
        Load<game::CSV::CSVMechaConfig>(
            "{ [11] = Row{ ID = 11, FillingTime = 4000 }, [12] = Row{ ID = 12, FillingTime = 5000 } }");
        engine::Transform* root = BuildPartTree(
            "panel", {"buttons", "!item:GuideSubShipItem", "item/go_mask", "item/text_TimeDown:Text",
                      "item/ps_CanEnable:ParticleSystem", "item/btn_ItemBtn:Button,Image", "skip:Button,Image",
                      "select:ParticleSystem",
                      ":BattleGuidePanel={\"trans_SubShipParent\": {\"object\": \"buttons\"}, "
                      "\"com_GuideSubShipItem\": {\"object\": \"item\"}, \"btn_SkipBtn\": {\"object\": \"skip\"}, "
                      "\"ps_MechaSelectPS\": {\"object\": \"select\"}}"});
        panel = root->GetComponent<UI::BattleGuidePanel>();
    }
    void TearDown() override {
        panel->Close();
        BattleScreenTest::TearDown();
    }

    UI::GuideSubShipItem* Item(int32_t mechaId) const { return panel->Items().Find(mechaId)->get(); }
    static std::string Count(UI::GuideSubShipItem* item) {
        return item->transform()->Find("text_TimeDown")->GetComponent<engine::Text>()->text();
    }

    UI::BattleGuidePanel* panel = nullptr;
    FakeMecha first{11};
    FakeMecha second{12};
};

TEST_F(BattleGuidePanelTest, APickUnlocksThatMechaAndRestartsTheOthersFromTheFullCountdown) {
    panel->MakeMechaItem(&first);
    panel->MakeMechaItem(&second);
    panel->MakeMechaItem(&first);
    ASSERT_EQ(panel->Items().Count(), 2);
    panel->Show();
    Frames(2);
    EXPECT_EQ(Count(Item(11)), "10");
    EXPECT_EQ(first.fillingTimes, (std::vector<int32_t>{-1}));
    PostBattleTime(1000);
    EXPECT_EQ(Count(Item(12)), "9");

    game::GameEventCenter::Instance().Post(game::GameEventID::BattleGuideEnableMecha, 11);
    EXPECT_TRUE(Item(11)->IsPlaneEnable());
    EXPECT_EQ(first.fillingTimes, (std::vector<int32_t>{-1, 4000}));
    EXPECT_EQ(second.fillingTimes, (std::vector<int32_t>{-1}));
    EXPECT_EQ(Count(Item(12)), "10");
    EXPECT_EQ(Count(Item(11)), "9") << "the picked mecha's countdown is not restarted";
}

TEST_F(BattleGuidePanelTest, ClicksNeedTheGuidesLeaveAndTheSkipEndsTheBattleAsAWin) {
    panel->MakeMechaItem(&first);
    panel->Show();
    Frames(2);
    std::vector<int32_t> picks;
    auto onPick = engine::Delegate<void(int32_t)>([&](int32_t id) { picks.push_back(id); });
    std::vector<std::pair<bool, bool>> ends;
    auto onEnd = engine::Delegate<void(bool, bool)>([&](bool win, bool back) { ends.push_back({win, back}); });
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.RegisterEvent(game::GameEventID::BattleGuideEnableMecha, onPick);
    events.RegisterEvent(game::GameEventID::AirShipPVEBattleEnd, onEnd);
    Item(11)->transform()->Find("btn_ItemBtn")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(picks.empty());
    panel->transform()->Find("skip")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(ends, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsFirstBattleGuide_7", 0), 1);
    events.UnRegisterEvent(game::GameEventID::BattleGuideEnableMecha, onPick);
    events.UnRegisterEvent(game::GameEventID::AirShipPVEBattleEnd, onEnd);
}

// The panel over a battle whose own carrier holds the planes 301 (filling 20000) and 302
// (filling 1000): the buttons lock and release the real planes' hangar timing.
class BattleGuidePanelPlanesTest : public BattleGuidePanelTest {
protected:
    void SetUp() override {
        BattleGuidePanelTest::SetUp();
        namespace rows = game::battletest;
        const std::string ships = rows::kShipRows;
        shipRows = ships.substr(0, ships.rfind('}')) + "," + rows::kPlaneShipRows;
        Load<game::CSV::CSVMechaConfig>(rows::kMechaRows);
        Load<game::CSV::CSVMechaLevelConfig>(rows::kMechaLevelRows);
        Load<game::CSV::CSVMechaBehaviorArgsConfig>(rows::kMechaBehaviorRows);
        Load<game::CSV::CSVHangarConfig>(rows::kHangarRows);
        script.AddPlayer(kOwnPlayer, game::EFactionType::Defense);
        game::AirShipInfo& carrier = script.AddShip(game::EFactionType::Defense, 1, 1000, 0, kOwnPlayer, 120);
        for (int32_t mecha : {301, 302}) {
            game::pb::ProtoPlaneInfo plane;
            plane.SetPlaneId(mecha);
            plane.SetLevel(1);
            plane.SetQuality(1);
            plane.SetPlaneSrl(9000 + mecha);
            plane.SetPosition(1);
            carrier.MechaInfos.push_back(game::MechaInfo(plane, kOwnPlayer));
        }
        script.AddShip(game::EFactionType::Attacker, 1, 1000, 0, 9);
        StartPvp(game::EPVPBattleType::PVP);
    }

    // The hangar timing of the own plane of the mecha row.
    game::PlaneTimeData& TimingOf(int32_t mechaId) {
        game::ListRecycle<game::IFighter*> planes;
        Mgr().GetFighterLogicCollection()->GetFightersByTypes(game::EFactionType::Defense, game::EFighterType::Mecha,
                                                              planes);
        for (game::IFighter* fighter : planes.List()) {
            auto* plane = dynamic_cast<game::PlaneLogic*>(fighter);
            if (plane != nullptr && plane->MechaId() == mechaId) return *plane->PlaneData()->PlaneTimeData();
        }
        throw std::logic_error("no own plane of mecha " + std::to_string(mechaId));
    }
};

TEST_F(BattleGuidePanelPlanesTest, ThePanelLocksEveryOwnPlaneAndAPickReleasesOnlyThatOneWithItsRowsFillingTime) {
    panel->Show();
    Frames(2);
    ASSERT_EQ(panel->Items().Count(), 2);
    for (int32_t mecha : {301, 302}) {
        EXPECT_TRUE(TimingOf(mecha).InCd()) << mecha;
        EXPECT_EQ(TimingOf(mecha).GetRemainFillingTime(), std::numeric_limits<int32_t>::max()) << mecha;
    }

    game::GameEventCenter::Instance().Post(game::GameEventID::BattleGuideEnableMecha, 302);
    EXPECT_NE(TimingOf(302).GetRemainFillingTime(), std::numeric_limits<int32_t>::max());
    TimingOf(302).Use();
    EXPECT_EQ(TimingOf(302).GetFillingTime(), 1000) << "the row's filling time after the first sortie";
    EXPECT_TRUE(TimingOf(301).InCd());
    EXPECT_EQ(TimingOf(301).GetRemainFillingTime(), std::numeric_limits<int32_t>::max());
}

}  // namespace
}  // namespace uibattletest
