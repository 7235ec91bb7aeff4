// The update's acceptance check of downloaded files (size and CRC-32/MPEG-2 against
// the catalogue, BundleDownloadInfo::Matches) over 200 MB of sample content, beside
// zlib's crc32 (a different, reflected CRC with the same work per byte) over the same
// buffers in the same run. The target is at most 1.2 times zlib's time.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/support/FigureReport.h"
#include "services/VerifyHelper.h"
#include "services/update/UpdateBundleDataInfo.h"

namespace {

constexpr size_t kFileBytes = 1 << 20;
constexpr size_t kFiles = 200;

struct DownloadedFile {
    std::string bytes;
    game::BundleDownloadInfo listed;
};

// 200 files of 1 MiB made of the sample content's bundle bytes, each with its
// catalogue entry.
const std::vector<DownloadedFile>& Files() {
    static const std::vector<DownloadedFile> files = [] {
        std::string sample;
        const auto folder = std::filesystem::path(GAME_BINARY_DIR) / "content/StreamingAssets";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            sample.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (sample.empty()) sample = "no sample content was built";
        std::vector<DownloadedFile> made(kFiles);
        size_t at = 0;
        for (size_t i = 0; i < kFiles; ++i) {
            std::string& bytes = made[i].bytes;
            bytes.reserve(kFileBytes);
            while (bytes.size() < kFileBytes) {
                const size_t take = std::min(kFileBytes - bytes.size(), sample.size() - at);
                bytes.append(sample, at, take);
                at = (at + take) % sample.size();
            }
            made[i].listed = {static_cast<int64_t>(bytes.size()), game::BM::VerifyHelper::GetCRC32(bytes)};
        }
        return made;
    }();
    return files;
}

void BytesPerIteration(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFiles * kFileBytes));
}

void BM_UpdateAcceptsDownloads(benchmark::State& state) {
    const auto& files = Files();
    for (auto _ : state) {
        size_t accepted = 0;
        for (const DownloadedFile& file : files) {
            uint32_t crc = 0;
            accepted += file.listed.Matches(file.bytes, crc);
        }
        if (accepted != files.size()) state.SkipWithError("a sample file was refused");
        benchmark::DoNotOptimize(accepted);
    }
    BytesPerIteration(state);
}

void BM_ZlibCrc32(benchmark::State& state) {
    const auto& files = Files();
    for (auto _ : state) {
        uLong crc = 0;
        for (const DownloadedFile& file : files) {
            crc ^= crc32(0, reinterpret_cast<const Bytef*>(file.bytes.data()), static_cast<uInt>(file.bytes.size()));
        }
        benchmark::DoNotOptimize(crc);
    }
    BytesPerIteration(state);
}

BENCHMARK(BM_UpdateAcceptsDownloads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibCrc32)->Unit(benchmark::kMillisecond);

}  // namespace

// The update check's time against zlib's crc32 of the same files (target <= 1.2).
int main(int argc, char** argv) {
    return bench::RunPaired(argc, argv, bench::RealTime, "ms",
                            {{"update check of the sample downloads", "BM_UpdateAcceptsDownloads", "BM_ZlibCrc32"}});
}
