/*
 * Runs the managers of statics, nebulas, suns and sun monsters against small tables and records.
 * Init turns ids or records into objects and skips those that have no row or carry id 0. Suns and
 * monsters then compete for the one notice in the shared State, while monster change messages add,
 * move or remove single monsters. Each such change that takes effect sends an event, which the
 * fixture writes down as text so that order and number can be compared.
 */
#include <gtest/gtest.h>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyNebulaConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVQuiesceConfig.h"
#include "config/tables/CSVStellarMonsteConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxySceneryManagers.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/SunMonster.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

pb::ProtoBattleSunMonsterInfo Monster(std::int32_t monsterId, std::int64_t srlId, float x, float y) {
    pb::ProtoBattleSunMonsterInfo monster;
    monster.SetMonsterId(monsterId);
    monster.SetSrlId(srlId);
    monster.MutablePos().SetX(x);
    monster.MutablePos().SetY(y);
    return monster;
}

// The tests below show the codes: 0 moves a monster, 1 removes it and 2 adds it.
pb::S2CBattleSunMonsterChange Change(std::int32_t change, const pb::ProtoBattleSunMonsterInfo& info) {
    pb::S2CBattleSunMonsterChange message;
    message.SetChange(change);
    message.SetMonsterInfo(info);
    return message;
}

// The four managers share one room, and so one State with one trigger. The tables are loaded
// before a test calls Init, because the objects take their rows from there.
class ScenerySunTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        Load<CSV::CSVAssetConfig>(
            "{ [90] = Row{ ConfigID = 90, ResourceType = 1, Path = 'scenery.prefab' },"
            "  [91] = Row{ ConfigID = 91, ResourceType = 1, Path = 'sun.prefab' } }");
        // Rows 5 and 7 exist and 6 does not, which is the gap the statics test asks for.
        Load<CSV::CSVQuiesceConfig>(
            "{ [5] = Row{ ID = 5, ResourceID = 90, ResourceSize = 3, Coordinate = {1.5, 2} },"
            "  [7] = Row{ ID = 7, ResourceID = 90, ResourceSize = 1, Coordinate = {4, 4} } }");
        Load<CSV::CSVGalaxyNebulaConfig>("{ [3] = Row{ ID = 3, Modle = 90 } }");
        Load<CSV::CSVGalaxySunConfig>("{ [1] = Row{ StarID = 1, ResourceID = 91, ResourceSize = 2, Radius = 40 } }");
        // Type 1 is a boss and type 2 a minion; only the first belongs in bossMonsters.
        Load<CSV::CSVStellarMonsteConfig>(
            "{ [11] = Row{ Id = 11, Type = 1, ResourcesID = 90, Size = 1, Radius = 5 },"
            "  [12] = Row{ Id = 12, Type = 2, ResourcesID = 90, Size = 1, Radius = 5 } }");
        for (GameEventID id :
             {GameEventID::SunMonsterAdd, GameEventID::SunMonsterRemove, GameEventID::SunMonsterSync}) {
            GameEventCenter::Instance().RegisterEvent(
                id, engine::Delegate<void(SunMonster*)>([this, id](SunMonster* monster) {
                    // The serial is read while the event runs, so a removal has to be announced
                    // while the monster still has its Data.
                    events.push_back(fmt::format("{0} {1}", static_cast<std::int32_t>(id), monster->Data->srlId()));
                }));
        }
    }
    void TearDown() override {
        statics.Clear();
        nebulas.Clear();
        suns.Clear();
        monsters.Clear();
        // A test may end with a sun or monster holding the notice, so the trigger is emptied
        // before the base tears down.
        State().SetTrigger(nullptr);
        GalaxyObjectsTest::TearDown();
    }

    GalaxyStaticManager statics{&room};
    GalaxyNebulaManager nebulas{&room};
    GalaxySunManager suns{&room};
    SunMonsterManager monsters{&room};
    std::vector<std::string> events;
};

TEST_F(ScenerySunTest, StaticsWithoutARowAreSkipped) {
    statics.Init({5, 6, 7});
    ASSERT_EQ(statics.GetAll().Count(), 2);
    EXPECT_NE(statics.Get(5), nullptr);
    EXPECT_NE(statics.Get(7), nullptr);
    GalaxyStatic* five = statics.Get(5);
    EXPECT_EQ(five->gameObject()->name(), "static_5");
    EXPECT_EQ(five->Coord(), Vector2(1.5f, 2.0f));
    EXPECT_EQ(five->gameObject()->transform()->localScale(), Vector3(3, 3, 3));
}

TEST_F(ScenerySunTest, NebulaTakesItsRecordScaleOnceLoaded) {
    // A held path keeps its load pending until Complete, which makes the state before the model
    // arrives visible. The nebula stays at scale 1 until then.
    assets->held.insert("scenery.prefab");
    pb::ProtoNebulaInfo nebula;
    nebula.SetNebulaId(3);
    nebula.SetScale(2.5f);
    nebulas.Init({nebula});
    GalaxyNebula* shown = nebulas.Get(3);
    EXPECT_EQ(shown->model(), nullptr);
    EXPECT_EQ(shown->gameObject()->transform()->localScale(), Vector3(1, 1, 1));
    assets->Complete("scenery.prefab");
    // The 2.5 comes from the record, since the table row names only the model.
    EXPECT_EQ(shown->gameObject()->transform()->localScale(), Vector3(2.5f, 2.5f, 2.5f));
}

TEST_F(ScenerySunTest, SunHoldsTheNoticeOnItsRimAndYieldsToAMonster) {
    pb::ProtoSunInfo sun;
    sun.SetSunId(1);
    pb::ProtoSunInfo none;
    none.SetSunId(0);
    suns.Init({none, sun});
    ASSERT_EQ(suns.GetAll().Count(), 1);
    // The sun's radius is 40 and the ship is exactly 40 from the origin, so it stands on the rim.
    room.ship.pos = Vector2(0.0f, 40.0f);
    Seconds(0.5f);
    suns.Update();
    EXPECT_EQ(State().trigger(), suns.Get(1));
    EXPECT_EQ(State().galaxySunInfo, suns.Get(1)->Data);

    // The monster at (0, 38) with radius 5 is 2 away from the ship, so sun and monster both hold
    // it.
    monsters.Init({Monster(12, 200, 0, 38)});
    Seconds(0.5f);
    monsters.Update();
    EXPECT_EQ(State().trigger(), monsters.Get(200)) << "priority 1 over the sun's 0";
    // The notice is handed back to the sun by hand, since its manager is the one to release it.
    // Only suns.Update runs afterwards, so the monster, still within 2.1 of the ship, cannot take
    // it again.
    State().SetTrigger(suns.Get(1));

    room.ship.pos = Vector2(0.0f, 40.1f);
    Seconds(0.5f);
    suns.Update();
    EXPECT_EQ(State().trigger(), nullptr);
}

TEST_F(ScenerySunTest, MonsterChangesKeepTheBossIndex) {
    // Monster 999 carries id 0 and is dropped; monster 100 is of type 1 and enters both the list
    // and the boss index.
    monsters.Init({Monster(11, 100, 0, 0), Monster(0, 999, 0, 0)});
    EXPECT_EQ(monsters.GetAll().Count(), 1);
    ASSERT_EQ(monsters.bossMonsters.Count(), 1);

    monsters.OnMonsterChange(Change(2, Monster(12, 200, 5, 5)));
    EXPECT_EQ(monsters.bossMonsters.Count(), 1) << "a minion is no boss";
    // The move shows at once in both the view's position and Coord, with no frame in between.
    monsters.OnMonsterChange(Change(0, Monster(12, 200, 9, -3)));
    EXPECT_EQ(monsters.Get(200)->gameObject()->transform()->position(), Vector3(9, -3, 0));
    EXPECT_EQ(monsters.Get(200)->Coord(), Vector2(9, -3));
    // Removing the minion must leave the boss entry alone; removing the boss next empties both
    // containers.
    monsters.OnMonsterChange(Change(1, Monster(12, 200, 0, 0)));
    EXPECT_EQ(monsters.bossMonsters.Count(), 1);
    monsters.OnMonsterChange(Change(1, Monster(11, 100, 0, 0)));
    EXPECT_EQ(monsters.bossMonsters.Count(), 0);
    EXPECT_EQ(monsters.GetAll().Count(), 0);

    // Serial 100 is gone by now, so a move and a second removal find nothing, and code 5 is
    // unknown. None of them may send an event.
    monsters.OnMonsterChange(Change(0, Monster(11, 100, 0, 0)));
    monsters.OnMonsterChange(Change(1, Monster(11, 100, 0, 0)));
    monsters.OnMonsterChange(Change(5, Monster(11, 100, 0, 0)));
    // 86 is the add, 88 the move and 87 the removal. Monster 100 has no 86 line because Init
    // announces nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"86 200", "88 200", "87 200", "87 100"}));
}

}  // namespace
}  // namespace game::testing
