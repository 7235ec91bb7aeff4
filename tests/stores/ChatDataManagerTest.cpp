// The chat history file: what the scripts hand over, how it is written, and what
// happens to another account's history and to a file that is no history.

#include "core/stores/ChatDataManager.h"
#include "tests/stores/StoresFixture.h"

namespace storestest {
namespace {

using game::ChatDataManager;

class ChatHistory : public StoresTest {
protected:
    std::filesystem::path ChatFile() const { return ChatDataManager::FilePath(); }
    std::optional<std::string> Chat() const { return FileText(ChatFile()); }
    void Run(const std::string& code) { lua.DoString("local chat = ChatDataManager.Instance\n" + code); }
};

TEST_F(ChatHistory, WritesOneJsonObjectWithTheMembersInRecordOrder) {
    Run(R"(chat:AddChatData("1001", {
        [9] = { { msg = "b", index = 2 } },
        [7] = { [2] = { msg = "second" },
                [1] = { playerId = 1001, receiveId = 7, sendTime = 1700000000123, firstSendTime = "10:00",
                        msg = "first", state = 1, index = 1, channelType = 4 } },
    }))");
    EXPECT_EQ(Chat().value_or(""),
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
    Run(R"(chat:AddChatData("1001", {}))");
    EXPECT_EQ(Chat(), std::optional<std::string>(R"({"data":{"1001":[]}})" "\n"));
}

TEST_F(ChatHistory, TextsSurviveAsUtf8WithTheirJsonEscapes) {
    Run(R"(chat:AddChatData("1001", { [6] = { { msg = "他说\"好\\n\"\t" } } }))");
    const std::string file = Chat().value_or("");
    EXPECT_NE(file.find(R"("msg":"他说\"好\\n\"\t")"), std::string::npos) << file;
    EXPECT_EQ(file.find("\\u"), std::string::npos);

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
    Run(R"(
        local data = PlayerData.New()
        chat:CheckData("1001", nil)
        chat:CheckData("1002", data)
    )");
    EXPECT_TRUE(Chat());
    game::PlayerData own;
    own.data["1001"];
    ChatDataManager::Instance().CheckData("1001", &own);
    EXPECT_TRUE(Chat());
    ChatDataManager::Instance().CheckData("1002", &own);
    EXPECT_FALSE(Chat());
}

TEST_F(ChatHistory, AFileThatIsNoHistoryIsKeptAsideAndTheHistoryStartsAgain) {
    const std::string broken = engine::Application::persistentDataPath() + ChatDataManager::ChatBrokenFileURl;
    for (const char* text : {"{\"data\":", R"({"data":{"1001":[{"friendId":"six"}]}})", "[1,2]"}) {
        WriteFile(ChatFile(), text);
        Run("text = chat:ReadJsonData()");
        EXPECT_EQ(lua.GetGlobal<std::string>("text"), "") << text;
        EXPECT_FALSE(Chat()) << text;
        EXPECT_EQ(FileText(broken), std::optional<std::string>(text));
    }
    WriteFile(ChatFile(), R"({"data":{"1002":[{"friendId":3,"chatList":[{"msg":7}]}]}})");
    Run(R"(chat:AddChatData("1001", { [4] = { { msg = "new" } } }))");
    EXPECT_NE(Chat().value_or("").find("\"friendId\":4"), std::string::npos);
    EXPECT_EQ(log->Errors().size(), 4u);
}

TEST_F(ChatHistory, AScriptHandingNoMessageTablesGetsAnErrorAndTheFileStays) {
    Run(R"(chat:AddChatData("1002", { [5] = { { msg = "kept" } } }))");
    const std::optional<std::string> before = Chat();
    for (const char* code : {R"(chat:AddChatData("1001", { [6] = { "hello" } }))",
                             R"(chat:AddChatData("1001", { friend = { { msg = "x" } } }))",
                             R"(chat:AddChatData("1001", { [6] = { { msg = {} } } }))"}) {
        EXPECT_THROW(Run(code), lua::LuaException) << code;
        EXPECT_EQ(Chat(), before) << code;
    }
}

}  // namespace
}  // namespace storestest
