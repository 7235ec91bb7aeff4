/*
 * Covers the text formats that describe downloadable content: bracketed catalogue records, version
 * lists with one file per line, and the names allowed in both. Records are first scanned out of
 * the text, then AssetBundlePacketInfo looks up bundles and dependencies in them, while
 * VersionLogs reads a header and its file lines. Bad entries are mostly skipped and logged, so
 * many tests check the answers together with the number of log messages. IsWholeCatalogue is
 * stricter and rejects a text for a single bad record.
 */
#include <gtest/gtest.h>

#include "services/update/AssetBundlePacketInfo.h"
#include "services/update/ContentPath.h"
#include "services/update/VersionLogs.h"
#include "tests/content/ContentFixture.h"

namespace {

using game::AssetBundlePacketInfo;
using game::ContentPath;
using game::ScanCatalogueRecords;
using game::VersionLogs;

// A record needs at least one character between its brackets. In "<>>" the first ">" is that
// character and the second one closes the record, while "<>" has nothing left to close it. An
// unclosed "<open" is dropped at the end of its line and the scan goes on with the next.
TEST(CatalogueRecords, AreTheShortestBracketedRunsOfOneLine) {
    const struct {
        const char* text;
        std::vector<std::string> records;
    } cases[] = {
        {"<a|b>", {"a|b"}},
        {"noise <a|b> between <c|d|e> end", {"a|b", "c|d|e"}},
        {"<>>", {">"}},  // the first character after "<" always belongs in
        {"<<a>", {"<a"}},
        {"<a\n|b>", {}},  // a record never crosses a line
        {"<a|b>\r\n<c|d>\r\n", {"a|b", "c|d"}},
        {"<open\n<x|y>", {"x|y"}},
        {"<>", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScanCatalogueRecords(c.text), c.records) << c.text;
}

class PacketInfoTest : public ContentTest {};

TEST_F(PacketInfoTest, BundleComesFromFileThenFirstGroupThenDependRecord) {
    AssetBundlePacketInfo info;
    // The three texts are the file, group and depend records. A file record holds a path, its
    // bundle and the paths it depends on; a group record starts with a path prefix instead; a
    // depend record just ties a path to a bundle.
    info.AnalysisInfos("OrginAsset",
                       "<Assets/CellResources/UI/A.prefab|ui.ab|Assets/CellResources/Icons/i.png|Assets/Missing.png>",
                       "<Assets/CellResources/UI/|uigroup.ab|Assets/CellResources/Icons/i.png>"
                       "<Assets/CellResources/UI/B|b.ab|Assets/CellResources/Shared/s.mat>",
                       "<Assets/CellResources/Icons/i.png|icons.ab><Assets/CellResources/Shared/s.mat|shared.ab>");
    // A.prefab also lies under the first group's prefix, but its own file record is asked first.
    EXPECT_EQ(info.GetABName("Assets/CellResources/UI/A.prefab"), "ui.ab");
    EXPECT_EQ(info.GetABName("Assets/CellResources/UI/B.prefab"), "uigroup.ab");
    EXPECT_EQ(info.GetABName("Assets/Elsewhere/x.txt"), "");

    AssetBundlePacketInfo::DependList depends;
    EXPECT_EQ(info.GetABNameAndDepends("Assets/CellResources/UI/A.prefab", depends), "ui.ab");
    // Dependency paths are turned into bundle names one by one. Assets/Missing.png has no record,
    // so an empty name keeps its place in the list.
    EXPECT_EQ(*depends, (std::vector<std::string>{"icons.ab", ""}));

    // Inside two groups: the first group's bundle, the dependencies of both.
    EXPECT_EQ(info.GetABNameAndDepends("Assets/CellResources/UI/B.prefab", depends), "uigroup.ab");
    EXPECT_EQ(*depends, (std::vector<std::string>{"icons.ab", "shared.ab"}));

    AssetBundlePacketInfo::DependList again;
    info.GetABNameAndDepends("Assets/CellResources/UI/B.prefab", again);
    // Comparing the pointers shows that the second call handed out the same list instead of
    // building an equal one.
    EXPECT_EQ(again.get(), depends.get()) << "a path's answer is remembered";
}

TEST_F(PacketInfoTest, UnsafeBundleNamesShortAndRepeatedRecordsAreRefusedAndLogged) {
    AssetBundlePacketInfo info;
    // Three names leave the folder: one climbs, one is absolute and one has a drive letter. The
    // second record for c.png loses to the first, and "lonely" has no bundle at all.
    info.AnalysisInfos("OrginAsset", "<a.png|../x><b.png|sub/b.ab><c.png|c.ab><c.png|c2.ab><lonely>", "<g/|/abs.ab>",
                       "<d.png|C:\\d.ab>");
    EXPECT_EQ(info.GetABName("a.png"), "");
    EXPECT_EQ(info.GetABName("b.png"), "sub/b.ab");
    EXPECT_EQ(info.GetABName("c.png"), "c.ab");
    EXPECT_EQ(info.GetABName("g/x.png"), "");
    EXPECT_EQ(info.GetABName("d.png"), "");
    EXPECT_EQ(Logged("refused"), 3);
    EXPECT_EQ(Logged("listed twice"), 1);
    EXPECT_EQ(Logged("no bundle name"), 1);
}

// Two dots are refused as a whole path component but pass inside a name such as "a..b". Both
// slashes separate components, an empty component is refused, and "a\..\b" fails even though it
// would end up inside the folder.
TEST(ContentPathNames, OnlyRelativeNamesInsideTheFolderPass) {
    for (const char* name : {"a.ab", "sub/a.ab", "sub\\a.ab", "a..b", ".hidden", "./a"}) {
        EXPECT_TRUE(ContentPath::IsSafeRelativeName(name)) << name;
    }
    for (const char* name :
         {"", "../x", "a/../../x", "..", "/etc/passwd", "\\x", "C:x", "c:\\x", "a//b", "a/", "a\\..\\b"}) {
        EXPECT_FALSE(ContentPath::IsSafeRelativeName(name)) << name;
    }
}

class VersionLogsTest : public ContentTest {};

TEST_F(VersionLogsTest, ParsesHeaderAndFilesSkippingBlankAndBadLines) {
    // Two of the lines are malformed, one by a size that is no number and one by a missing
    // checksum. The climbing name is counted apart from them, the blank line is skipped silently,
    // and the extra field after the first checksum is ignored.
    const VersionLogs logs = VersionLogs::Parse(
        "2024-01-02 03:04|17\r\n"
        "a.ab|10|4294967295|extra\r\n"
        "   \r\n"
        "b.ab|x|1\n"
        "c.ab|5\n"
        "../escape.ab|1|1\n"
        "sub/d.ab|0|0\n");
    EXPECT_EQ(logs.bundleTime, "2024-01-02 03:04");
    EXPECT_EQ(logs.version, 17);
    ASSERT_EQ(logs.files.size(), 2u);
    EXPECT_EQ(logs.files[0].fileName, "a.ab");
    EXPECT_EQ(logs.files[0].size, 10);
    // This is the largest unsigned 32-bit value, which a signed field of that width could not
    // hold.
    EXPECT_EQ(logs.files[0].crc, 4294967295u);
    EXPECT_EQ(logs.files[1].fileName, "sub/d.ab");
    EXPECT_EQ(Logged("is not 'name|size|crc'"), 2);
    EXPECT_EQ(Logged("refused"), 1);
}

// Sizes run from 0 to 2147483647, the largest signed 32-bit value; one more is refused.
TEST_F(VersionLogsTest, SizesOutsideWhatADownloadMayBeMakeTheLineMalformed) {
    const struct {
        const char* line;
        bool taken;
    } cases[] = {
        {"a.ab|0|1", true},           {"a.ab|2147483647|1", true},
        {"a.ab|2147483648|1", false}, {"a.ab|9223372036854775807|1", false},
        {"a.ab|-1|1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(VersionLogs::ParseFileLine(c.line, "test").has_value(), c.taken) << c.line;
}

// 4294967296 is 2 to the power of 32 and would become 0 if it were cut to 32 bits, so it has to
// fail instead. A header on the second line is not looked for.
TEST_F(VersionLogsTest, AHeaderIsATimeAndA32BitVersionOnTheFirstLine) {
    const struct {
        const char* text;
        std::optional<int32_t> version;
    } cases[] = {
        {"2024-01-02|17\na.ab|1|1", 17},
        {"INIT|0", 0},
        {"t|-3|x\r\n", -3},
        {"", std::nullopt},
        {"<html><body>Sign in</body></html>", std::nullopt},
        {"t|v2\n", std::nullopt},
        {"t|4294967296", std::nullopt},
        {"\nt|1", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto header = VersionLogs::ParseHeader(c.text);
        // The comparison is between optionals, so a refused header cannot pass for the valid
        // version 0.
        EXPECT_EQ(header ? std::optional<int32_t>(header->version) : std::nullopt, c.version) << c.text;
    }
}

// The tags of a web page scan as records, but they carry no bundle name. Such a page is therefore
// refused even where an empty catalogue is allowed. Text made of blanks and line breaks counts as
// empty.
TEST(WholeCatalogues, EveryRecordNeedsASafeBundleNameAndOnlyAnOptionalOneMayBeEmpty) {
    const struct {
        const char* text;
        bool mayBeEmpty;
        bool whole;
    } cases[] = {
        {"<a.png|a.ab>\n<b.png|b.ab|a.png>\n", false, true},
        {"text outside <a.png|a.ab> is ignored", false, true},
        {"", true, true},
        {"", false, false},
        {"\r\n  \n", false, false},
        {"<!DOCTYPE html>\n<html><body>Sign in</body></html>", true, false},
        {"<a.png|a.ab>\n<lonely>", false, false},
        {"<a.png|../x.ab>", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(game::IsWholeCatalogue(c.text, "test", c.mayBeEmpty), c.whole) << c.text;
}

TEST_F(VersionLogsTest, UnreadTextIsVersionZeroWithoutFiles) {
    // The Unread text is itself a valid header, which is why parsing it logs no error.
    const VersionLogs logs = VersionLogs::Parse(VersionLogs::Unread);
    EXPECT_EQ(logs.version, 0);
    EXPECT_TRUE(logs.files.empty());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(VersionLogsTest, FormatParsesBack) {
    // The second file has size 0 and the largest checksum, so both ends of the ranges go through
    // Format and Parse.
    VersionLogs logs{"t", 3, {{"a.ab", 12, 99}, {"b.ab", 0, 4294967295u}}};
    const VersionLogs back = VersionLogs::Parse(logs.Format());
    EXPECT_EQ(back.version, 3);
    ASSERT_EQ(back.files.size(), 2u);
    EXPECT_EQ(back.files[1].crc, 4294967295u);
}

}  // namespace
