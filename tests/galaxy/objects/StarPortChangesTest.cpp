// Player star ports changing one by one, their index and titles; union ports' titles,
// flags, model changes and removals.
#include <gtest/gtest.h>

#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/ui/Text.h"
#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Two managers, for player ports and union ports, work on one room. The player title's template
// has a single Text child, enough for the owner's name to be read back.
class StarPortChangesTest : public GalaxyObjectsTest {
protected:
    void SetUp() override {
        GalaxyObjectsTest::SetUp();
        assets->templates[PlayerStarPort::kTitlePath] =
            R"({"name": "title", "children": [{"name": "Text", "components": [{"type": "Text"}]}]})";
        for (GameEventID id :
             {GameEventID::PlayerStarPortAdd, GameEventID::PlayerStarPortRemove, GameEventID::PlayerStarPortSync}) {
            GameEventCenter::Instance().RegisterEvent(
                id, engine::Delegate<void(PlayerStarPort*)>([this, id](PlayerStarPort* port) {
                    // The port is kept as a plain pointer. After a removal it may only be
                    // compared, not followed.
                    events.push_back({static_cast<std::int32_t>(id), port});
                }));
        }
    }
    // Both managers drop their ports before the base takes down the room and the assets they were
    // built from.
    void TearDown() override {
        players.Clear();
        unions.Clear();
        GalaxyObjectsTest::TearDown();
    }
    // The codes used below are 0 for a move, 1 for a removal and 2 for an arrival.
    static pb::S2CGalaxyPlayerStarPortChange Change(std::int32_t change, const pb::ProtoPlayerStarPortInfo& info) {
        pb::S2CGalaxyPlayerStarPortChange message;
        message.SetChange(change);
        message.SetPortInfo(info);
        return message;
    }
    // Reads the manager's own index, which is kept beside the general list, so a test can see the
    // two drift apart.
    std::vector<std::int64_t> Indexed() const {
        std::vector<std::int64_t> keys;
        for (const auto& [key, port] : players.playerStarPorts) keys.push_back(key);
        return keys;
    }

    PlayerStarPortManager players{&room};
    GensGalaxyPortManager unions{&room};
    std::vector<std::pair<std::int32_t, PlayerStarPort*>> events;
};

TEST_F(StarPortChangesTest, RecordsWithoutAKindOrWithAnUnknownOneAreSkippedAndTheRestIndexed) {
    // The second argument is the kind. 0 means none and is skipped silently, 77 has no row and is
    // skipped with an error, so four records give two ports and one log line.
    players.Init({PlayerPort(1, 11, 0, 0), PlayerPort(2, 0, 0, 0), PlayerPort(3, 77, 0, 0), PlayerPort(4, 12, 9, 9)});
    EXPECT_EQ(Indexed(), (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(players.GetAll().Count(), 2);
    EXPECT_EQ(log->Errors().size(), 1u) << "the unknown kind is logged";

    // Refresh replaces the whole set: ports 1 and 4 are not in the new list and have to leave the
    // index as well.
    players.Refresh({PlayerPort(5, 12, 0, 0)});
    EXPECT_EQ(Indexed(), std::vector<std::int64_t>{5});
    EXPECT_EQ(players.Get(1), nullptr);
    players.Clear();
    EXPECT_TRUE(Indexed().empty()) << "the index never keeps a port that left the map";
}

TEST_F(StarPortChangesTest, APortArrivesOnceMovesAtOnceAndLeavesBothIndices) {
    players.Init({});
    const pb::ProtoPlayerStarPortInfo seven = PlayerPort(7, 11, 1, 2);
    // Serial 7 arrives three times, once directly and twice by message, and must give one port and
    // one event.
    players.CreatePort(seven);
    players.OnPlayerStarPortChange(Change(2, seven));
    players.OnPlayerStarPortChange(Change(2, seven));
    ASSERT_EQ(events.size(), 1u);
    PlayerStarPort* port = players.Get(7);
    EXPECT_EQ(events[0], std::make_pair(117, port));
    EXPECT_EQ(players.GetAll().Count(), 1);
    EXPECT_EQ(port->gameObject()->name(), "playerStarPort_11");
    // The title is not expected at once; one frame passes before it is looked for.
    Frames(1, 0.02f);
    ASSERT_NE(port->TitleObj(), nullptr);

    // The same port object is moved, so its title has to survive, and the view and GetPortPos must
    // agree on the new place.
    players.OnPlayerStarPortChange(Change(0, PlayerPort(7, 11, 30, 40)));
    EXPECT_EQ(port->gameObject()->transform()->position(), Vector3(30, 40, 0));
    EXPECT_EQ(port->GetPortPos(), engine::Vector2(30, 40));
    EXPECT_NE(port->TitleObj(), nullptr) << "the title stays";
    EXPECT_EQ(events.back(), std::make_pair(119, port));

    // Codes 3 and -1 are unknown, and serial 8 was never added, so neither its move nor its
    // removal finds a port. The event count stays at 2, the arrival and the move.
    for (std::int32_t code : {3, -1}) players.OnPlayerStarPortChange(Change(code, seven));
    players.OnPlayerStarPortChange(Change(0, PlayerPort(8, 11, 0, 0)));
    players.OnPlayerStarPortChange(Change(1, PlayerPort(8, 11, 0, 0)));
    EXPECT_EQ(events.size(), 2u) << "other codes and absent serials do nothing";

    players.OnPlayerStarPortChange(Change(1, seven));
    EXPECT_EQ(players.Get(7), nullptr);
    EXPECT_TRUE(Indexed().empty());
    EXPECT_EQ(events.back(), std::make_pair(118, port)) << "the removal carries the port";
}

TEST_F(StarPortChangesTest, ThePlayerTitleShowsTheOwnerWhenANameIsGivenAndNeverLandsOnALostPort) {
    // The three records cover both names set, an owner without a port name, and neither. The
    // port's name decides whether the title is filled, but the text shown is the owner's.
    pb::ProtoPlayerStarPortInfo named = PlayerPort(1, 11, 0, 0);
    named.SetName("port");
    named.SetPlayerName("船长");
    pb::ProtoPlayerStarPortInfo unnamed = PlayerPort(2, 11, 0, 0);
    unnamed.SetPlayerName("nobody");
    players.Init({named, unnamed, PlayerPort(3, 11, 0, 0)});
    // The view goes away before the frame that brings the titles, so the late title must notice
    // the loss instead of attaching to a destroyed object.
    engine::Object::DestroyImmediate(players.Get(3)->gameObject());
    Frames(1, 0.02f);

    engine::GameObject* title = players.Get(1)->TitleObj();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->transform()->parent(), players.Get(1)->gameObject()->transform());
    EXPECT_EQ(title->transform()->localPosition(), Vector3(0, 16, 0));
    EXPECT_EQ(title->transform()->localScale(), Vector3(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(title->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(), "船长");
    EXPECT_EQ(players.Get(2)->TitleObj()->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(),
              "");
    EXPECT_EQ(players.Get(3)->TitleObj(), nullptr);
}

TEST_F(StarPortChangesTest, TheUnionFlagSitsBesideTheNameByItsPreferredWidth) {
    // The first template has a Text component whose measured width pushes the flag out to x = 23.
    // The second has only an empty object named Text, so there is nothing to measure and the flag
    // sits at 4.5. The height is 7.3 in both.
    const struct {
        const char* title;
        float x;
    } cases[] = {
        {R"({"name": "t", "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"fontSize": 10}}]},
            {"name": "Image", "components": [{"type": "SpriteRenderer"}]}]})",
         23.0f},
        {R"({"name": "t", "children": [{"name": "Text"}, {"name": "Image", "components": [{"type": "SpriteRenderer"}]}]})",
         4.5f},
    };
    std::int64_t serial = 100;
    for (const auto& c : cases) {
        // The template must be in place before Init, which starts the loading. Each round uses a
        // new serial and ends with Clear, so no port carries the earlier title into the next case.
        assets->templates[GensGalaxyPort::kTitlePath] = c.title;
        pb::ProtoStarPortGensInfo record = UnionPort(++serial, 21, 4, 5);
        record.MutableUnionInfo().SetUnionName(std::string("Alliance"));  // 8 narrow characters
        record.MutableUnionInfo().SetIconId(5);
        unions.Init({record});
        Frames(1, 0.02f);
        GensGalaxyPort* port = unions.Get(serial);
        ASSERT_NE(port->TitleObj(), nullptr);
        engine::Transform* image = port->TitleObj()->transform()->Find("Image");
        EXPECT_EQ(image->localPosition(), Vector3(c.x, 7.3f, 0)) << c.x;
        EXPECT_NE(image->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), nullptr);
        EXPECT_EQ(port->TitleObj()->transform()->localPosition(), Vector3(0, 3, 0));
        unions.Clear();
    }
}

TEST_F(StarPortChangesTest, AUnionPortKeepsItsViewForTheSameModelAndIsRebuiltInPlaceForAnother) {
    unions.Init({UnionPort(9, 21, 4, 5)});
    Frames(1, 0.02f);
    GensGalaxyPort* port = unions.Get(9);
    // These pointers are the yardstick for the updates below: equal means the view was kept,
    // different means it was rebuilt.
    engine::GameObject* view = port->gameObject();
    engine::GameObject* model = port->model();
    engine::GameObject* title = port->TitleObj();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(title, nullptr);

    // Kind 22 uses the same model as 21, so only the row behind Conf changes and nothing has to be
    // loaded again.
    unions.UpdateGensPort(UnionPort(9, 22, 4, 5));
    EXPECT_EQ(port->gameObject(), view);
    EXPECT_EQ(port->model(), model);
    EXPECT_EQ(port->TitleObj(), title);
    EXPECT_EQ(port->Conf->iID, 22);

    // Kind 23 brings another model. The port object stays the same while its view is replaced
    // under the same parent and at the same position; the frame lets the new model and title
    // arrive.
    unions.UpdateGensPort(UnionPort(9, 23, 4, 5));
    Frames(1, 0.02f);
    EXPECT_NE(port->gameObject(), view);
    EXPECT_EQ(port->gameObject()->transform()->parent(), unions.Parent()->transform());
    EXPECT_EQ(port->gameObject()->transform()->position(), Vector3(4, 5, 0));
    ASSERT_NE(port->model(), nullptr);
    EXPECT_EQ(port->model()->name(), "union_b.prefab(Clone)");
    EXPECT_NE(port->TitleObj(), nullptr);

    unions.UpdateGensPort(UnionPort(9, 99, 4, 5));
    EXPECT_EQ(port->Conf->iID, 23) << "a kind without a row changes nothing";
    // This add carries kind 21 and position (0, 0), but the serial is already present, so the
    // existing port stays.
    unions.CreateNewGensPort(UnionPort(9, 21, 0, 0));
    EXPECT_EQ(unions.Get(9), port) << "a repeated add is ignored";
    // Serial 10 does not exist, and destroying it must pass quietly before the real removal of 9.
    unions.DestroyGensPort(10);
    unions.DestroyGensPort(9);
    EXPECT_EQ(unions.Get(9), nullptr);
}

}  // namespace
}  // namespace game::testing
