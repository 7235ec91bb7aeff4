// CRC-32/MPEG-2 beside zlib's (reflected) crc32 over the same bytes in memory,
// at the sizes of content files from a catalogue line to a large bundle: the
// same work per byte (one table step), so zlib is the yardstick. Both read the
// same buffer, which starts one byte past an aligned address so that neither
// side gets an aligned start for free.
#include "bench/support/FigureReport.h"
#include "services/VerifyHelper.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <zlib.h>

#include <random>
#include <span>
#include <vector>

namespace {

constexpr size_t kSizes[] = {16, 256, 4095, 4096, 64 << 10, 1 << 20, 8 << 20};

std::span<const uint8_t> Bytes(size_t size) {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> b((8 << 20) + 1);
        std::mt19937 rng(1);
        for (auto& x : b) x = uint8_t(rng());
        return b;
    }();
    return std::span(bytes).subspan(1, size);
}

void SetBytes(benchmark::State& state, size_t size) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}

void BM_Crc32Mpeg2(benchmark::State& state) {
    const auto bytes = Bytes(size_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(game::BM::VerifyHelper::GetCRC32(bytes));
    }
    SetBytes(state, bytes.size());
}

void BM_ZlibCrc32(benchmark::State& state) {
    const auto bytes = Bytes(size_t(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bytes.data());
        benchmark::DoNotOptimize(crc32(0, bytes.data(), uInt(bytes.size())));
    }
    SetBytes(state, bytes.size());
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (size_t size : kSizes) b->Arg(int64_t(size));
    b->Unit(benchmark::kNanosecond);
}

BENCHMARK(BM_Crc32Mpeg2)->Apply(Sizes);
BENCHMARK(BM_ZlibCrc32)->Apply(Sizes);

std::vector<bench::Pairing> Pairings() {
    std::vector<bench::Pairing> pairings;
    for (size_t size : kSizes)
        pairings.push_back({fmt::format("CRC-32 of {} bytes", size), fmt::format("BM_Crc32Mpeg2/{}", size),
                            fmt::format("BM_ZlibCrc32/{}", size)});
    return pairings;
}

}  // namespace

int main(int argc, char** argv) { return bench::RunPaired(argc, argv, bench::RealTime, "ns", Pairings()); }
