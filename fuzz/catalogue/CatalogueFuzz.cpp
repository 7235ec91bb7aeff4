// libFuzzer target: the text catalogues of a content package. The records of
// "FileLogs.txt", "GroupLogs.txt" and "DependLogs.txt" are parsed and every listed
// path is looked up; the same text is read as "VersionLogs.txt", whose entries must
// survive the bundler's form unchanged, and as "CRCLog.txt".
//
// Input: the file, group and depend catalogues separated by zero bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "services/update/AssetBundlePacketInfo.h"
#include "services/update/CRCLog.h"
#include "services/update/VersionLogs.h"

namespace {

bool SameEntries(const game::VersionLogs& a, const game::VersionLogs& b) {
    if (a.bundleTime != b.bundleTime || a.version != b.version || a.files.size() != b.files.size()) return false;
    for (size_t i = 0; i < a.files.size(); ++i) {
        const auto& x = a.files[i];
        const auto& y = b.files[i];
        if (x.fileName != y.fileName || x.size != y.size || x.crc != y.crc) return false;
    }
    return true;
}

}  // namespace

// The parsers' error lines would flood the fuzzer's output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    std::string_view rest = text;
    for (std::string_view& part : parts) {
        const size_t zero = rest.find('\0');
        part = rest.substr(0, zero);
        rest = zero == std::string_view::npos ? std::string_view() : rest.substr(zero + 1);
    }

    game::AssetBundlePacketInfo info;
    info.AnalysisInfos("OrginAsset", parts[0], parts[1], parts[2]);
    for (const std::string& record : game::ScanCatalogueRecords(text)) {
        const std::string path = record.substr(0, record.find('|'));
        game::AssetBundlePacketInfo::DependList depends;
        const std::string bundle = info.GetABNameAndDepends(path, depends);
        game::AssetBundlePacketInfo::DependList again;
        if (info.GetABNameAndDepends(path, again) != bundle || again != depends) std::abort();
    }

    const game::VersionLogs logs = game::VersionLogs::Parse(text);
    if (!SameEntries(game::VersionLogs::Parse(logs.Format()), logs)) std::abort();

    game::CRCLog::CRCTable table;
    game::CRCLog::Read(text, table);
    return 0;
}
