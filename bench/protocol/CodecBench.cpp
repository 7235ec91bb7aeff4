// Encode and decode of one battle player record (about 300 bytes, records
// nested three deep) with our codec and with protoc's generated C++ classes of
// the same common.proto. Target: ours within 2x of protoc's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common.pb.h"  // protoc's classes, in the global namespace
#include "bench/support/FigureReport.h"
#include "protocol/Codec.h"
#include "protocol/messages/common.pb.h"

namespace {

namespace ours = game::pb;

ours::ProtoBattlePlayerInfo OurSample() {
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
  for (int s = 0; s < 2; ++s) {
    auto& ship = player.shipInfos().emplace_back();
    ship.SetShipId(1001 + s);
    ship.SetMainShip(s == 0);
    ship.SetPosition(s);
    ship.SetLevel(30);
    ship.SetShipSrl(5000000000 + s);
    ship.SetDurability(0.875f);
    for (int a = 0; a < 4; ++a) {
      auto& attr = ship.allAttrs().emplace_back();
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
  auto& team = player.MutableChapterTeam();
  team.SetMainShip(5000000000);
  team.unlockedGridIds() = {1, 2, 3, 4};
  return player;
}

// The same values through protoc's classes: our bytes parsed by protoc.
::ProtoBattlePlayerInfo StockSample(const std::vector<uint8_t>& bytes) {
  ::ProtoBattlePlayerInfo player;
  player.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()));
  return player;
}

void BM_EncodeOurs(benchmark::State& state) {
  const auto player = OurSample();
  std::vector<uint8_t> out;
  for (auto _ : state) {
    out.clear();
    game::protocol::EncodeTo(player, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}

void BM_EncodeProtoc(benchmark::State& state) {
  const auto player = StockSample(game::protocol::Encode(OurSample()));
  std::string out;
  for (auto _ : state) {
    out.clear();
    player.AppendPartialToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}

void BM_DecodeOurs(benchmark::State& state) {
  const auto bytes = game::protocol::Encode(OurSample());
  for (auto _ : state) {
    auto player = game::protocol::Decode<ours::ProtoBattlePlayerInfo>(bytes);
    benchmark::DoNotOptimize(player);
  }
}

void BM_DecodeProtoc(benchmark::State& state) {
  const auto bytes = game::protocol::Encode(OurSample());
  for (auto _ : state) {
    ::ProtoBattlePlayerInfo player;
    benchmark::DoNotOptimize(player.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())));
  }
}

BENCHMARK(BM_EncodeOurs);
BENCHMARK(BM_EncodeProtoc);
BENCHMARK(BM_DecodeOurs);
BENCHMARK(BM_DecodeProtoc);

}  // namespace

// Each of our timings as a multiple of protoc's.
int main(int argc, char** argv) {
  return bench::RunWithSummary(argc, argv, bench::CpuTime, [](const bench::Figures& times) {
    for (const std::string op : {"Encode", "Decode"}) {
      const auto ours = bench::Compare(times, "BM_" + op + "Ours", "BM_" + op + "Protoc");
      if (ours && ours->figure > 0)
        std::printf("%s: ours %.0f ns, protoc %.0f ns per message, ratio %.2f (target <= 2)\n", op.c_str(),
                    ours->figure, ours->baseline, ours->ratio);
    }
  });
}
