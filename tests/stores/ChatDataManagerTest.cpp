// The chat history file: what the scripts hand over, how it is written, and what
// happens to another account's history and to a file that is no history.

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "core/stores/ChatDataManager.h"
#include "tests/stores/StoresFixture.h"

namespace storestest {
namespace {

using game::ChatDataManager;

// Every fsync of this program, with what the chat file held at that moment.
struct Sync {
    // Found through the descriptor; empty when the link cannot be read.
    std::string path;
    // Size of the file being synced, which need not be the chat file.
    int64_t size = 0;
    bool fileHoldsNewHistory = false;
};
// Grows with every call in the program, so a test clears it just before the write it wants to
// observe.
std::vector<Sync> syncs;

}  // namespace
}  // namespace storestest

// Stands in for the C library's fsync in this test program, records the call and syncs.
extern "C" int fsync(int fd) {
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink adds no terminating zero, so the path is built from the returned length.
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    struct stat info {};
    ::fstat(fd, &info);
    storestest::Sync sync;
    sync.path = length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
    sync.size = info.st_size;
    // Opened by name and not through the descriptor, so it shows whether the rename has already
    // happened. A missing file reads as empty text.
    std::ifstream chat(game::ChatDataManager::FilePath(), std::ios::binary);
    std::ostringstream text;
    text << chat.rdbuf();
    sync.fileHoldsNewHistory = text.str().find("\"new\"") != std::string::npos;
    storestest::syncs.push_back(std::move(sync));
    // Goes straight to the kernel; calling fsync here would call this function again without end.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace storestest {
namespace {

class ChatHistory : public StoresTest {
protected:
    std::filesystem::path ChatFile() const { return ChatDataManager::FilePath(); }
    std::optional<std::string> Chat() const { return FileText(ChatFile()); }
    // Each call is a chunk of its own, so locals are gone afterwards; scripts hand results back
    // through the global text.
    void Run(const std::string& code) { lua.DoString("local chat = ChatDataManager.Instance\n" + code); }
};

// Friend 9 is given before 7 and message 2 before 1, yet the file lists both in ascending order.
// Members the script leaves out are written as 0 or an empty string.
TEST_F(ChatHistory, WritesOneJsonObjectWithTheMembersInRecordOrder) {
    Run(R"(chat:AddChatData("1001", {
        [9] = { { msg = "b", index = 2 } },
        [7] = { [2] = { msg = "second" },
                [1] = { playerId = 1001, receiveId = 7, sendTime = 1700000000123, firstSendTime = "10:00",
                        msg = "first", state = 1, index = 1, channelType = 4 } },
    }))");
    EXPECT_EQ(
        Chat().value_or(""),
        R"({"data":{"1001":[)"
        R"({"friendId":7,"chatList":[)"
        R"({"playerId":1001,"receiveId":7,"sendTime":1700000000123,"firstSendTime":"10:00","msg":"first","state":1,"index":1,"channelType":4},)"
        R"({"playerId":0,"receiveId":0,"sendTime":0,"firstSendTime":"","msg":"second","state":0,"index":0,"channelType":0}]},)"
        R"({"friendId":9,"chatList":[)"
        R"({"playerId":0,"receiveId":0,"sendTime":0,"firstSendTime":"","msg":"b","state":0,"index":2,"channelType":0}]}]}})"
        "\n");
}

TEST_F(ChatHistory, AnotherAccountsHistoryIsDroppedAndOwnEarlierEntriesAreReplaced) {
    Run(R"(chat:AddChatData("1002", { [5] = { { msg = "old" } } }))");
    Run(R"(chat:AddChatData("1001", { [6] = { { msg = "mine" } } }))");
    EXPECT_EQ(Chat().value_or("").find("1002"), std::string::npos);
    // An empty table leaves the account with an empty list: the new entries replace the earlier
    // ones and are not merged with them.
    Run(R"(chat:AddChatData("1001", {}))");
    EXPECT_EQ(Chat(), std::optional<std::string>(R"({"data":{"1001":[]}})"
                                                 "\n"));
}

TEST_F(ChatHistory, TextsSurviveAsUtf8WithTheirJsonEscapes) {
    Run(R"(chat:AddChatData("1001", { [6] = { { msg = "他说\"好\\n\"\t" } } }))");
    const std::string file = Chat().value_or("");
    // Lua and JSON escape these characters alike, so the expected text looks like the script's: a
    // quote, a backslash followed by the letter n, a quote and a tab.
    EXPECT_NE(file.find(R"("msg":"他说\"好\\n\"\t")"), std::string::npos) << file;
    EXPECT_EQ(file.find("\\u"), std::string::npos);

    // The text is read before the second write and compared after it, so it must equal the earlier
    // file byte for byte, final newline included.
    Run(R"(
        local read = chat:ReadJsonData()
        chat:AddChatData("1001", { [6] = { { msg = "再见" } } })
        text = read
    )");
    EXPECT_EQ(lua.GetGlobal<std::string>("text"), file);
    EXPECT_NE(Chat().value_or("").find("\"msg\":\"再见\""), std::string::npos);
}

TEST_F(ChatHistory, RemovingAFriendRewritesOnlyAnExistingHistory) {
    Run(R"(chat:RemoveChatData("1001", 6))");
    EXPECT_FALSE(Chat());
    Run(R"(chat:AddChatData("1001", { [6] = { { msg = "a" } }, [8] = { { msg = "b" } } }))");
    Run(R"(chat:RemoveChatData("1001", 6))");
    EXPECT_EQ(Chat().value_or("").find("\"friendId\":6"), std::string::npos);
    EXPECT_NE(Chat().value_or("").find("\"friendId\":8"), std::string::npos);
    // The id belongs to another account, so the stored history stays as it is even though friend 8
    // exists in it.
    Run(R"(chat:RemoveChatData("1002", 8))");
    EXPECT_NE(Chat().value_or("").find("\"friendId\":8"), std::string::npos);
}

TEST_F(ChatHistory, ReadingCreatesTheFolderAndGivesNothingWithoutAFile) {
    Run("text = chat:ReadJsonData()");
    EXPECT_EQ(lua.GetGlobal<std::string>("text"), "");
    EXPECT_TRUE(std::filesystem::is_directory(ChatFile().parent_path()));
}

TEST_F(ChatHistory, CheckDataDeletesTheFileOnlyForAnotherAccountsHistory) {
    Run(R"(chat:AddChatData("1001", {}))");
    // Neither nil nor a PlayerData without any account deletes the file, although the second call
    // passes a different id.
    Run(R"(
        local data = PlayerData.New()
        chat:CheckData("1001", nil)
        chat:CheckData("1002", data)
    )");
    EXPECT_TRUE(Chat());
    game::PlayerData own;
    // Indexing inserts an empty entry; the account's key alone makes the history its own, even
    // with no friends under it.
    own.data["1001"];
    ChatDataManager::Instance().CheckData("1001", &own);
    EXPECT_TRUE(Chat());
    ChatDataManager::Instance().CheckData("1002", &own);
    EXPECT_FALSE(Chat());
}

TEST_F(ChatHistory, AFileThatIsNoHistoryIsKeptAsideAndTheHistoryStartsAgain) {
    const std::string broken = engine::Application::persistentDataPath() + ChatDataManager::ChatBrokenFileURl;
    // Cut-off JSON, a text where a number belongs, an array at the top level, and a number too
    // large for a double. Each must be moved aside unchanged, replacing the one kept before it.
    for (const char* text : {"{\"data\":", R"({"data":{"1001":[{"friendId":"six"}]}})", "[1,2]",
                             R"({"data":{"1001":[{"friendId":6,"chatList":[{"sendTime":1e400}]}]}})"}) {
        WriteFile(ChatFile(), text);
        Run("text = chat:ReadJsonData()");
        EXPECT_EQ(lua.GetGlobal<std::string>("text"), "") << text;
        EXPECT_FALSE(Chat()) << text;
        EXPECT_EQ(FileText(broken), std::optional<std::string>(text));
    }
    // Here the bad file is met while adding and not while reading: msg is a number, so the old
    // content is set aside and the new entry is still written.
    WriteFile(ChatFile(), R"({"data":{"1002":[{"friendId":3,"chatList":[{"msg":7}]}]}})");
    Run(R"(chat:AddChatData("1001", { [4] = { { msg = "new" } } }))");
    EXPECT_NE(Chat().value_or("").find("\"friendId\":4"), std::string::npos);
    // Four files from the loop and the one above, with one logged error each.
    EXPECT_EQ(log->Errors().size(), 5u);
}

TEST_F(ChatHistory, AHistoryThatCannotBeReadIsAnErrorNotAnEmptyHistory) {
    // A folder in the file's place exists but cannot be read as a file, which has to be told apart
    // from both a missing and a malformed history.
    std::filesystem::create_directories(ChatFile());
    for (const char* code :
         {"chat:ReadJsonData()", R"(chat:AddChatData("1001", {}))", R"(chat:RemoveChatData("1001", 6))"}) {
        EXPECT_THROW(Run(code), lua::LuaException) << code;
        EXPECT_TRUE(std::filesystem::is_directory(ChatFile())) << code;
    }
}

TEST_F(ChatHistory, TheNewHistoryAndItsFolderReachTheDiskBeforeTheRename) {
    Run(R"(chat:AddChatData("1001", { [6] = { { msg = "old" } } }))");
    syncs.clear();
    Run(R"(chat:AddChatData("1001", { [6] = { { msg = "new" } } }))");
    const std::string temporary = ChatFile().string() + ".tmp";
    const std::string folder = ChatFile().parent_path().string();
    std::vector<Sync> ours;
    // Keeps only syncs below the test's own root, so others in the program do not shift the
    // indexes.
    for (const Sync& sync : syncs)
        if (sync.path.rfind(root.string(), 0) == 0) ours.push_back(sync);
    ASSERT_GE(ours.size(), 2u);
    EXPECT_EQ(ours[0].path, temporary);
    // The temporary file already has its final length when synced, so nothing is written to it
    // afterwards.
    EXPECT_EQ(ours[0].size, static_cast<int64_t>(Chat().value_or("").size()));
    EXPECT_FALSE(ours[0].fileHoldsNewHistory);
    EXPECT_EQ(ours[1].path, folder);
    EXPECT_FALSE(ours[1].fileHoldsNewHistory);
    EXPECT_EQ(ours.back().path, folder);
    // The folder is synced once more after the rename, which makes the new name durable. Since the
    // second sync must still see the old history, passing takes at least three.
    EXPECT_TRUE(ours.back().fileHoldsNewHistory);
}

TEST_F(ChatHistory, AScriptHandingNoMessageTablesGetsAnErrorAndTheFileStays) {
    // Stored under a different account on purpose: a call for 1001 that began writing before
    // checking its tables would drop this history.
    Run(R"(chat:AddChatData("1002", { [5] = { { msg = "kept" } } }))");
    const std::optional<std::string> before = Chat();
    // A message that is no table, a friend key that is no number, and a msg that is a table.
    for (const char* code : {R"(chat:AddChatData("1001", { [6] = { "hello" } }))",
                             R"(chat:AddChatData("1001", { friend = { { msg = "x" } } }))",
                             R"(chat:AddChatData("1001", { [6] = { { msg = {} } } }))"}) {
        EXPECT_THROW(Run(code), lua::LuaException) << code;
        EXPECT_EQ(Chat(), before) << code;
    }
}

}  // namespace
}  // namespace storestest
