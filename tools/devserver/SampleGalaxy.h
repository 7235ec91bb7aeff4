#pragma once

// The dev server's galaxy on the sample content: galaxies 101 and 102 linked by gates
// 201 and 202, star port 1001 (goods 1101, battle level 901) and mine 301 in galaxy 101.
// The logic side answers the galaxy overview, the marks, the gates and the room entry,
// whose notice names the room's battle-server endpoint; the room side answers entering
// and leaving the room, positions, the port's shop and purchases, mining, the port's
// challenge (a galaxy battle on level 901), a challenge of another fleet (a galaxy fleet
// battle) and the battles' results. Another fleet (player 2) is in the room and a third
// (player 3) arrives with the first position the fleet reports and leaves after the first
// mining. It counts every request it takes, by message name, so a run can check that each
// went out once. Both servers' threads may call it.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace game::testsupport {
class LoopbackGameServer;
}

namespace devserver {

struct ReplyFrame {
    int32_t command = 0;
    std::vector<uint8_t> body;
};

// What a request got: the replies in the order they leave, and the line to log.
struct GalaxyAnswer {
    std::vector<ReplyFrame> replies;
    std::string line;
};

class SampleGalaxy {
public:
    static constexpr int64_t kPlayerId = 1;
    static constexpr int32_t kHomeGalaxy = 101, kFarGalaxy = 102;
    static constexpr int32_t kPort = 1001, kGoods = 1101, kMine = 301, kBattleLevel = 901;
    static constexpr int64_t kRoomId = 9101;

    // `roomPort`: the loopback port of the battle server that holds the room.
    explicit SampleGalaxy(uint16_t roomPort);

    // The answer to a request of the logic server or of the room; nothing for a command
    // the side does not take.
    std::optional<GalaxyAnswer> Logic(int32_t command, const std::vector<uint8_t>& body);
    std::optional<GalaxyAnswer> Room(int32_t command, const std::vector<uint8_t>& body);

    // How many times each request came, by message name.
    std::map<std::string, int> Requests() const;

    // Answers the two sides' requests on these servers (every other command keeps its own
    // handler or the servers' fallback), writing each answer's line through `log`.
    void Install(game::testsupport::LoopbackGameServer& logic, game::testsupport::LoopbackGameServer& room,
                 std::function<void(const std::string&)> log);

private:
    using Handler = std::function<GalaxyAnswer(SampleGalaxy&, const std::vector<uint8_t>&)>;
    struct Side {
        std::map<int32_t, Handler> handlers;
    };
    std::optional<GalaxyAnswer> Answer(const Side& side, int32_t command, const std::vector<uint8_t>& body);

    static Side LogicSide();
    static Side RoomSide();

    friend struct GalaxyHandlers;

    const uint16_t m_RoomPort;
    const Side m_Logic;
    const Side m_Room;

    mutable std::mutex m_Lock;  // guards everything below
    std::map<std::string, int> m_Requests;
    std::vector<int32_t> m_Marks;
    bool m_InRoom = false;
    bool m_VisitorCame = false;
    bool m_VisitorHere = false;
    int32_t m_GoodsLeft = 50;
    int32_t m_OreLeft = 100;
    int32_t m_Cargo = 0;
    int32_t m_ChallengedPort = 0;   // the port whose battle runs, 0 while none
    int64_t m_ChallengedFleet = 0;  // the player whose fleet the own fleet fights, 0 while none
};

}  // namespace devserver
