// Loopback logic, battle and chat servers for running the client locally: the
// fake servers of the tests, answering the three heartbeats with the server
// time, the logic server also a chapter request (with a battle on the sample
// content) and the chapter's result (logged), the logic and battle servers the
// sample galaxy (its lists and entry, and the room on the battle server; each
// request logged), and logging every other frame.
// Runs until interrupted; `devserver --help` lists the options.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "protocol/Codec.h"
#include "protocol/messages/chat_room.pb.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/login.pb.h"
#include "tools/devserver/SampleChapter.h"
#include "tools/devserver/SampleGalaxy.h"
#include "tools/loopback/LoopbackGameServer.h"
#include "tools/options/ToolOptions.h"

namespace {

using game::testsupport::LoopbackGameServer;
using game::testsupport::ReceivedFrame;
using game::testsupport::ServerSession;

struct Heartbeat {
    int32_t request;
    int32_t reply;
    std::vector<uint8_t> (*message)();  // the reply, stamped with the time now
};

// A heartbeat reply whose one time field (set by `Stamp`) holds the time now.
template <class Reply, void (Reply::*Stamp)(int64_t)>
std::vector<uint8_t> StampedReply() {
    Reply reply;
    (reply.*
     Stamp)(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count());
    return game::protocol::Encode(reply);
}

struct ServerPlan {
    const char* name;
    std::string_view flag;
    Heartbeat heartbeat;
    void (*installMore)(LoopbackGameServer&) = nullptr;
    uint16_t port = 0;
};

constexpr int32_t kChallengeChapter = 102451, kChallengeChapterReply = 202451;
constexpr int32_t kBattleResult = 102452, kBattleResultReply = 202452;

void InstallChapterBattles(LoopbackGameServer& server) {
    server.On(kChallengeChapter, [](ServerSession& session, const ReceivedFrame& frame) {
        if (auto reply = devserver::ChapterReply(frame.body)) {
            std::printf("logic #%zu: chapter battle asked for, started\n", session.Index());
            session.Send(kChallengeChapterReply, *reply);
        } else {
            std::printf("logic #%zu: a chapter request that does not decode\n", session.Index());
        }
        std::fflush(stdout);
    });
    server.On(kBattleResult, [](ServerSession& session, const ReceivedFrame& frame) {
        if (auto notice = devserver::ResultReply(frame.body)) {
            std::printf("logic #%zu: %s\n", session.Index(), notice->line.c_str());
            session.Send(kBattleResultReply, notice->reply);
        } else {
            std::printf("logic #%zu: a battle result that does not decode\n", session.Index());
        }
        std::fflush(stdout);
    });
}

// Starts the three servers (logic, battle, chat, in that order) and runs until SIGINT or
// SIGTERM; 1 when a port cannot be taken.
int Serve(const std::vector<ServerPlan>& plans) {
    // Block the stop signals before the server threads start, so that only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    std::vector<std::unique_ptr<LoopbackGameServer>> servers;
    for (const ServerPlan& plan : plans) {
        LoopbackGameServer::Options options;
        options.port = plan.port;
        std::unique_ptr<LoopbackGameServer> server;
        try {
            server = std::make_unique<LoopbackGameServer>(options);
        } catch (const std::system_error& e) {
            std::fprintf(stderr, "devserver: cannot listen on 127.0.0.1:%u: %s\n", plan.port,
                         e.code().message().c_str());
            return 1;
        }
        const Heartbeat heartbeat = plan.heartbeat;
        server->On(heartbeat.request, [heartbeat](ServerSession& session, const ReceivedFrame&) {
            session.Send(heartbeat.reply, heartbeat.message());
        });
        if (plan.installMore) plan.installMore(*server);
        server->OnOther([name = plan.name](ServerSession& session, const ReceivedFrame& frame) {
            std::printf("%s #%zu: command %d, %zu message bytes\n", name, session.Index(), frame.command,
                        frame.body.size());
            std::fflush(stdout);
        });
        servers.push_back(std::move(server));
    }
    // The logic server's galaxy entry names the battle server as the room's endpoint.
    devserver::SampleGalaxy galaxy(servers[1]->Port());
    galaxy.Install(*servers[0], *servers[1], [](const std::string& line) {
        std::printf("galaxy: %s\n", line.c_str());
        std::fflush(stdout);
    });
    for (size_t i = 0; i < plans.size(); ++i)
        std::printf("%s server on 127.0.0.1:%u\n", plans[i].name, servers[i]->Port());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<ServerPlan> plans{
        {"logic",
         "--logic-port",
         {1005, 2005, &StampedReply<game::pb::S2CPing, &game::pb::S2CPing::SetServerTime>},
         &InstallChapterBattles},
        {"battle",
         "--battle-port",
         {101099, 201099, &StampedReply<game::pb::S2CFightPing, &game::pb::S2CFightPing::SetTimeStapm>}},
        {"chat",
         "--chat-port",
         {102003, 202003, &StampedReply<game::pb::S2CChatPing, &game::pb::S2CChatPing::SetTimeStapm>}},
    };
    tools::ToolOptions options("devserver",
                               "Loopback logic, battle and chat servers for a local client; runs until interrupted. "
                               "The sample galaxy's goods (50), ore (100, 10 a dig) and room are kept until it stops: "
                               "restart it to start over.");
    for (ServerPlan& plan : plans) {
        options.Value(std::string(plan.flag), "N",
                      fmt::format("the {0} server's port (default 0: any free one)", plan.name),
                      tools::ToolOptions::Port(plan.port));
    }
    if (auto exit = options.Read(argc, argv)) return *exit;
    return tools::RunTool("devserver", [&plans] { return Serve(plans); });
}
