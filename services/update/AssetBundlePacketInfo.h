#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// The records of "FileLogs.txt", "GroupLogs.txt" and "DependLogs.txt": every run of
// text that starts with "<" and runs, on one line, to the next ">" at least one
// character later. Returns the insides in text order.
std::vector<std::string> ScanCatalogueRecords(std::string_view text);

// Whether a catalogue from the content server reads as a whole: every record has a
// bundle name that is a safe relative name, and there is at least one record unless
// `mayBeEmpty`. What is wrong goes to the error log, naming `logName`. A reader skips
// bad records; an update refuses the whole catalogue instead (an empty answer or a
// web page in place of a catalogue).
bool IsWholeCatalogue(std::string_view text, std::string_view logName, bool mayBeEmpty);

// An asset listed in "FileLogs.txt": its bundle and the asset paths it depends on.
struct FileAssetBundleInfo {
    std::string FilePath;
    std::string AssetBundleName;
    std::vector<std::string> Depends;
};

// A group of "GroupLogs.txt": every asset whose path contains GroupPath.
struct GroupAssetBundleInfo {
    std::string GroupPath;
    std::string AssetBundleName;
    std::vector<std::string> Depends;

    bool CheckIsGroup(std::string_view filePath) const { return filePath.find(GroupPath) != std::string_view::npos; }
};

// An asset of "DependLogs.txt", stored only as a dependency of others.
struct DependAssetBundleInfo {
    std::string DependPath;
    std::string AssetBundleName;
};

// The parsed catalogues of one content package.
class AssetBundlePacketInfo {
public:
    using DependList = std::shared_ptr<const std::vector<std::string>>;

    // An answered query: the bundle and its dependency bundles.
    struct BundleInfo {
        std::string abName;
        DependList depences;
    };

    // A record with fewer than two fields, a bundle name that is not a safe relative
    // name, or an asset path already listed in the same catalogue is written to the
    // error log and skipped (the first record of a path stays).
    void AnalysisInfos(std::string abPacketName, std::string_view fileLogTxt, std::string_view groupLogTxt,
                       std::string_view dependLogTxt);

    // The file record's bundle, else the first group's that the path lies in, else
    // the depend record's, else "".
    std::string GetABName(std::string_view filePath) const;

    // The bundle of the path and the bundles of its dependencies: those of its file
    // record, else those of every group it lies in, group after group, repeats kept,
    // "" for a dependency no record names. Remembered per path: later calls hand out
    // the same list.
    std::string GetABNameAndDepends(const std::string& filePath, DependList& dependList);

    const std::string& ABPacketName() const { return m_ABPacketName; }
    const std::unordered_map<std::string, FileAssetBundleInfo>& FileABInfoDic() const { return m_FileABInfoDic; }
    const std::vector<GroupAssetBundleInfo>& GroupABList() const { return m_GroupABList; }
    const std::unordered_map<std::string, DependAssetBundleInfo>& DependABDic() const { return m_DependABDic; }

private:
    std::string m_ABPacketName;
    std::unordered_map<std::string, FileAssetBundleInfo> m_FileABInfoDic;
    std::vector<GroupAssetBundleInfo> m_GroupABList;
    std::unordered_map<std::string, DependAssetBundleInfo> m_DependABDic;
    std::unordered_map<std::string, BundleInfo> m_BundleInfoDic;
};

}  // namespace game
