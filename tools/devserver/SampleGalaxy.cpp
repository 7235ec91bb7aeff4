/*
 * Plays the logic server and the room server of a galaxy visit for one sample player, with all
 * state in memory. Install hooks both command tables to loopback servers; an incoming frame passes
 * through Logic or Room to Answer, which takes the lock, counts the request and runs the handler
 * for its command. A handler checks the request against the shared state, changes that state and
 * returns reply frames with a log line; a refusal is a line without replies. The logic side hands
 * out the room's address, id and token, and the room side wants the id and token back before it
 * lets the player trade, dig or fight.
 */
#include "tools/devserver/SampleGalaxy.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/messages/fight_room.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "tools/devserver/SampleChapter.h"
#include "tools/devserver/SampleGalaxyFleets.h"
#include "tools/loopback/LoopbackGameServer.h"

namespace devserver {

using namespace game;
using Bytes = std::vector<uint8_t>;

namespace {

// The room token the notice hands out and the entry must bring back.
constexpr const char* kRoomToken = "sample-galaxy-room";
// The other fleets: one in the room from the start, one that comes and goes.
constexpr int64_t kResident = 2, kVisitor = 3;
// The port's goods (design row 1101): item 50002 for 100 of currency 50003 each.
constexpr int32_t kGoodsItem = 50002, kCurrency = 50003, kGoodsPrice = 100;
// The balance is not stored but worked out from the cargo in Own, so this sum covers at most 100
// units at 100 each.
constexpr int64_t kStartMoney = 10000;
// The mine (design row 301): its serial, the ore it yields per dig (item 50004) and
// the amount a dig takes from it.
constexpr int64_t kMineSerial = 30101;
constexpr int32_t kOreItem = 50004, kOrePerDig = 10;
// The reward for a victory in the port's battle.
constexpr int32_t kRewardItem = 50001;

struct Point {
    float x, y;
};
// The own fleet enters a few units from the port and the mine lies beside it, so the
// visit's flights (1.2 units a second) take seconds.
constexpr Point kEntryAt{195, 150}, kPortAt{200, 150}, kMineAt{205, 145}, kHomeGateAt{-300, 0}, kFarGateAt{300, 0};

// Takes the command number from the message type itself, so the number and the encoded bytes
// cannot disagree.
template <class Message>
ReplyFrame Reply(const Message& message) {
    return {Message::Info().command, protocol::Encode(message)};
}

void Place(pb::Pos& pos, Point at) {
    pos.SetX(at.x);
    pos.SetY(at.y);
}

// Builds any fleet of the room, the player's own included; apart from position, name and ids they
// are all alike.
pb::ProtoFighterInfo Fleet(int64_t playerId, Point at, const std::string& name) {
    pb::ProtoFighterInfo fleet;
    Place(fleet.MutablePos(), at);
    fleet.MutableDir().SetX(0);
    fleet.MutableDir().SetY(1);
    fleet.SetPlayerId(playerId);
    fleet.SetStatus(0);
    fleet.SetPlayerName(name);
    pb::ProtoBattleShipInfo ship = SampleMainShip();
    // Replaces the serial SampleMainShip sets, so that fleets do not share one: player 2 gets 20,
    // player 3 gets 30.
    ship.SetShipSrl(playerId * 10);
    fleet.ships().push_back(ship);
    fleet.taskShips().push_back(ship);  // the ships the galaxy shows
    fleet.SetShipCnt(1);
    fleet.SetBuyLicenceLv(1);
    fleet.SetMineLicenceLv(1);
    fleet.SetBattleLicenceLv(1);
    fleet.SetCurEnergy(100);
    return fleet;
}

pb::ProtoItem Item(int32_t id, int32_t count) {
    pb::ProtoItem item;
    item.SetItemId(id);
    item.SetItemNum(count);
    return item;
}

}  // namespace

// The handlers of both sides; they run under the galaxy's lock.
struct GalaxyHandlers {
    using G = SampleGalaxy;

    // Registers a typed handler under its request's command. The request type is deduced from the
    // function pointer, and the stored wrapper decodes the body before calling it, so handlers see
    // decoded messages. Adding the same command twice would replace the first handler.
    template <class Request>
    static void Add(SampleGalaxy::Side& side, GalaxyAnswer (*answer)(G&, const Request&)) {
        side.handlers[Request::Info().command] = [answer](G& galaxy, const Bytes& body) {
            const std::optional<Request> request = protocol::Decode<Request>(body);
            // The client gets no reply in this case; the line in the log is the only trace besides
            // the request count.
            if (!request)
                return GalaxyAnswer{{}, fmt::format("{0} that does not decode, refused", Request::Info().name)};
            return answer(galaxy, *request);
        };
    }

    // Builds the own fleet afresh from m_Cargo for each reply. The position is not kept anywhere,
    // so the caller has to supply the place that fits its action.
    static pb::ProtoFighterInfo Own(const G& galaxy, Point at) {
        pb::ProtoFighterInfo own = Fleet(G::kPlayerId, at, "sample");
        pb::Int2Long money;
        money.SetKey(kCurrency);
        // Three units of cargo leave 10000 - 3 * 100 = 9700. The price is widened first so that
        // the product is computed in 64 bits.
        money.SetValue(kStartMoney - int64_t{kGoodsPrice} * galaxy.m_Cargo);
        own.moneys().push_back(money);
        // An empty hold sends no bag item at all, instead of one with count 0.
        if (galaxy.m_Cargo > 0) {
            pb::ProtoGalaxyBagItem goods;
            goods.SetItemId(kGoodsItem);
            goods.SetCnt(galaxy.m_Cargo);
            goods.SetUnlock(true);
            goods.SetLoad(galaxy.m_Cargo);
            own.bagItems().push_back(goods);
        }
        return own;
    }

    // Reads the current stock, so a handler that sells goods must lower m_GoodsLeft before calling
    // this.
    static pb::ProtoStarPortInfo Port(const G& galaxy) {
        pb::ProtoStarPortInfo port;
        port.SetId(G::kPort);
        port.SetStatus(0);
        // ShopInfo sends the same rate in a message of its own; a change has to be made in both
        // places.
        port.SetTaxRate(5);
        pb::ProtoStarPortShopItemInfo goods;
        goods.SetItemId(G::kGoods);
        goods.SetLeftCnt(galaxy.m_GoodsLeft);
        goods.SetPrice(kGoodsPrice);
        goods.SetFloat(0);
        port.shopItems().push_back(goods);
        return port;
    }

    // Carries both the design row and the serial of the mine; Dig accepts either as the mine's
    // number.
    static pb::ProtoGalaxyMineInfo Mine(const G& galaxy) {
        pb::ProtoGalaxyMineInfo mine;
        mine.SetId(G::kMine);
        mine.SetLeftCnt(galaxy.m_OreLeft);
        Place(mine.MutablePos(), kMineAt);
        mine.SetSrlId(kMineSerial);
        return mine;
    }

    // Describes one direction; the way back needs a second door.
    static pb::ProtoGalaxyDoorInfo Door(int32_t from, int32_t to, Point at) {
        pb::ProtoGalaxyDoorInfo door;
        door.SetGalaxy(from);
        door.SetToGalaxy(to);
        Place(door.MutablePos(), at);
        return door;
    }

    // The guard for galaxy ids sent by the client, also used as the predicate in Mark.
    static bool Known(int32_t galaxy) { return galaxy == G::kHomeGalaxy || galaxy == G::kFarGalaxy; }

    // --- the logic server ---

    static GalaxyAnswer AllGalaxies(G& galaxy, const pb::C2SGetAllGalaxyInfo&) {
        pb::S2CGetAllGalaxyInfo reply;
        for (const int32_t id : {G::kHomeGalaxy, G::kFarGalaxy}) {
            pb::ProtoGalaxyInfo info;
            info.SetGalaxyId(id);
            // The far galaxy is listed without ports, in line with what GalaxyPorts answers for
            // it.
            if (id == G::kHomeGalaxy) info.starPorts().push_back(Port(galaxy));
            reply.galaxyInfos().push_back(info);
        }
        reply.SetLastEnterGalxy(G::kHomeGalaxy);
        return {{Reply(reply)}, "galaxy overview: galaxies 101 and 102"};
    }

    static GalaxyAnswer Marks(G& galaxy, const pb::C2SGetMarkGalaxy&) {
        pb::S2CGetMarkGalaxy reply;
        reply.markGalaxyId() = galaxy.m_Marks;
        return {{Reply(reply)}, fmt::format("galaxy marks: {0} marked", galaxy.m_Marks.size())};
    }

    static GalaxyAnswer Mark(G& galaxy, const pb::C2SGalaxyMark& request) {
        const std::vector<int32_t>& asked = request.markGalaxyId();
        // Checks the whole list before storing, so one unknown id leaves the old marks in place.
        // An empty list passes.
        if (!std::all_of(asked.begin(), asked.end(), Known))
            return {{}, "galaxy marks naming an unknown galaxy, refused"};
        // Replaces the marks rather than adding to them, so an empty request clears them.
        galaxy.m_Marks = asked;
        pb::S2CGalaxyMark reply;
        reply.markGalaxyId() = asked;
        return {{Reply(reply)}, fmt::format("galaxy marks set: {0} marked", asked.size())};
    }

    static GalaxyAnswer Doors(G&, const pb::C2SGetAllGalaxyDoors&) {
        pb::S2CGetAllGalaxyDoors reply;
        reply.doors().push_back(Door(G::kHomeGalaxy, G::kFarGalaxy, kHomeGateAt));
        reply.doors().push_back(Door(G::kFarGalaxy, G::kHomeGalaxy, kFarGateAt));
        return {{Reply(reply)}, "galaxy gates: 101 to 102 and back"};
    }

    static GalaxyAnswer GalaxyPorts(G& galaxy, const pb::C2SGetGalaxyStarPortInfo& request) {
        if (!Known(request.galaxy()))
            return {{}, fmt::format("star ports of unknown galaxy {0}, refused", request.galaxy())};
        pb::S2CGetGalaxyStarPortInfo reply;
        // The far galaxy is known but has nothing to show: it gets a reply with empty lists, not a
        // refusal.
        if (request.galaxy() == G::kHomeGalaxy) {
            reply.starPorts().push_back(Port(galaxy));
            reply.mineInfos().push_back(Mine(galaxy));
        }
        return {{Reply(reply)}, fmt::format("star ports of galaxy {0}", request.galaxy())};
    }

    static GalaxyAnswer EnterGalaxy(G& galaxy, const pb::C2SEnterGalaxyBattleRoom& request) {
        // Does not put the player into the room yet; it says where the room is and what to present
        // there. Both galaxies lead to the same room, id and token.
        if (!Known(request.galaxyId()))
            return {{}, fmt::format("entry to unknown galaxy {0}, refused", request.galaxyId())};
        pb::S2CNotifyEnterGalaxyRoom reply;
        pb::ProtoBattleRoomInfo& room = reply.MutableBattleRoom();
        room.SetIp("127.0.0.1");
        room.SetPort(galaxy.m_RoomPort);
        room.SetFightRoomId(G::kRoomId);
        room.SetToken(kRoomToken);
        room.SetGalaxyId(request.galaxyId());
        return {{Reply(reply)},
                fmt::format("galaxy {0} entered: its room is on 127.0.0.1:{1}", request.galaxyId(), galaxy.m_RoomPort)};
    }

    // --- the room ---

    static GalaxyAnswer EnterRoom(G& galaxy, const pb::C2SEnterFightRoom& request) {
        // Both values must be those EnterGalaxy handed out; otherwise m_InRoom stays as it was.
        if (request.roomId() != G::kRoomId || request.token() != kRoomToken) {
            return {{}, fmt::format("entry to room {0} with a wrong room or token, refused", request.roomId())};
        }
        // From here on the handlers that test this flag accept requests, until ExitRoom clears it.
        galaxy.m_InRoom = true;
        pb::S2CEnterGalaxyRoom entered;
        entered.MutableMyFighterInfo() = Own(galaxy, kEntryAt);
        entered.fighterInfos().push_back(Fleet(kResident, {-100, 80}, "resident"));
        entered.starPortInfos().push_back(Port(galaxy));
        entered.mineInfos().push_back(Mine(galaxy));
        entered.SetFlag(0);
        entered.SetBuffId(0);
        return {{Reply(entered)}, "galaxy room entered: port 1001, mine 301, fleet 2"};
    }

    static GalaxyAnswer Move(G& galaxy, const pb::C2SChangeGalaxyPosition& request) {
        if (!galaxy.m_InRoom) return {{}, "a position outside the room, refused"};
        // The position is a pointer and may be null; a report without one is placed at 0, 0.
        const pb::Pos* pos = request.pos();
        pb::S2CChangeGalaxyPosition reply;
        reply.fighterInfos().push_back(Own(galaxy, {pos ? pos->x() : 0.0f, pos ? pos->y() : 0.0f}));
        // The empty line keeps ordinary position reports out of the log, because Install skips
        // empty lines.
        GalaxyAnswer answer{{Reply(reply)}, ""};
        // The first report comes from a room that runs, which sees a fleet arrive.
        if (!galaxy.m_VisitorCame) {
            // m_VisitorCame stays set, so the arrival happens once per SampleGalaxy, even if the
            // player leaves and enters again. m_VisitorHere says whether the fleet is present now,
            // and Dig clears it.
            galaxy.m_VisitorCame = galaxy.m_VisitorHere = true;
            pb::S2CAddUserScreen arrival;
            arrival.rolelist().push_back(Fleet(kVisitor, {210, 160}, "visitor"));
            answer.replies.push_back(Reply(arrival));
            answer.line = "fleet 3 arrives";
        }
        return answer;
    }

    static GalaxyAnswer ShopInfo(G&, const pb::C2SGetStarPortShopItemInfo&) {
        pb::S2CGetStarPortShopItemInfo reply;
        pb::ProtoStarPortShowItemInfo goods;
        goods.SetShopItemId(G::kGoods);
        goods.SetPrice(kGoodsPrice);
        goods.SetStarPortId(G::kPort);
        goods.SetGalaxyId(G::kHomeGalaxy);
        goods.SetTaxRate(5);
        reply.shopItemInfos().push_back(goods);
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // One hour from now in milliseconds: 60 * 60 * 1000 = 3,600,000.
        reply.SetNextRefreshTime(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + 3'600'000);
        return {{Reply(reply)}, "star-port shop: goods 1101 at 100"};
    }

    static GalaxyAnswer Buy(G& galaxy, const pb::C2SBuyStarPortItem& request) {
        if (!galaxy.m_InRoom) return {{}, "a purchase outside the room, refused"};
        if (request.portId() != G::kPort || request.itemId() != G::kGoods) {
            return {{},
                    fmt::format("a purchase of {0} at port {1}, which has no such goods, refused", request.itemId(),
                                request.portId())};
        }
        // A count of zero or less goes first, since a negative one would raise the stock and
        // refund money. The purse test covers the cargo already bought: with 98 units aboard, 2
        // more cost 10000 in total and pass, 3 more make 10100 and are refused.
        if (request.cnt() <= 0 || request.cnt() > galaxy.m_GoodsLeft ||
            int64_t{kGoodsPrice} * (galaxy.m_Cargo + request.cnt()) > kStartMoney) {
            return {{},
                    fmt::format("a purchase of {0} of goods {1}, more than the port or the purse holds, refused",
                                request.cnt(), request.itemId())};
        }
        // Both numbers change before the reply is built, because Port and Own read them.
        galaxy.m_GoodsLeft -= request.cnt();
        galaxy.m_Cargo += request.cnt();
        pb::S2CBuyStarPortItem reply;
        reply.MutableStarPortInfo() = Port(galaxy);
        reply.items().push_back(Item(kGoodsItem, request.cnt()));
        reply.MutableMyFighterInfo() = Own(galaxy, kPortAt);
        return {{Reply(reply)},
                fmt::format("purchase at port {0}: {1} of goods {2} (type {3}), {4} left", request.portId(),
                            request.cnt(), request.itemId(), request.type(), galaxy.m_GoodsLeft)};
    }

    static GalaxyAnswer Dig(G& galaxy, const pb::C2SGalaxyMine& request) {
        if (!galaxy.m_InRoom) return {{}, "mining outside the room, refused"};
        if (request.mineId() != G::kMine && request.mineId() != kMineSerial) {
            return {{}, fmt::format("mining at {0}, which is no mine of the room, refused", request.mineId())};
        }
        // A remainder below one dig counts as empty, so m_OreLeft cannot drop below zero.
        if (galaxy.m_OreLeft < kOrePerDig) return {{}, "mining at mine 301, which is empty, refused"};
        // The mine loses 10 while the player receives one ore item. The ore appears in the reply's
        // items but not in the bag Own builds, which holds the bought goods.
        galaxy.m_OreLeft -= kOrePerDig;
        pb::S2CGalaxyMine reply;
        reply.MutableMineInfo() = Mine(galaxy);
        reply.items().push_back(Item(kOreItem, 1));
        reply.MutableMyFighterInfo() = Own(galaxy, kMineAt);
        GalaxyAnswer answer{{Reply(reply)},
                            fmt::format("mining at mine 301: 1 of ore {0}, {1} left", kOreItem, galaxy.m_OreLeft)};
        // The first dig after the arrival also sends the visitor away. The departure is a second
        // frame behind the mining reply.
        if (galaxy.m_VisitorHere) {
            galaxy.m_VisitorHere = false;
            pb::S2CRemoveUserScreen departure;
            departure.roleids().push_back(kVisitor);
            answer.replies.push_back(Reply(departure));
            answer.line += "; fleet 3 leaves";
        }
        return answer;
    }

    static GalaxyAnswer ChallengePort(G& galaxy, const pb::C2SStarPortChallenge& request) {
        if (!galaxy.m_InRoom) return {{}, "a challenge outside the room, refused"};
        if (request.portId() != G::kPort)
            return {{}, fmt::format("a challenge of unknown port {0}, refused", request.portId())};
        // 0 stands for no battle, so one challenge can be open at a time, until PortResult closes
        // it.
        if (galaxy.m_ChallengedPort != 0) return {{}, "a second challenge while a battle runs, refused"};
        galaxy.m_ChallengedPort = request.portId();
        pb::S2CStarPortChallenge reply;
        reply.SetChapterId(G::kBattleLevel);
        reply.MutableBattleInfo() = GalaxyFleetPlayer(G::kPlayerId, "sample");
        reply.MutableOtherBattleInfo() = PortGuardPlayer();
        reply.SetPortId(request.portId());
        reply.SetFromPlayerId(G::kPlayerId);
        return {{Reply(reply)},
                fmt::format("challenge of port {0}: galaxy battle on level {1}", request.portId(), G::kBattleLevel)};
    }

    static GalaxyAnswer PortResult(G& galaxy, const pb::C2SStarPortChallengeResult& request) {
        // The test for 0 is needed by itself: without it, a result for port 0 would match the idle
        // value and count as a battle.
        if (galaxy.m_ChallengedPort == 0 || request.portId() != galaxy.m_ChallengedPort) {
            return {{},
                    fmt::format("a battle result of port {0}, which was not challenged, refused", request.portId())};
        }
        // Closes the battle, so the same result sent again is refused and cannot earn a second
        // reward.
        galaxy.m_ChallengedPort = 0;
        // 1 is the one value taken as victory. Any other is echoed back, logged as defeat and
        // brings no item.
        const bool won = request.result() == 1;
        pb::S2CStarPortChallengeResult reply;
        reply.MutableStarPortInfo() = Port(galaxy);
        reply.SetResult(request.result());
        if (won) reply.items().push_back(Item(kRewardItem, 1));
        return {{Reply(reply)},
                fmt::format("galaxy battle result of port {0}: {1}", request.portId(), won ? "victory" : "defeat")};
    }

    // Needs no challenge beforehand: winner and loser are echoed as the client names them, and no
    // stored state changes.
    static GalaxyAnswer FleetResult(G& galaxy, const pb::C2SNotifyGalaxyBattleResult& request) {
        if (!galaxy.m_InRoom) return {{}, "a fleet battle result outside the room, refused"};
        pb::S2CNotifyGalaxyBattleResult reply;
        reply.SetLosePlayerId(request.losePlayerId());
        reply.SetWinPlayerId(request.winPlayerId());
        reply.MutableMyFighterInfo() = Own(galaxy, kEntryAt);
        reply.SetFastFight(request.fastFight());
        return {{Reply(reply)},
                fmt::format("galaxy battle result: player {0} beat player {1}", request.winPlayerId(),
                            request.losePlayerId())};
    }

    static GalaxyAnswer ExitRoom(G& galaxy, const pb::C2SExitGalaxyRoom&) {
        if (!galaxy.m_InRoom) return {{}, "an exit outside the room, refused"};
        // Clears the flag and nothing else. Cargo, stock, ore, marks and the visitor's state carry
        // over to the next entry.
        galaxy.m_InRoom = false;
        pb::S2CExitGalaxyRoom reply;
        reply.SetResult(0);
        return {{Reply(reply)}, "galaxy room left"};
    }
};

// A handler answers only if it is added here or in RoomSide; for other commands Answer returns
// nothing.
SampleGalaxy::Side SampleGalaxy::LogicSide() {
    Side side;
    GalaxyHandlers::Add(side, &GalaxyHandlers::AllGalaxies);
    GalaxyHandlers::Add(side, &GalaxyHandlers::Marks);
    GalaxyHandlers::Add(side, &GalaxyHandlers::Mark);
    GalaxyHandlers::Add(side, &GalaxyHandlers::Doors);
    GalaxyHandlers::Add(side, &GalaxyHandlers::GalaxyPorts);
    GalaxyHandlers::Add(side, &GalaxyHandlers::EnterGalaxy);
    return side;
}

// Kept apart from the logic table, so a room command that arrives at the logic server finds no
// handler.
SampleGalaxy::Side SampleGalaxy::RoomSide() {
    Side side;
    GalaxyHandlers::Add(side, &GalaxyHandlers::EnterRoom);
    GalaxyHandlers::Add(side, &GalaxyHandlers::Move);
    GalaxyHandlers::Add(side, &GalaxyHandlers::ShopInfo);
    GalaxyHandlers::Add(side, &GalaxyHandlers::Buy);
    GalaxyHandlers::Add(side, &GalaxyHandlers::Dig);
    GalaxyHandlers::Add(side, &GalaxyHandlers::ChallengePort);
    GalaxyHandlers::Add(side, &GalaxyHandlers::PortResult);
    GalaxyHandlers::Add(side, &GalaxyHandlers::FleetResult);
    GalaxyHandlers::Add(side, &GalaxyHandlers::ExitRoom);
    return side;
}

// Both tables are filled here once. The port is just stored for EnterGalaxy to announce; the
// room's server is passed to Install.
SampleGalaxy::SampleGalaxy(uint16_t roomPort) : m_RoomPort(roomPort), m_Logic(LogicSide()), m_Room(RoomSide()) {}

std::optional<GalaxyAnswer> SampleGalaxy::Logic(int32_t command, const std::vector<uint8_t>& body) {
    return Answer(m_Logic, command, body);
}

std::optional<GalaxyAnswer> SampleGalaxy::Room(int32_t command, const std::vector<uint8_t>& body) {
    return Answer(m_Room, command, body);
}

// Nothing for a command the side does not have, which also leaves the counts untouched. The lookup
// comes before the lock; the count and the handler run under it, so requests from both servers
// change the shared state one at a time.
std::optional<GalaxyAnswer> SampleGalaxy::Answer(const Side& side, int32_t command, const std::vector<uint8_t>& body) {
    const auto found = side.handlers.find(command);
    if (found == side.handlers.end()) return std::nullopt;
    const std::lock_guard lock(m_Lock);
    // Counted before the handler runs, so refused requests and bodies that do not decode are
    // included.
    ++m_Requests[protocol::FindMessageByCommand(command)->name];
    return found->second(*this, body);
}

// Returns a copy made under the lock, so the caller can read it while requests keep arriving.
std::map<std::string, int> SampleGalaxy::Requests() const {
    const std::lock_guard lock(m_Lock);
    return m_Requests;
}

void SampleGalaxy::Install(game::testsupport::LoopbackGameServer& logic, game::testsupport::LoopbackGameServer& room,
                           std::function<void(const std::string&)> log) {
    using game::testsupport::ReceivedFrame;
    using game::testsupport::ServerSession;
    // The reference to `log` is used just during this call; the callbacks registered below take a
    // copy, as they live on after Install returns.
    const auto install = [this, &log](game::testsupport::LoopbackGameServer& server, const Side& side, bool isRoom) {
        for (const auto& [command, handler] : side.handlers) {
            // The callback holds `this`, so the galaxy must outlive the frames both servers
            // deliver.
            server.On(command, [this, isRoom, log](ServerSession& session, const ReceivedFrame& frame) {
                const std::optional<GalaxyAnswer> answer =
                    isRoom ? Room(frame.command, frame.body) : Logic(frame.command, frame.body);
                if (!answer) return;
                // Runs after Answer has released the lock, so a log function may call Requests
                // without a deadlock. An empty function is allowed and turns logging off.
                if (!answer->line.empty() && log) log(answer->line);
                // Sends in the order the handler listed them, so the direct reply precedes an
                // arrival or departure notice.
                for (const ReplyFrame& reply : answer->replies) session.Send(reply.command, reply.body);
            });
        }
    };
    install(logic, m_Logic, false);
    install(room, m_Room, true);
}

}  // namespace devserver
