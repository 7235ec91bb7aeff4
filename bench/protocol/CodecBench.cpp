// Encode and decode with our codec and with protoc's generated C++ classes of the
// same schema files, for three sizes of message: a record of two 64-bit numbers,
// one battle player (about 300 bytes, records nested three deep) and a chapter
// battle's start (200 ships with their forts, equipment, planes and attributes).
// protoc decodes into a new object, as our codec does, and also into one object
// reused. Figures are CPU ns per message; target: encode within 1.2x of protoc,
// decode ahead of it.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "chapter.pb.h"  // protoc's classes, in the global namespace
#include "common.pb.h"
#include "bench/support/FigureReport.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/common.pb.h"

namespace {

namespace ours = game::pb;

// Ids and serial numbers grow with `s`, so the ships of one player differ from each other. Each
// reference taken here is used only before its own list grows again, so a reallocation cannot
// leave it dangling.
void AddShip(ours::ProtoBattlePlayerInfo& player, int s) {
    auto& ship = player.shipInfos().emplace_back();
    ship.SetShipId(1001 + s);
    ship.SetMainShip(s == 0);
    ship.SetPosition(s);
    ship.SetLevel(30);
    // Needs 64 bits. Ship 0 gets 5000000000, the number Player() gives its team as the main ship,
    // so the two values must change together.
    ship.SetShipSrl(5000000000 + s);
    ship.SetDurability(0.875f);
    for (int a = 0; a < 4; ++a) {
        auto& attr = ship.allAttrs().emplace_back();
        // The four passes give types 150, 250, 350 and 450 with values 1250.5, 2501, 3751.5 and
        // 5002.
        attr.SetType(150 + 100 * a);
        attr.SetValue(1250.5f * (a + 1));
    }
    auto& fort = ship.fortInfos().emplace_back();
    fort.SetFortId(77 + s);
    fort.SetLevel(5);
    auto& equip = fort.MutableEquipInfo();
    equip.SetEquipId(300 + s);
    equip.SetUnlock(true);
    equip.SetPosition(1);
    auto& develop = equip.developInfos().emplace_back();
    develop.SetAttr(302);
    develop.SetUpCnt(3);
    auto& plane = ship.planes().emplace_back();
    plane.SetPlaneId(21);
    plane.SetLevel(4);
    plane.SetQuality(2);
    plane.SetPlaneSrl(900 + s);
}

// Everything except the number of ships is fixed and nothing is random, so repeated calls build
// equal messages. The benchmarks of one kind rely on this: each builds its own sample, yet all
// work on the same values.
ours::ProtoBattlePlayerInfo Player(int ships) {
    ours::ProtoBattlePlayerInfo player;
    player.SetPlayerId(1234567890123);
    player.SetPlayerName("Commander");
    player.SetPower(98765);
    player.SetBattleLicenceLv(12);
    player.SetCurEnergy(57.5f);
    player.SetUnionName("Star Fleet");
    player.titleIds() = {3, 17, 41};
    for (int m = 1; m <= 3; ++m) {
        auto& money = player.moneys().emplace_back();
        money.SetKey(m);
        money.SetValue(int64_t{1000000} * m);
    }
    for (int s = 0; s < ships; ++s) AddShip(player, s);
    auto& team = player.MutableChapterTeam();
    // Matches the first ship's serial number, so `ships` must be at least 1 for the team to point
    // at a ship in the list.
    team.SetMainShip(5000000000);
    team.unlockedGridIds() = {1, 2, 3, 4};
    return player;
}

ours::Long2Long SmallSample() {
    ours::Long2Long pair;
    // The key does not fit in 32 bits and the value below is negative, so neither can pass as a
    // small unsigned number.
    pair.SetKey(5000000000123);
    pair.SetValue(-42);
    return pair;
}

ours::ProtoBattlePlayerInfo PlayerSample() { return Player(2); }

ours::S2CChallengeChapter BattleStartSample() {
    ours::S2CChallengeChapter start;
    start.SetChapterId(12);
    start.SetLeftQuickPassCnt(3);
    // Ships 0 to 199, with ship ids 1001 to 1200.
    start.SetBattlePlayerInfo(Player(200));
    start.SetMileAge(4500);
    return start;
}

// One message kind: our class, protoc's, and how our sample is made. protoc's
// object is our bytes parsed, so both hold the same values.
template <class Ours, class Stock>
struct Kind {
    const char* name;
    Ours (*sample)();

    void Register() const {
        const std::string suffix = std::string("/") + name;
        // The lambdas run later, inside RunPaired, so they capture a copy of the function pointer
        // rather than `this` and do not depend on this object's lifetime.
        auto sampleOf = sample;
        benchmark::RegisterBenchmark(("BM_EncodeOurs" + suffix).c_str(), [sampleOf](benchmark::State& state) {
            const Ours message = sampleOf();
            std::vector<uint8_t> out;
            for (auto _ : state) {
                // Clearing keeps the vector's capacity, so once the buffer has grown, later
                // iterations time the encoding and not the allocation.
                out.clear();
                game::protocol::EncodeTo(message, out);
                benchmark::DoNotOptimize(out.data());
            }
            state.counters["bytes"] = static_cast<double>(out.size());
        });
        benchmark::RegisterBenchmark(("BM_EncodeProtoc" + suffix).c_str(), [sampleOf](benchmark::State& state) {
            const std::vector<uint8_t> bytes = game::protocol::Encode(sampleOf());
            Stock message;
            // Done before the loop, so filling protoc's object is not timed. The partial calls
            // skip the check for missing required fields.
            message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
            std::string out;
            for (auto _ : state) {
                out.clear();
                message.AppendPartialToString(&out);
                benchmark::DoNotOptimize(out.data());
            }
            // Compares lengths only, not contents. A mismatch marks the run as failed, so the
            // reporter takes no figure from it and the encode line is left out of the summary.
            if (out.size() != bytes.size()) state.SkipWithError("protoc's bytes differ in size from ours");
        });
        benchmark::RegisterBenchmark(("BM_DecodeOurs" + suffix).c_str(), [sampleOf](benchmark::State& state) {
            const std::vector<uint8_t> bytes = game::protocol::Encode(sampleOf());
            for (auto _ : state) {
                // The message is built and destroyed in every iteration, so its allocations and
                // their release are part of the time.
                auto message = game::protocol::Decode<Ours>(bytes);
                benchmark::DoNotOptimize(message);
            }
        });
        benchmark::RegisterBenchmark(("BM_DecodeProtoc" + suffix).c_str(), [sampleOf](benchmark::State& state) {
            const std::vector<uint8_t> bytes = game::protocol::Encode(sampleOf());
            for (auto _ : state) {
                // Declared inside the loop to match our decoder; moving it out would turn this
                // into the reused case below.
                Stock message;
                benchmark::DoNotOptimize(message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())));
            }
        });
        benchmark::RegisterBenchmark(("BM_DecodeProtocReused" + suffix).c_str(), [sampleOf](benchmark::State& state) {
            const std::vector<uint8_t> bytes = game::protocol::Encode(sampleOf());
            // Parsing clears the object first but can keep memory it already holds, so later
            // iterations save allocations that the fresh-object benchmark pays for.
            Stock message;
            for (auto _ : state) {
                benchmark::DoNotOptimize(message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())));
            }
        });
    }

    // These names must equal the ones Register() builds, such as "BM_EncodeOurs/two_int64": a name
    // without a figure drops its line from the summary with no error. Our decode run is measured
    // once and set against both protoc variants.
    std::vector<bench::Pairing> Pairings() const {
        const std::string suffix = std::string("/") + name;
        return {{"encode " + std::string(name), "BM_EncodeOurs" + suffix, "BM_EncodeProtoc" + suffix},
                {"decode " + std::string(name), "BM_DecodeOurs" + suffix, "BM_DecodeProtoc" + suffix},
                {"decode " + std::string(name) + " (protoc reuses its object)", "BM_DecodeOurs" + suffix,
                 "BM_DecodeProtocReused" + suffix}};
    }
};

}  // namespace

int main(int argc, char** argv) {
    const Kind<ours::Long2Long, ::Long2Long> small{"two_int64", SmallSample};
    const Kind<ours::ProtoBattlePlayerInfo, ::ProtoBattlePlayerInfo> player{"battle_player", PlayerSample};
    const Kind<ours::S2CChallengeChapter, ::S2CChallengeChapter> start{"battle_start_200_ships", BattleStartSample};
    std::vector<bench::Pairing> pairings;
    // Generic because each kind is a different type. Registration has to happen before RunPaired,
    // which runs what is registered by then.
    auto add = [&](const auto& kind) {
        kind.Register();
        for (auto& pairing : kind.Pairings()) pairings.push_back(std::move(pairing));
    };
    add(small);
    add(player);
    add(start);
    // The unit is only a printed label. It holds because these benchmarks keep the library's
    // default unit, nanoseconds; setting another on them means changing it here too.
    return bench::RunPaired(argc, argv, bench::CpuTime, "ns", pairings);
}
