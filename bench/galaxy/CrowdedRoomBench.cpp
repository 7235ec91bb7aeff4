// A crowded galaxy room: the sample's galaxy 101 with 10, 100 and 1,000 other fleets, as
// many star ports, mines, planets and NPC fleets spread over its field, and the own fleet
// flying through them on the joystick. The other fleets circle their homes; every fourth
// leads a chain of three followers. The battle server's position list of every other
// fleet arrives every 0.2 s (every sixth frame); the lists are made before the timing,
// so a frame times what the client does with them. Each iteration is one 1/30 s frame of
// the engine on virtual time, so the galaxy mode ticks the room, its managers, their
// proximity checks and every fleet once. Yardstick: a budget of 1 ms a frame; after the
// pairs the program prints each size's frame time and the growth exponent of the frame
// time to the next size (1 is linear in the room's objects).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/units/ShipJoystick.h"
#include "bench/road/SampleTablesBench.h"
#include "bench/support/FigureReport.h"
#include "bench/support/GrowthLines.h"
#include "galaxy/world/GalaxyBattleServerHandlers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/world/GalaxyRoomFleets.h"
#include "network/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "tools/devserver/SampleChapter.h"

namespace {

using engine::Vector2;
namespace pb = game::pb;

constexpr float kFrameSeconds = 1.0f / 30.0f;
constexpr int kFramesPerList = 6;
// The position lists repeat after this many: a fleet circles its home in 6 s.
constexpr int kListsPerLap = 30;
constexpr int kWarmUpFrames = 60;
constexpr int kTimedFrames = 1800;
constexpr int32_t kGalaxy = 101;
constexpr int64_t kOwnPlayer = 1;
constexpr int64_t kFirstOther = 1000;
// The added rows: star ports and mines numbered from here, copies of the sample's port
// 1001 (a radius of 12 instead of 40, so that the crowd leaves room between the ports)
// and mine 301, and one NPC row.
constexpr int32_t kFirstPortRow = 20000;
constexpr int32_t kFirstMineRow = 30000;
// The NPC fleets' row: the sample's NPC 701 (a type-1 NPC, which offers a battle notice)
// on level 901, whose free battle has a squad to build the fleet from.
constexpr int32_t kNpcRow = 7001;
// The sample map's field.
constexpr float kFieldX = 500.0f, kFieldY = 300.0f;
constexpr float kCircleRadius = 20.0f;
constexpr double kFrameBudgetMicros = 1000.0;

constexpr int kSizes[] = {10, 100, 1000};
constexpr int kSizeCount = static_cast<int>(std::size(kSizes));

// Places the same for every run: a linear congruential stream.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : m_Seed(seed) {}
    Vector2 Next() {
        const float x = Unit() * 2.0f - 1.0f;
        const float y = Unit() * 2.0f - 1.0f;
        return {x * (kFieldX - 30.0f), y * (kFieldY - 30.0f)};
    }

private:
    float Unit() {
        m_Seed = m_Seed * 1103515245u + 12345u;
        return static_cast<float>((m_Seed >> 8) & 0xffffu) / 65535.0f;
    }
    uint32_t m_Seed;
};

void Place(pb::Pos& pos, Vector2 at) {
    pos.SetX(at.x);
    pos.SetY(at.y);
}

pb::ProtoFighterInfo Fighter(int64_t playerId, Vector2 at, Vector2 dir) {
    pb::ProtoFighterInfo fleet;
    Place(fleet.MutablePos(), at);
    fleet.MutableDir().SetX(dir.x);
    fleet.MutableDir().SetY(dir.y);
    fleet.SetPlayerId(playerId);
    fleet.SetPlayerName(fmt::format("fleet {0}", playerId));
    pb::ProtoBattleShipInfo ship = devserver::SampleMainShip();
    ship.SetShipSrl(playerId * 10);
    fleet.ships().push_back(ship);
    fleet.taskShips().push_back(ship);
    fleet.SetShipCnt(1);
    fleet.SetCurEnergy(100);
    return fleet;
}

// The crowd of one size: the enter reply, the added table rows and the position lists.
struct Crowd {
    explicit Crowd(int size) {
        Scatter scatter(7919u + static_cast<uint32_t>(size));
        std::string ports, mines;
        for (int i = 0; i < size; ++i) {
            const Vector2 at = scatter.Next();
            ports += fmt::format("AddPort({0}, {1}, {2}) ", kFirstPortRow + i, std::lround(at.x), std::lround(at.y));
            mines += fmt::format("AddMine({0}) ", kFirstMineRow + i);
        }
        rows = fmt::format(kRowsScript, ports, mines, kNpcRow);

        entered.MutableMyFighterInfo() = Fighter(kOwnPlayer, {-kFieldX + 40.0f, 0.0f}, {1.0f, 0.0f});
        for (int i = 0; i < size; ++i) {
            homes.push_back(scatter.Next());
            entered.fighterInfos().push_back(Fighter(Other(i), homes.back(), {0.0f, 1.0f}));
            pb::ProtoGalaxyMineInfo mine;
            mine.SetId(kFirstMineRow + i);
            mine.SetSrlId(kFirstMineRow + i);
            mine.SetLeftCnt(100);
            Place(mine.MutablePos(), scatter.Next());
            entered.mineInfos().push_back(mine);
            pb::ProtoStarPortInfo port;
            port.SetId(kFirstPortRow + i);
            entered.starPortInfos().push_back(port);
            pb::ProtoPlanetInfo planet;
            planet.SetPlanetId(401);
            planet.SetSrlId(40000 + i);
            Place(planet.MutablePos(), scatter.Next());
            entered.planetInfos().push_back(planet);
            pb::ProtoNPCInfo npc;
            npc.SetNpcId(kNpcRow);
            npc.SetNpcSrl(70000 + i);
            Place(npc.MutablePos(), scatter.Next());
            const float angle = static_cast<float>(i) * 2.399963f;
            npc.MutableDir().SetX(std::cos(angle));
            npc.MutableDir().SetY(std::sin(angle));
            entered.npcInfos().push_back(npc);
        }
        for (int list = 0; list < kListsPerLap; ++list) lists.push_back(PositionList(size, list));
    }

    static int64_t Other(int index) { return kFirstOther + index; }

    // Every other fleet on its circle at the list's moment; a follower is reported at its
    // chain's leader's point, as the server reports followers.
    pb::S2CChangeGalaxyPosition PositionList(int size, int list) const {
        pb::S2CChangeGalaxyPosition message;
        const float phase = 6.2831853f * static_cast<float>(list) / kListsPerLap;
        for (int i = 0; i < size; ++i) {
            const int head = i - i % 4;
            const float turn = phase + static_cast<float>(head);
            const Vector2 at = homes[head] + Vector2(std::cos(turn), std::sin(turn)) * kCircleRadius;
            pb::ProtoFighterInfo record = Fighter(Other(i), at, Vector2(-std::sin(turn), std::cos(turn)));
            if (i != head) record.SetLeaderPlayerId(Other(i - 1));
            if (i % 4 != 3 && i + 1 < size) record.followPlayers().push_back(Other(i + 1));
            message.fighterInfos().push_back(record);
        }
        return message;
    }

    static constexpr const char* kRowsScript = R"(
local loader = require('config_loader')
local ports = loader.RowsOf('CSVGalaxyPortConfig')
local mines = loader.RowsOf('CSVGalaxyMineConfig')
local function copy(row) local made = {{}} for k, v in pairs(row) do made[k] = v end return made end
function AddPort(id, x, y) local row = copy(ports[1001]) row.ID = id row.Coordinate = {{ x, y }} row.Radius = 12 ports[id] = row end
function AddMine(id) local row = copy(mines[301]) row.ID = id mines[id] = row end
local npcs = loader.RowsOf('CSVNPCConfig')
local npc = copy(npcs[701]) npc.ID = {2} npc.BarrierID = 901 npcs[{2}] = npc
{0}
{1}
CSV.CSVGalaxyPortConfig.InitConfig(ports)
CSV.CSVGalaxyMineConfig.InitConfig(mines)
CSV.CSVNPCConfig.InitConfig(npcs)
)";

    std::string rows;
    pb::S2CEnterGalaxyRoom entered;
    std::vector<Vector2> homes;
    std::vector<pb::S2CChangeGalaxyPosition> lists;
};

// The sample's galaxy entered with the crowd; false when the room did not come on.
bool EnterCrowdedRoom(const Crowd& crowd) {
    game::GalaxyRoom::InstallFleetMakers(&game::RoomFleets::Make, &game::RoomNpcs::Make);
    game::Player::PlayerManager::Instance().SetPlayerID(kOwnPlayer);
    game::GalaxyManager& galaxy = game::GalaxyManager::Instance();
    if (!galaxy.StartEnterGalaxy(0)) return false;
    pb::S2CGetAllGalaxyInfo overview;
    overview.SetLastEnterGalxy(kGalaxy);
    galaxy.ResGetAllInfo(overview);
    galaxy.ResEnterRoom(crowd.entered);
    galaxy.ResGetAllDoors(pb::S2CGetAllGalaxyDoors{});
    for (int frame = 0; frame < 30 && !(galaxy.Room() && galaxy.Room()->IsOn); ++frame) {
        engine::Engine::Frame(kFrameSeconds);
    }
    if (!(galaxy.Room() && galaxy.Room()->IsOn)) galaxy.OnEnterGalaxyScene();
    return galaxy.Room() != nullptr && galaxy.Room()->IsOn && galaxy.Room()->Fighter() != nullptr;
}

// The own fleet's joystick: straight across the field, turning back near its edges.
void Steer() {
    const game::IGalaxyMapShip* ship = game::GalaxyManager::Instance().Room()->Fighter();
    if (ship == nullptr) return;
    Vector2 delta = game::ShipJoystick::Delta();
    if (ship->Pos().x > kFieldX - 20.0f) delta.x = -std::fabs(delta.x);
    if (ship->Pos().x < -kFieldX + 20.0f) delta.x = std::fabs(delta.x);
    if (ship->Pos().y > kFieldY - 20.0f) delta.y = -std::fabs(delta.y);
    if (ship->Pos().y < -kFieldY + 20.0f) delta.y = std::fabs(delta.y);
    game::ShipJoystick::SetDelta(delta);
}

void BM_CrowdedRoom(benchmark::State& state) {
    const int size = kSizes[state.range(0)];
    bench::road::SampleTablesBench sample("bench_galaxy_room");
    if (!sample.Load(state)) return;
    Crowd crowd(size);
    sample.Tables().DoString(crowd.rows);
    game::GalaxyBattleServerHandlers& handlers = game::GalaxyBattleServerHandlers::Install(nullptr);
    if (!EnterCrowdedRoom(crowd)) {
        state.SkipWithError("the crowded room did not come on");
        return;
    }
    game::ShipJoystick::SetIsOn(true);
    game::ShipJoystick::SetDelta(Vector2(0.8f, 0.6f));
    int frame = 0;
    auto step = [&] {
        if (frame % kFramesPerList == 0) {
            handlers.OnS2CChangeGalaxyPosition(crowd.lists[(frame / kFramesPerList) % kListsPerLap]);
        }
        Steer();
        engine::Engine::Frame(kFrameSeconds);
        ++frame;
    };
    for (int i = 0; i < kWarmUpFrames; ++i) step();
    for (auto _ : state) step();
    const game::GalaxyRoom& room = *game::GalaxyManager::Instance().Room();
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["fleets"] = static_cast<double>(room.Fleets->FleetManager()->GetAll().Count());
    state.counters["ports"] = static_cast<double>(room.Ports->GetAll().Count());
    state.counters["mines"] = static_cast<double>(room.Mines->GetAll().Count());
    state.counters["planets"] = static_cast<double>(room.Planets->GetAll().Count());
    state.counters["npcs"] = static_cast<double>(room.Npcs->NpcManager()->GetAll().Count());
    state.SetLabel(fmt::format("{0} other fleets, ports, mines, planets and NPC fleets each", size));
    game::ShipJoystick::SetIsOn(false);
    engine::Engine::Reset();
}

// The frame budget: 1 ms a frame.
void BM_FrameBudget(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kFrameBudgetMicros);
    state.counters["frames"] = 1e6 / kFrameBudgetMicros;
}

BENCHMARK(BM_CrowdedRoom)
    ->DenseRange(0, kSizeCount - 1)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_FrameBudget);

std::string RunName(int sizeIndex) {
    return fmt::format("BM_CrowdedRoom/{}/iterations:{}/real_time", sizeIndex, kTimedFrames);
}

std::vector<std::string> GrowthLines(const bench::Figures& rates) {
    std::vector<bench::SeriesPoint> points;
    for (int i = 0; i < kSizeCount; ++i) points.push_back({kSizes[i], RunName(i)});
    return bench::GrowthLines(rates, "crowded room", "fleets", "frame", points);
}

}  // namespace

// Frames a second of wall time; a ratio reads how many frames fit in the time the budget
// gives one (above 1: a frame costs less than 1 ms).
int main(int argc, char** argv) {
    std::vector<bench::Pairing> pairings;
    for (int i = 0; i < kSizeCount; ++i) {
        pairings.push_back(
            {fmt::format("crowded room, {} fleets, against 1 ms a frame", kSizes[i]), RunName(i), "BM_FrameBudget"});
    }
    return bench::RunPaired(argc, argv, bench::Counter("frames"), "frames/s", pairings, GrowthLines);
}
