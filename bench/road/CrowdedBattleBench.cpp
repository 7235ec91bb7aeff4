// A crowded battle on the logic alone: the sample chapter battle with a crowd of standing
// monsters added in front of the ship. The monsters have a million times their hit points
// and no attack, so nobody dies and the crowd stays; the ship, its turrets and its plane
// fire at them and they fire back. Per size, the time of one 120 ms step on one thread,
// its multiple of real time (the yardstick: one step per 120 ms) and the growth exponent
// of the step time to the next size (1 is linear in the fighters).
//
// A size counts the fighters with their bullets: the crowd's number is chosen so that
// the registered fighters (ships, turrets, planes, monsters and bullets) average about
// the size while the timed steps run; the counter "fighters" shows the average reached.

#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "bench/road/SampleTablesBench.h"
#include "bench/support/FigureReport.h"
#include "bench/support/GrowthLines.h"
#include "platform/engine/Engine.h"
#include "tests/app/SampleChapterRun.h"

namespace {

constexpr double kRealTimeStepsPerSecond = 1000.0 / 120.0;
// The crowd's scale row and spawn slot, added to the sample tables: the sample's first
// monster (view range 40) with a million times its hit points, no attack and no speed,
// on a slot without a path.
constexpr int32_t kCrowdScale = 39999;
constexpr int32_t kCrowdSlot = 39999;
constexpr int32_t kCrowdRound = 1;
const char* const kCrowdRows = R"(
local loader = require('config_loader')
local scales = loader.RowsOf('CSVMonsterAttrScaleConfig')
scales[39999] = { Id = 39999, MonsterId = 8001, HpScale = 1000000, ShieldScale = 1, AttackScale = 0,
    SpeedScale = 0, SpScale = 1, CoinScale = 1, ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 } }
CSV.CSVMonsterAttrScaleConfig.InitConfig(scales)
local slots = loader.RowsOf('CSVSpawnMonsterFormConfig')
slots[39999] = { Id = 39999, MonFormId = 39999, MonBirthDirection = 270, MonTowardBool = 0, MoveType = 0,
    MonAppearanceTime = 0, IsBoom = 0 }
CSV.CSVSpawnMonsterFormConfig.InitConfig(slots)
)";
// Steps before the timing starts, so that the bullets in flight reach their steady count.
constexpr int kWarmUpSteps = 60;
// A battle is played again after this many steps, well before any time limit of the level.
constexpr int kStepsPerBattle = 1200;
// The crowd stands in a box this far ahead of the ship and this wide and deep.
constexpr float kCrowdAhead = 30.0f;
constexpr float kCrowdWidth = 60.0f;
constexpr float kCrowdDepth = 30.0f;

// The crowd's number for each size of fighters with bullets: the rest are the sample's own
// fighters and the bullets in flight, found by running the sizes.
struct Size {
    int fighters;
    int monsters;
};
constexpr Size kSizes[] = {{50, 21}, {100, 58}, {200, 120}, {400, 248}};

int RegisteredFighters(const game::FighterLogicColletion& registry) {
    std::size_t count = 0;
    for (game::EFighterType kind : {game::EFighterType::AirShip, game::EFighterType::Monster,
                                    game::EFighterType::Bullet, game::EFighterType::Cannon}) {
        count += registry.GetFightersByType(kind).size();
    }
    game::ListRecycle<game::IFighter*> planes;
    registry.GetPlaneLogicByFaction(game::EFactionType::Defense, planes);
    registry.GetPlaneLogicByFaction(game::EFactionType::Attacker, planes);
    return static_cast<int>(count) + planes.Count();
}

// The sample battle, started afresh with its crowd.
class CrowdedBattle {
public:
    explicit CrowdedBattle(int monsters) : m_Monsters(monsters) {}

    // False when the battle did not start or the crowd did not spawn.
    bool Start() {
        m_Run.Start(m_Reply);
        for (int frame = 0; frame < 100 && !Running(); ++frame) engine::Engine::Frame(game::road::kStepSeconds);
        if (!Running()) return false;
        game::FighterLogicColletion& registry = *game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
        const game::IAirShipFighter* ship = registry.GetSelfMainAirShip();
        if (ship == nullptr) return false;
        const engine::Vector2 front = ship->Pos() + engine::Vector2(0.0f, kCrowdAhead);
        const int columns = static_cast<int>(std::ceil(std::sqrt(2.0 * m_Monsters)));
        const int rows = (m_Monsters + columns - 1) / columns;
        for (int i = 0; i < m_Monsters; ++i) {
            const float x = kCrowdWidth * ((static_cast<float>(i % columns) + 0.5f) / columns - 0.5f);
            const float y = kCrowdDepth * ((static_cast<float>(i / columns) + 0.5f) / rows - 0.5f);
            if (registry.SpawnMonster(kCrowdScale, kCrowdSlot, kCrowdRound, front + engine::Vector2(x, y),
                                      engine::Vector2(0.0f, -1.0f)) == 0) {
                return false;
            }
        }
        for (int step = 0; step < kWarmUpSteps; ++step) Step();
        m_Steps = 0;
        return Running();
    }

    void Step() {
        engine::Engine::Frame(game::road::kStepSeconds);
        ++m_Steps;
    }

    static bool Running() {
        game::AirShipBattleMgr& battle = game::AirShipBattleMgr::Instance();
        return battle.GetFighterLogicCollection() != nullptr && battle.GetIsBattleing();
    }

    bool Worn() const { return m_Steps >= kStepsPerBattle || !Running(); }

    static void Stop() {
        game::AirShipBattleMgr& battle = game::AirShipBattleMgr::Instance();
        if (battle.GetFighterLogicCollection() != nullptr) battle.DisposeBattle(false);
        engine::Engine::Frame(game::road::kStepSeconds);
    }

private:
    const game::pb::S2CChallengeChapter m_Reply = game::road::SampleReply();
    game::road::SampleChapterRun m_Run;
    int m_Monsters;
    int m_Steps = 0;
};

void BM_CrowdedBattle(benchmark::State& state) {
    const Size size = kSizes[state.range(0)];
    bench::road::SampleTablesBench sample("bench_crowded_battle");
    if (!sample.Load(state)) return;
    sample.Tables().DoString(kCrowdRows);
    CrowdedBattle battle(size.monsters);
    if (!battle.Start()) {
        state.SkipWithError("the crowded battle did not start");
        return;
    }
    int64_t fighters = 0;
    for (auto _ : state) {
        battle.Step();
        if (battle.Worn()) {
            state.PauseTiming();
            CrowdedBattle::Stop();
            if (!battle.Start()) {
                state.SkipWithError("the crowded battle did not start again");
                break;
            }
            state.ResumeTiming();
        }
        fighters += RegisteredFighters(*game::AirShipBattleMgr::Instance().GetFighterLogicCollection());
    }
    CrowdedBattle::Stop();
    const auto steps = static_cast<double>(state.iterations());
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kIsRate);
    state.counters["fighters"] = static_cast<double>(fighters) / steps;
    state.SetLabel(fmt::format("{} fighters, {} monsters added", size.fighters, size.monsters));
    engine::Engine::Reset();
}

// The figure a battle at the normal speed on the wall clock would give.
void BM_RealTimeRate(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kRealTimeStepsPerSecond);
    state.counters["steps"] = kRealTimeStepsPerSecond;
}

// Every run times the same steps of one battle: a step's cost changes over the battle's
// course, so a run's mean depended on how many steps the library chose to time.
BENCHMARK(BM_CrowdedBattle)
    ->DenseRange(0, 3)
    ->Iterations(kStepsPerBattle)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK(BM_RealTimeRate);

constexpr int kSizeCount = static_cast<int>(std::size(kSizes));

std::string RunName(int sizeIndex) {
    return fmt::format("BM_CrowdedBattle/{}/iterations:{}/real_time", sizeIndex, kStepsPerBattle);
}

std::vector<std::string> GrowthLines(const bench::Figures& rates) {
    std::vector<bench::SeriesPoint> points;
    for (int i = 0; i < kSizeCount; ++i) points.push_back({kSizes[i].fighters, RunName(i)});
    return bench::GrowthLines(rates, "crowded battle", "fighters", "step", points);
}

}  // namespace

// Steps a second of wall time; the ratios say how many times faster than real time the
// crowded battle runs at each size.
int main(int argc, char** argv) {
    std::vector<bench::Pairing> pairings;
    for (int i = 0; i < kSizeCount; ++i) {
        pairings.push_back({fmt::format("crowded battle, {} fighters, against real time", kSizes[i].fighters),
                            RunName(i), "BM_RealTimeRate"});
    }
    return bench::RunPaired(argc, argv, bench::Counter("steps"), "steps/s", pairings, GrowthLines);
}
