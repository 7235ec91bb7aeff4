// The battle cards of one ship: turrets spawned from the fort list with their equipment's
// values and models, cards applied in order of sort value and card id, skill
// modifications on the addressed turrets' skills, and the AI started last.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/AirShipInfo.h"
#include "battle/core/CardModData.h"
#include "battle/core/CardSelectCtrl.h"
#include "battle/core/CoinCtrlData.h"
#include "battle/core/GenCodeFuncs.h"
#include "config/tables/CSVCardConfig_N.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVSkillModConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "tests/battle/cards/FakeCardShip.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

// The one serial that the lookup in InitCtrl resolves to the ship; any other gives null.
constexpr uint32_t kShipSrl = 1;
// Row 10 names no Mod, which Row turns into 0, so a turret with it needs its model from elsewhere.
// Row 11 has a Mod but three prior angles, and row 12 has one view angle where two are needed.
const char* const kEquipment =
    "{ [10] = Row{ ID = 10, ViewRange = 12.5, BarrelLength = 1.5, ViewAngle = {30, 40}, ViewanglePrior = {5, 6},"
    "              RotateSpeed = 90 },"
    "  [11] = Row{ ID = 11, Mod = 77, ViewAngle = {10, 20}, ViewanglePrior = {1, 2, 3}, RotateSpeed = 45 },"
    "  [12] = Row{ ID = 12, ViewAngle = {15} } }";

// Runs the real controller on a fake ship. The registered functions and the ship write into the
// same journal, so one list shows the order across both.
class CardSelectCtrlTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // The models 61 to 63 belong to turret rows, 77 to equipment and 55, 56 and 88 to skins,
        // so a model number alone tells a test where it came from.
        Load<CSV::CSVTurretConfig>(
            "{ [101] = Row{ Id = 101, ModelId = 61 }, [102] = Row{ Id = 102, ModelId = 62 },"
            "  [103] = Row{ Id = 103, ModelId = 63 } }");
        Load<CSV::CSVEquipConfigNew>(kEquipment);
        // Skin 5 is well formed. Skin 6 mixes a repeated turret, two unreadable entries and a good
        // one at the end, which shows that reading goes on past the bad ones.
        Load<CSV::CSVShipSkinConfig>(
            "{ [5] = Row{ Id = 5, TowerMod = {'101#55'} },"
            "  [6] = Row{ Id = 6, TowerMod = {'101#55', '101#56', 'bad', '103#x', '102#88'} } }");
        // Cards 2 and 3 share a sort value, so the card id has to break the tie. Card 7 points at
        // modification 903, which has no row below.
        Load<CSV::CSVCardConfig_N>(
            "{ [1] = Row{ ID = 1, Sort = 2 }, [2] = Row{ ID = 2, Sort = 1 }, [3] = Row{ ID = 3, Sort = 1 },"
            "  [4] = Row{ ID = 4, SkillChangeId = 900 }, [5] = Row{ ID = 5, SkillChangeId = 901 },"
            "  [6] = Row{ ID = 6, SkillChangeId = 902 }, [7] = Row{ ID = 7, SkillChangeId = 903 } }");
        // Row 901 differs from 900 in its parent parameter, and 902 names a skill type but no
        // skill ids.
        Load<CSV::CSVSkillModConfig>(
            "{ [900] = Row{ ID = 900, SkillParentParam = 1, SkillId = {3001, 3002} },"
            "  [901] = Row{ ID = 901, SkillParentParam = 2, SkillId = {3001} },"
            "  [902] = Row{ ID = 902, SkillParentParam = 1, SkillType = {1} } }");
        // Card 77 gets a function although it has no row. If its line is missing from the journal,
        // the missing row is the cause and not a missing function.
        for (int32_t cardId : {1, 2, 3, 4, 5, 6, 7, 77}) {
            GenCodeFuncs::CardModFuncDic().Register(cardId, [this, cardId](CardModData& card) {
                CannonData* data = card.GetCannonData();
                // The data is null when the card addresses a turret the ship lacks; the function
                // still runs and notes it.
                journal.push_back(
                    fmt::format("Card {0} on {1}", cardId, data != nullptr ? Fake(*data).name : "no turret"));
                lastCard = &card;
            });
        }
        // Each modification has a skill and a bullet function, so one skill that is reached gives
        // two lines.
        for (int32_t modId : {900, 901, 902, 903}) {
            GenCodeFuncs::ReviseSkillFuncDic().Register(modId, [this, modId](SkillAttrData& skill) {
                journal.push_back(fmt::format("Mod {0} {1}", modId, Fake(skill).name));
            });
            GenCodeFuncs::ReviseBulletFuncDic().Register(modId, [this, modId](BulletAttrData& bullet) {
                journal.push_back(fmt::format("Mod {0} {1}", modId, Fake(bullet).name));
            });
        }
        ship.turretSkills = {{101, {3001, 3002}}, {102, {3001}}};
        info.Srl = kShipSrl;
    }

    // The dictionaries are reached through static functions and outlive the fixture, while the
    // registered lambdas capture it. They must be emptied here, or a later call would use a
    // destroyed object.
    void TearDown() override {
        GenCodeFuncs::CardModFuncDic().Clear();
        GenCodeFuncs::ReviseSkillFuncDic().Clear();
        GenCodeFuncs::ReviseBulletFuncDic().Clear();
        BattleSceneTest::TearDown();
    }

    // The attack value is handed over beside the message and not inside it; it ends up as the
    // turret's AttackValue.
    void AddFort(int32_t turretId, int32_t equipId, int32_t attack = 0) {
        pb::ProtoFortInfo fort;
        fort.SetFortId(turretId);
        fort.MutableEquipInfo().SetEquipId(equipId);
        info.FortList.emplace_back(fort, attack);
    }
    void AddCard(int32_t turretId, int32_t cardId, int32_t useNum = 1) {
        info.CardList.emplace_back(turretId, cardId, useNum);
    }

    std::unique_ptr<CardSelectCtrl> InitCtrl() {
        auto ctrl = std::make_unique<CardSelectCtrl>(
            [this](uint32_t srl) -> ICannonCarrier* { return srl == kShipSrl ? &ship : nullptr; },
            reinterpret_cast<SPCtrlData*>(&spData), &coinData);
        ctrl->Init(info);
        return ctrl;
    }

    // Requires that the turret was spawned; the pointer is not checked.
    int32_t ModelOf(int32_t turretId) const { return ship.Cannon(turretId)->init.ModelID; }

    // Declared before the ship, which keeps a reference to it.
    Journal journal;
    FakeCardShip ship{journal};
    AirShipInfo info;
    FakeRecord spData{"skill points"};
    CoinCtrlData coinData;
    CardModData* lastCard = nullptr;
};

// The model is taken from the first source that names one. Turret 101 gets 55 from the skin
// although its equipment says 77, 103 is not in the skin and gets 77, and 102 has neither and
// falls back to 62 from its own row.
TEST_F(CardSelectCtrlTest, TurretsTakeTheirEquipmentsValuesAndTheFirstModelOfSkinEquipmentAndTurretRow) {
    ship.skinConfigId = 5;
    AddFort(101, 11);      // the skin's model, although the equipment names one
    AddFort(103, 11);      // the equipment's model
    AddFort(102, 10, 80);  // the turret row's model
    InitCtrl();
    EXPECT_EQ(ModelOf(101), 55);
    EXPECT_EQ(ModelOf(103), 77);
    EXPECT_EQ(ModelOf(102), 62);

    const CannonInitData& full = ship.Cannon(102)->init;
    EXPECT_EQ(full.TurrentID, 102);
    EXPECT_EQ(full.EquipID, 10);
    EXPECT_EQ(full.ViewRange, 12.5f);
    EXPECT_EQ(full.BarrelLength, 1.5f);
    EXPECT_EQ(full.LeftAngle, 30);
    EXPECT_EQ(full.RightAngle, 40);
    EXPECT_EQ(full.PriorLeftAngle, 5);
    EXPECT_EQ(full.PriorRightAngle, 6);
    EXPECT_EQ(full.RotateSpeed, 90);
    EXPECT_EQ(full.AttackValue, 80);

    // Prior angles count only as a pair: the three in row 11 leave both at 0, while the two view
    // angles of the same row are still used.
    const CannonInitData& threePriors = ship.Cannon(103)->init;
    EXPECT_EQ(threePriors.PriorLeftAngle, 0);
    EXPECT_EQ(threePriors.PriorRightAngle, 0);
    EXPECT_EQ(threePriors.LeftAngle, 10);
    EXPECT_EQ(threePriors.RightAngle, 20);
}

// By sort value and id the order is card 2, card 3, card 1, whatever the order of adding. Card 2
// runs three times on turret 101 and, with zero uses, not at all on 102.
TEST_F(CardSelectCtrlTest, CardsApplyBySortValueThenCardIdOncePerUseAndTheTurretsStartOnlyAfterwards) {
    AddFort(101, 10);
    AddFort(102, 10);
    AddCard(101, 1);     // sort 2
    AddCard(104, 3);     // sort 1, a turret the ship lacks
    AddCard(101, 2, 3);  // sort 1
    AddCard(102, 2, 0);
    auto ctrl = InitCtrl();
    EXPECT_EQ(ctrl->AirshipSrl(), kShipSrl);
    // Comparing the full journal also fixes the phases: all turrets are spawned before the first
    // card, and after the last card each turret finishes its skill set-up before its AI starts.
    EXPECT_EQ(journal, (Journal{"SpawnCannon 101 model 61", "SpawnCannon 102 model 62", "Card 2 on data 101",
                                "Card 2 on data 101", "Card 2 on data 101", "Card 3 on no turret", "Card 1 on data 101",
                                "InitAfterCardModify 101", "StartAI 101", "InitAfterCardModify 102", "StartAI 102"}));
    ASSERT_NE(lastCard, nullptr);
    EXPECT_EQ(&lastCard->AirShipLogic(), &ship);
    EXPECT_EQ(lastCard->SPCtrlData(), reinterpret_cast<SPCtrlData*>(&spData));
    EXPECT_EQ(lastCard->CoinCtrlData(), &coinData);
}

// The limit itself is allowed: 1000 passes without an error, while 1001 becomes 1000 and is
// logged.
TEST_F(CardSelectCtrlTest, UseCountsAboveTheCeilingAreClampedWithAnError) {
    const struct {
        int32_t given;
        int32_t used;
    } cases[] = {{0, 0}, {3, 3}, {1000, 1000}, {1001, 1000}, {20000000, 1000}, {2147483647, 1000}};
    for (const auto& c : cases) {
        log->Reset();
        EXPECT_EQ(CardInfo(101, 1, c.given).UseNum(), c.used) << c.given;
        // The error must appear exactly when the count was changed, so a needless message fails
        // too.
        EXPECT_EQ(AnyContains(log->Errors(), "card 1: " + std::to_string(c.given) + " uses are more than the 1000"),
                  c.given != c.used)
            << c.given;
    }
}

// Both uses of card 77 leave no journal line, and card 1 is still applied after it.
TEST_F(CardSelectCtrlTest, ACardWithoutItsRowIsLoggedAndChangesNothing) {
    AddFort(101, 10);
    AddCard(101, 77, 2);
    AddCard(101, 1);
    InitCtrl();
    EXPECT_EQ(journal,
              (Journal{"SpawnCannon 101 model 61", "Card 1 on data 101", "InitAfterCardModify 101", "StartAI 101"}));
    EXPECT_TRUE(AnyContains(log->Errors(), "CardConfig_N == null  77"));
}

// Turret 0 addresses every turret. The work goes turret by turret, then through the listed skill
// ids, with the skill before its bullet; turret 102 lacks skill 3002, so that id is passed over.
TEST_F(CardSelectCtrlTest, SkillModificationsReachTheListedSkillsOfTheAddressedTurrets) {
    struct Case {
        const char* name;
        int32_t turretId;
        int32_t cardId;
        Journal modifications;
    };
    const Case cases[] = {
        {"every turret",
         0,
         4,
         {"Mod 900 skill 101/3001", "Mod 900 bullet 101/3001", "Mod 900 skill 101/3002", "Mod 900 bullet 101/3002",
          "Mod 900 skill 102/3001", "Mod 900 bullet 102/3001"}},
        {"one turret", 102, 4, {"Mod 900 skill 102/3001", "Mod 900 bullet 102/3001"}},
        {"not the parent's skills", 0, 5, {}},
        {"skill types without skill ids", 0, 6, {}},
        {"no modification row", 0, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal cardJournal;
        // Each case gets a new ship, so turrets of earlier cases are not counted. Its spawn and AI
        // lines go into a journal of their own, while the registered functions keep writing into
        // the fixture's.
        FakeCardShip cardShip(cardJournal);
        cardShip.turretSkills = ship.turretSkills;
        CardSelectCtrl ctrl([&cardShip](uint32_t) { return &cardShip; }, nullptr, nullptr);
        info.FortList.clear();
        info.CardList.clear();
        AddFort(101, 10);
        AddFort(102, 10);
        AddCard(c.turretId, c.cardId);
        journal.clear();
        ctrl.Init(info);
        Journal modifications;
        // The card function writes a line of its own first, so only the modification lines are
        // kept for the comparison.
        for (const std::string& line : journal) {
            if (line.starts_with("Mod")) modifications.push_back(line);
        }
        EXPECT_EQ(modifications, c.modifications);
    }
}

// For the repeated turret the first entry wins, 55 and not 56. Turret 103 loses its unreadable
// entry and, as equipment 10 has no model, takes 63 from its row.
TEST_F(CardSelectCtrlTest, ABrokenSkinListKeepsWhatItCanAndTheShipIsStillSetUp) {
    ship.skinConfigId = 6;
    AddFort(101, 10);
    AddFort(102, 10);
    AddFort(103, 10);
    InitCtrl();
    EXPECT_EQ(ModelOf(101), 55);
    EXPECT_EQ(ModelOf(102), 88);
    EXPECT_EQ(ModelOf(103), 63);
    EXPECT_TRUE(AnyContains(journal, "StartAI 103"));
    const auto errors = log->Errors();
    EXPECT_TRUE(AnyContains(errors, "names turret 101 twice"));
    EXPECT_TRUE(AnyContains(errors, "\"bad\""));
    EXPECT_TRUE(AnyContains(errors, "\"103#x\""));
}

TEST_F(CardSelectCtrlTest, ASkinWithoutItsRowLeavesTheModelsToEquipmentAndTurret) {
    ship.skinConfigId = 99;
    AddFort(101, 11);
    AddFort(102, 10);
    InitCtrl();
    EXPECT_EQ(ModelOf(101), 77);
    EXPECT_EQ(ModelOf(102), 62);
    EXPECT_TRUE(AnyContains(log->Errors(), "skin 99 has no row"));
}

// A missing row and a short row are treated differently: turret 101 is not spawned at all, while
// 102 is spawned with both angles at 0.
TEST_F(CardSelectCtrlTest, BadEquipmentRowsAreLoggedAndTheOtherTurretsStillSpawn) {
    AddFort(101, 11);
    AddFort(102, 12);
    AddFort(103, 10);
    // Replaces the table from SetUp as a whole, which is how equipment 11 loses its row.
    Load<CSV::CSVEquipConfigNew>(
        "{ [10] = Row{ ID = 10, ViewAngle = {30, 40} }, [12] = Row{ ID = 12, ViewAngle = {15} } }");
    InitCtrl();
    EXPECT_EQ(ship.Cannon(101), nullptr);
    ASSERT_NE(ship.Cannon(102), nullptr);
    EXPECT_EQ(ship.Cannon(102)->init.LeftAngle, 0);
    EXPECT_EQ(ship.Cannon(102)->init.RightAngle, 0);
    EXPECT_TRUE(AnyContains(journal, "StartAI 103"));
    const auto errors = log->Errors();
    EXPECT_TRUE(AnyContains(errors, "equipment 11 of turret 101 has no row"));
    EXPECT_TRUE(AnyContains(errors, "equipment 12 has fewer than two view angles"));
}

TEST_F(CardSelectCtrlTest, AShipThatIsNotRegisteredGetsNeitherTurretsNorCards) {
    info.Srl = 42;
    AddFort(101, 10);
    AddCard(101, 1);
    auto ctrl = InitCtrl();
    // Applying the cards directly must also do nothing when Init found no ship.
    ctrl->InitCards(info.FortList, info.CardList);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(AnyContains(log->Errors(), "no ship 42"));
}

}  // namespace
}  // namespace game::testing
