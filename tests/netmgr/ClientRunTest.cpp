// The client executable on the sample content against a loopback logic server
// that answers pings, the chapter request and the battle result as the dev server does:
// the battle runs with its panel, the result screen opens and the sample's tap closes it;
// then, with the dev server's sample galaxy on the logic server and a room server, the
// sample visits the galaxy and each of its requests reaches the servers once. On the way the
// newer battle screens open and close, drops fly to the drop panel, and the skill preview
// fires equipment of four movement kinds.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "protocol/Codec.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/login.pb.h"
#include "tools/devserver/SampleChapter.h"
#include "tools/devserver/SampleGalaxy.h"
#include "tools/loopback/LoopbackGameServer.h"

namespace game {
namespace {

using testsupport::LoopbackGameServer;
using testsupport::ReceivedFrame;
using testsupport::ServerSession;

TEST(ClientRunTest, TheSampleExchangesPingsPlaysTheChapterBattleWithItsScreensVisitsTheGalaxyAndQuitsCleanly) {
    LoopbackGameServer server;
    LoopbackGameServer room;
    room.On(101099, [](ServerSession& session, const ReceivedFrame&) {
        pb::S2CFightPing reply;
        reply.SetTimeStapm(1'700'000'000'000);
        session.Send(201099, protocol::Encode(reply));
    });
    devserver::SampleGalaxy galaxy(room.Port());
    galaxy.Install(server, room, {});
    server.On(1005, [](ServerSession& session, const ReceivedFrame&) {
        pb::S2CPing reply;
        reply.SetServerTime(1'700'000'000'000);
        session.Send(2005, protocol::Encode(reply));
    });
    server.On(102451, [](ServerSession& session, const ReceivedFrame& frame) {
        if (auto reply = devserver::ChapterReply(frame.body)) session.Send(202451, *reply);
    });
    std::mutex resultsLock;
    std::vector<std::string> results;
    server.On(102452, [&](ServerSession& session, const ReceivedFrame& frame) {
        if (auto notice = devserver::ResultReply(frame.body)) {
            const std::lock_guard lock(resultsLock);
            results.push_back(notice->line);
            session.Send(202452, notice->reply);
        }
    });
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("netmgr-client-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const std::filesystem::path output = root.string() + ".out";
    const std::string command = "GAME_LOGIC_SERVER=127.0.0.1:" + std::to_string(server.Port()) + " " +
                                CLIENT_EXECUTABLE + " --data " + root.string() +
                                " --content " GAME_SOURCE_DIR "/content > " + output.string() + " 2>&1";

    const int status = std::system(command.c_str());
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(output);
    std::filesystem::remove_all(root);

    ASSERT_TRUE(WIFEXITED(status)) << text.str();
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    EXPECT_THAT(text.str(), ::testing::HasSubstr("net_sample: connected to the logic server"));
    EXPECT_THAT(text.str(), ::testing::HasSubstr("net_sample: pings exchanged"));
    EXPECT_THAT(text.str(), ::testing::ContainsRegex("battle result: chapter 101 (victory|defeat) after [0-9]+ steps, "
                                                     "[0-9]+ ms of battle time"));
    EXPECT_THAT(text.str(), ::testing::HasSubstr("UIAirShipView: the battle panel opened"));
    EXPECT_THAT(text.str(), ::testing::HasSubstr("chapter_sample: the logic server took the result of chapter 101"));
    EXPECT_THAT(text.str(), ::testing::HasSubstr("chapter_result: the result screen opened (victory)"));
    EXPECT_THAT(text.str(), ::testing::HasSubstr("chapter_result: the result screen closed, back to the main screen"));
    // The newer battle screens open and close in the chapter battle, with the scene camera and drops.
    for (const char* line :
         {"scene_setup: the UI root has its scene camera; the drop panel is made", "UIFightSetPop: the settings pop opened",
          "UIFightSetPop: the settings pop closed", "UIPlotPop: the story pop opened at talk 1",
          "UIPlotPop: the story pop closed after talk 2", "UIMultipInstruction: the multiplayer instruction pop opened",
          "UIMultipInstruction: the multiplayer instruction pop closed",
          "UIMultiBattleResult: the multiplayer result opened (victory)",
          "UIMultiBattleResult: the multiplayer result closed",
          "battle_pops: the multiplayer screen is asked for after a victory"}) {
        EXPECT_THAT(text.str(), ::testing::HasSubstr(line));
    }
    EXPECT_THAT(text.str(), ::testing::ContainsRegex("chapter_sample: [1-9][0-9]* drop icons flew to the drop panel"));
    EXPECT_THAT(text.str(),
                ::testing::HasSubstr("ShowSkillBattle: opened for ship 1001 with 1 sub-ships and 4 cannons"));
    // The preview fires the straight shells, the reflecting laser, the homing rocket and a diffusion.
    for (const auto& [skill, route] : {std::pair{101, 1}, std::pair{122, 7}, std::pair{121, 3}, std::pair{123, 9}}) {
        const std::string bullet = "ShowSkillBattle: bullet [0-9]+ of skill " + std::to_string(skill);
        EXPECT_THAT(text.str(), ::testing::ContainsRegex(bullet + " spawned on route type " + std::to_string(route)));
        EXPECT_THAT(text.str(), ::testing::ContainsRegex(bullet + " ended \\(TimeOut\\)"));
    }
    EXPECT_THAT(text.str(), ::testing::HasSubstr("ShowSkillBattle: closed"));
    // The scene holds the camera the preview draws with.
    EXPECT_THAT(text.str(), ::testing::Not(::testing::HasSubstr("no camera is tagged ShowSkillCamera")));
    EXPECT_THAT(text.str(), ::testing::HasSubstr("client: stopped after"));
    const std::lock_guard lock(resultsLock);
    ASSERT_EQ(results.size(), 1u) << text.str();
    EXPECT_THAT(results[0], ::testing::StartsWith("battle result of chapter 101: victory"));

    for (const char* line :
         {"galaxy_sample: bought 1 of item 50002 at star port 1001",
          "galaxy_sample: mined 1 of item 50004 at mine 301, 90 left",
          "galaxy_sample: the galaxy battle of star port 1001 ended in victory",
          "galaxy_sample: back in the room of galaxy 101 after the battle", "galaxy_sample: left the galaxy"}) {
        EXPECT_THAT(text.str(), ::testing::HasSubstr(line));
    }
    std::map<std::string, int> requests = galaxy.Requests();
    requests.erase("C2SChangeGalaxyPosition");
    for (const auto& [name, count] : requests) EXPECT_EQ(count, 1) << name;
    EXPECT_THAT(requests, ::testing::UnorderedElementsAre(
                              ::testing::Key("C2SGetAllGalaxyInfo"), ::testing::Key("C2SGetMarkGalaxy"),
                              ::testing::Key("C2SEnterGalaxyBattleRoom"), ::testing::Key("C2SEnterFightRoom"),
                              ::testing::Key("C2SGetAllGalaxyDoors"), ::testing::Key("C2SBuyStarPortItem"),
                              ::testing::Key("C2SGalaxyMine"), ::testing::Key("C2SStarPortChallenge"),
                              ::testing::Key("C2SStarPortChallengeResult"), ::testing::Key("C2SExitGalaxyRoom")));
}

}  // namespace
}  // namespace game
