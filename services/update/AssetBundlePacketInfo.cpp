/*
 * Reads three text catalogues into lookup tables and answers which bundle holds an asset and which
 * bundles it depends on. ScanCatalogueRecords() cuts the text into records, ReadRecord() splits
 * and checks each one, and AnalysisInfos() stores the usable ones. IsWholeCatalogue() runs the
 * same scan and check but stores nothing. Fill the tables before the first GetABNameAndDepends()
 * call, since the answers remembered there are not worked out again when records are added.
 */
#include "services/update/AssetBundlePacketInfo.h"

#include <optional>

#include "core/util/StringUtil.h"
#include "platform/engine/Debug.h"
#include "services/update/ContentPath.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game {
namespace {

// The fields of one record, or nothing (logged) when it is not usable.
std::optional<std::vector<std::string>> ReadRecord(const std::string& inside, std::string_view logName) {
    // A record "a|b|c" gives the path a, the bundle b and the dependency c. The minimum of two
    // fields is what lets callers use fields[0], fields[1] and begin() + 2 unchecked.
    std::vector<std::string> fields = Split(inside, '|');
    if (fields.size() < 2) {
        engine::Debug::LogErrorFormat("{0}: record <{1}> has no bundle name", logName, inside);
        return std::nullopt;
    }
    if (!ContentPath::CheckName(fields[1], std::string(logName) + " bundle name")) return std::nullopt;
    return fields;
}

// The fields of each usable record of one catalogue; `logName` names it in errors.
std::vector<std::vector<std::string>> ReadRecords(std::string_view text, std::string_view logName) {
    std::vector<std::vector<std::string>> records;
    for (const std::string& inside : ScanCatalogueRecords(text)) {
        if (auto fields = ReadRecord(inside, logName)) records.push_back(std::move(*fields));
    }
    return records;
}

// emplace leaves an existing entry alone, which keeps the first record. `path` must not refer into
// `record`, which is moved from before the path is logged.
template <class Map, class Record>
void AddUnique(Map& map, std::string_view logName, Record record, const std::string& path) {
    if (!map.emplace(path, std::move(record)).second) {
        engine::Debug::LogErrorFormat("{0}: the asset path '{1}' is listed twice; the first record stays", logName,
                                      path);
    }
}

}  // namespace

std::vector<std::string> ScanCatalogueRecords(std::string_view text) {
    std::vector<std::string> records;
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        // The first character after "<" belongs to the record whatever it is (a ">" too).
        const size_t lineEnd = std::min(text.find('\n', pos + 1), text.size());
        // The search starts two past "<", so "<>x>" yields ">x" and "<a|b>" yields "a|b". A "<"
        // with nothing after it on its line has no close.
        const size_t close = pos + 2 <= lineEnd ? text.find('>', pos + 2) : std::string_view::npos;
        if (pos + 1 >= lineEnd || close == std::string_view::npos || close >= lineEnd) {
            // Only this "<" is given up; a later one, even on the same line, still gets its
            // chance.
            ++pos;
            continue;
        }
        records.emplace_back(text.substr(pos + 1, close - pos - 1));
        pos = close + 1;
    }
    return records;
}

bool IsWholeCatalogue(std::string_view text, std::string_view logName, bool mayBeEmpty) {
    const std::vector<std::string> records = ScanCatalogueRecords(text);
    for (const std::string& inside : records) {
        // Stops at the first bad record, so only that one is logged. The "<html>" of a web page
        // fails here, as "html" has a single field. Repeated asset paths are not checked.
        if (!ReadRecord(inside, logName)) return false;
    }
    if (records.empty() && !mayBeEmpty) {
        engine::Debug::LogErrorFormat("{0}: no record in {1} bytes", logName, text.size());
        return false;
    }
    return true;
}

void AssetBundlePacketInfo::AnalysisInfos(std::string abPacketName, std::string_view fileLogTxt,
                                          std::string_view groupLogTxt, std::string_view dependLogTxt) {
    HOTFIX_HOOK(methods::AssetBundlePacketInfo::AnalysisInfos, void, this, abPacketName, std::string(fileLogTxt),
                std::string(groupLogTxt), std::string(dependLogTxt));
    m_ABPacketName = std::move(abPacketName);
    for (auto& fields : ReadRecords(fileLogTxt, "FileLogs.txt")) {
        // The strings are copied out of `fields`, so fields[0] is still intact as the key on the
        // next line. With just two fields the dependency list is empty.
        FileAssetBundleInfo info{fields[0], fields[1], {fields.begin() + 2, fields.end()}};
        AddUnique(m_FileABInfoDic, "FileLogs.txt", std::move(info), fields[0]);
    }
    for (auto& fields : ReadRecords(groupLogTxt, "GroupLogs.txt")) {
        // Groups stay in text order and repeats are kept, because GetABName() takes the first
        // match.
        m_GroupABList.push_back({fields[0], fields[1], {fields.begin() + 2, fields.end()}});
    }
    for (auto& fields : ReadRecords(dependLogTxt, "DependLogs.txt")) {
        AddUnique(m_DependABDic, "DependLogs.txt", DependAssetBundleInfo{fields[0], fields[1]}, fields[0]);
    }
}

// File and depend records need the exact path, while a group matches by substring anywhere in it.
// An empty GroupPath would therefore match every path that has no file record.
std::string AssetBundlePacketInfo::GetABName(std::string_view filePath) const {
    HOTFIX_HOOK(methods::AssetBundlePacketInfo::GetABName, std::string, const_cast<AssetBundlePacketInfo*>(this),
                std::string(filePath));
    if (auto file = m_FileABInfoDic.find(std::string(filePath)); file != m_FileABInfoDic.end()) {
        return file->second.AssetBundleName;
    }
    for (const auto& group : m_GroupABList) {
        if (group.CheckIsGroup(filePath)) return group.AssetBundleName;
    }
    if (auto depend = m_DependABDic.find(std::string(filePath)); depend != m_DependABDic.end()) {
        return depend->second.AssetBundleName;
    }
    return {};
}

std::string AssetBundlePacketInfo::GetABNameAndDepends(const std::string& filePath, DependList& dependList) {
    HOTFIX_HOOK(methods::AssetBundlePacketInfo::GetABNameAndDepends, std::string, this, filePath, dependList);
    // Answers for unknown paths are remembered too, as "" with an empty list.
    if (auto known = m_BundleInfoDic.find(filePath); known != m_BundleInfoDic.end()) {
        dependList = known->second.depences;
        return known->second.abName;
    }
    auto depends = std::make_shared<std::vector<std::string>>();
    if (auto file = m_FileABInfoDic.find(filePath); file != m_FileABInfoDic.end()) {
        // Goes one level deep: the dependencies of a dependency are not followed. A file record
        // without dependencies still keeps the groups from being consulted.
        for (const auto& dependency : file->second.Depends) depends->push_back(GetABName(dependency));
    } else {
        for (const auto& group : m_GroupABList) {
            if (!group.CheckIsGroup(filePath)) continue;
            // The bundle comes from the first matching group but the dependencies come from all of
            // them. For "ui/icon/a.png" with groups "ui/" and "icon/" in that order, the bundle is
            // that of "ui/" and the list joins both.
            for (const auto& dependency : group.Depends) depends->push_back(GetABName(dependency));
        }
    }
    BundleInfo info{GetABName(filePath), std::move(depends)};
    dependList = info.depences;
    m_BundleInfoDic.emplace(filePath, info);
    return info.abName;
}

}  // namespace game
