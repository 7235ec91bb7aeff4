// CRC-32/MPEG-2 throughput beside zlib's (reflected) crc32 over the same
// buffer: the same work per byte, so zlib is the yardstick.
#include "bench/support/FigureReport.h"
#include "services/VerifyHelper.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

const std::vector<uint8_t>& Buffer() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> b(8 << 20);
        std::mt19937 rng(1);
        for (auto& x : b) x = uint8_t(rng());
        return b;
    }();
    return bytes;
}

void BM_Crc32Mpeg2(benchmark::State& state) {
    const auto& b = Buffer();
    for (auto _ : state) benchmark::DoNotOptimize(game::BM::VerifyHelper::GetCRC32(b));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.size()));
}

void BM_ZlibCrc32(benchmark::State& state) {
    const auto& b = Buffer();
    for (auto _ : state) benchmark::DoNotOptimize(crc32(0, b.data(), uInt(b.size())));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(b.size()));
}

BENCHMARK(BM_Crc32Mpeg2);
BENCHMARK(BM_ZlibCrc32);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunPaired(argc, argv, bench::RealTime, "us", {{"CRC-32 of 8 MiB", "BM_Crc32Mpeg2", "BM_ZlibCrc32"}});
}
