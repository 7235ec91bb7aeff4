/*
 * Follows one ship's hp and shield display through the events that change it. The item is
 * initialised once after the battle starts, then pointed at a ship by Srl and type, and from there
 * it reacts only to events that carry that Srl. Events are posted by hand, so the display can be
 * taken through states the battle itself never reaches in the test.
 */
#include "core/events/GameEventCenter.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIRootProgressItem.h"

namespace uibattletest {
namespace {

using game::EEntityType;
using game::EFactionType;
using game::GameEventID;

class RootProgressItemTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
        node = BuildPartTree("root", {"hpInfo/hpNum:Text", "hpInfo/hpSlider:Slider", "!hpInfo/shipDamagedTex",
                                      "shieldInfo/hpNum:Text", "shieldInfo/hpSlider:Slider"});
        // The 300 shield makes the item start on its shield part. The ship info is kept because
        // the tests need its Srl.
        own = &script.AddShip(EFactionType::Defense, 1, 1000, 300, kOwnPlayer);
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, 8);
        StartPvp(game::EPVPBattleType::PVP);
        item.Init(node);
    }
    void TearDown() override {
        // The item's handlers are removed before the battle and the fixture go. One test has
        // already called Clear by then, so a second call must do no harm.
        item.Clear();
        BattleScreenTest::TearDown();
    }

    bool Shown(const char* path) const { return node->Find(path)->gameObject()->activeSelf(); }
    std::string Number(const char* widget) const {
        return node->Find(std::string(widget) + "/hpNum")->GetComponent<engine::Text>()->text();
    }
    static void Post(GameEventID id, uint32_t srl, int32_t value) {
        game::GameEventCenter::Instance().Post(id, srl, value);
    }

    engine::Transform* node = nullptr;
    game::AirShipInfo* own = nullptr;
    UI::UIRootProgressItem item;
};

TEST_F(RootProgressItemTest, AShipShowsItsShieldWhileItHasOneThenItsHpAndOnceDestroyedTheMark) {
    item.SetSrlAndType(own->Srl, EEntityType::AirShip);
    EXPECT_TRUE(Shown("shieldInfo"));
    EXPECT_FALSE(Shown("hpInfo"));
    EXPECT_EQ(Number("shieldInfo"), "300");
    // An event with another Srl must leave the display alone, even though a shield of 0 would
    // switch it to hp.
    Post(GameEventID::AirShipShieldChanged, own->Srl + 1, 0);
    EXPECT_TRUE(Shown("shieldInfo"));
    Post(GameEventID::AirShipShieldChanged, own->Srl, 0);
    EXPECT_TRUE(Shown("hpInfo"));
    EXPECT_FALSE(Shown("shieldInfo"));
    // From 10000 up the number is shortened to units of 万: 123456 is 12.3456 of them and is shown
    // as 12.
    Post(GameEventID::AirShipHpChanged, own->Srl, 123456);
    EXPECT_EQ(Number("hpInfo"), "12万");
    // Negative hp sets the slider to 0, and the mark takes the place of the number.
    Post(GameEventID::AirShipHpChanged, own->Srl, -5);
    EXPECT_FLOAT_EQ(node->Find("hpInfo/hpSlider")->GetComponent<engine::Slider>()->value(), 0.0f);
    EXPECT_FALSE(Shown("hpInfo/hpNum"));
    EXPECT_TRUE(Shown("hpInfo/shipDamagedTex"));
}

TEST_F(RootProgressItemTest, AShipNoLongerInTheBattleShowsTheMarkAndAHiddenItemFollowsNothing) {
    // No ship has this Srl, so the item cannot read any values and shows the same mark as for a
    // destroyed ship.
    item.SetSrlAndType(own->Srl + 1000, EEntityType::AirShip);
    EXPECT_TRUE(Shown("hpInfo/shipDamagedTex"));
    EXPECT_FALSE(Shown("hpInfo/hpNum"));
    item.SetSrlAndType(own->Srl, EEntityType::AirShip);
    item.SetActive(false);
    // A listening item would switch to hp here. The hidden one ignores the event and keeps the
    // 300.
    Post(GameEventID::AirShipShieldChanged, own->Srl, 0);
    EXPECT_EQ(Number("shieldInfo"), "300");
    // The post above told only listeners about a shield of 0, so the item shown again is still on
    // its shield part.
    item.SetActive(true);
    EXPECT_TRUE(Shown("shieldInfo"));
}

TEST_F(RootProgressItemTest, ClearLeavesEveryEvent) {
    const GameEventID events[] = {GameEventID::AirShipHpChanged, GameEventID::AirShipShieldChanged,
                                  GameEventID::AirShipMaxHpChanged, GameEventID::AirShipMaxShieldChanged,
                                  GameEventID::MechaHpChanged};
    std::vector<int> bound;
    // Init in SetUp has already registered the item, before any ship was set, so these counts
    // include its handlers.
    for (GameEventID id : events) bound.push_back(game::GameEventCenter::Instance().HandlerCount(id));
    item.Clear();
    for (std::size_t i = 0; i < std::size(events); ++i) {
        // Exactly one fewer for each event: the item held one handler on each, the mecha event
        // included, and others' handlers remain.
        EXPECT_EQ(game::GameEventCenter::Instance().HandlerCount(events[i]), bound[i] - 1) << game::ToText(events[i]);
    }
    EXPECT_EQ(item.RootSrl(), 0u);
}

}  // namespace
}  // namespace uibattletest
