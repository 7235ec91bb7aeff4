// The signed-in player's data and the remembered account.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "network/CredentialStore.h"
#include "network/LogicServerStub.h"
#include "network/PlayerManager.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

using Player::PlayerManager;

// Binary mode returns the bytes unchanged, so the password search below also works on files that
// are not text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PlayerDataTest : public NetTest {
protected:
    // The manager is one object for the whole process, so what a test stores here is still there
    // for the next one.
    PlayerManager& player = PlayerManager::Instance();
};

TEST_F(PlayerDataTest, CachedAccountKeepsTheNameInThePreferencesAndThePasswordInAnOwnerOnlyFile) {
    const std::string password = "s3cret-Passw0rd";
    player.CacheAccount("pilot@example", password);
    player.CacheServer("银河一区");
    // Writes the preferences out before the scan below, which looks at files and not at values in
    // memory.
    engine::PlayerPrefs::Save();

    EXPECT_EQ(engine::PlayerPrefs::GetString("Name"), "pilot@example");
    struct stat info {};
    ASSERT_EQ(::stat(CredentialStore::Path().c_str(), &info), 0);
    // The mask removes the file type bits that st_mode also carries, leaving read and write for
    // the owner and nothing for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // No byte of the preferences' files, the write-ahead log included, holds the password.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Application::persistentDataPath())) {
        // The credential file is the one place where the password is expected, so the search
        // passes over it.
        if (!entry.is_regular_file() || entry.path() == CredentialStore::Path()) continue;
        EXPECT_EQ(ReadFile(entry.path()).find(password), std::string::npos) << entry.path();
    }

    std::string account, stored;
    player.GetAccountFromCache(account, stored);
    EXPECT_EQ(account, "pilot@example");
    EXPECT_EQ(stored, password);
    EXPECT_EQ(player.GetServerNameFromChache(), "银河一区");

    // An empty password deletes the stored file. The variable still holds the old password from
    // the read above, so the final check also shows that the output is overwritten and not left
    // alone.
    player.CacheAccount("pilot@example", "");
    EXPECT_FALSE(std::filesystem::exists(CredentialStore::Path()));
    player.GetAccountFromCache(account, stored);
    EXPECT_EQ(stored, "");
}

TEST_F(PlayerDataTest, ACredentialFileOthersCanReadIsRefused) {
    player.CacheAccount("pilot", "pw");
    ::chmod(CredentialStore::Path().c_str(), 0644);
    // The starting text proves that a refused file clears the output, since an untouched variable
    // would still read "stale".
    std::string account, stored = "stale";
    player.GetAccountFromCache(account, stored);
    EXPECT_EQ(stored, "");
    EXPECT_TRUE(Logged(engine::LogType::Error, "credential store"));
}

TEST_F(PlayerDataTest, ShipPreparationFollowsTheLatestReplyThatListsTheShip) {
    // An unknown ship reads as 0, the same value as a ship whose preparation is 0.
    EXPECT_EQ(player.GetPrepare(4711), 0);
    LogicServerStub stub;
    // Generic because the three replies are unrelated types that share only shipInfos(). Each call
    // runs the full path from encoding through the stub to the player's data.
    auto reply = [&](auto message, int32_t prepare) {
        pb::ProtoShipInfo& ship = message.shipInfos().emplace_back();
        ship.SetShipId(4711);
        ship.SetPrepare(prepare);
        EncodedPacket packet(message);
        stub.ProcessPacket(packet);
    };
    reply(pb::S2CShipList{}, 7);
    EXPECT_EQ(player.GetPrepare(4711), 7);
    reply(pb::S2CCostShipPrepare{}, 3);
    EXPECT_EQ(player.GetPrepare(4711), 3);
    // Zero has to replace the 3 like any other value and must not be taken for "no change".
    reply(pb::S2CShipDurabilityChange{}, 0);
    EXPECT_EQ(player.GetPrepare(4711), 0);
}

TEST_F(PlayerDataTest, HexDataAndThePlayerIdThatThePerPlayerKeysAreMadeFrom) {
    // Remembered so that the end of the test can restore it in the shared manager.
    const int64_t foundId = player.GetPlayerID();
    EXPECT_EQ(player.GetHexData(91), 0);
    player.AddHexData(91, 5);
    player.AddHexData(91, 6);
    // The second call replaces the first value; adding would have given 11.
    EXPECT_EQ(player.GetHexData(91), 6);

    std::vector<int64_t> keysMadeFor;
    // The hook reads the id back from the manager, so the recorded 1001 and 2002 show that the new
    // id is already in place when the hook runs.
    PlayerManager::SetPlayerPrefsKeyInit([&] { keysMadeFor.push_back(PlayerManager::Instance().GetPlayerID()); });
    player.SetPlayerID(1001);
    player.SetPlayerID(2002);
    // The hook refers to a local vector, so it has to be removed before the test ends. Removing it
    // here also keeps the restoring call below from running it.
    PlayerManager::SetPlayerPrefsKeyInit({});
    EXPECT_THAT(keysMadeFor, ::testing::ElementsAre(1001, 2002));
    EXPECT_EQ(player.GetPlayerID(), 2002);

    // The manager lives for the process: the test leaves it as it found it.
    player.AddHexData(91, 0);
    player.SetPlayerID(foundId);
}

TEST_F(PlayerDataTest, LuaReachesThePlayerData) {
    // Lua receives the two output parameters of GetAccountFromCache as two return values. The
    // script leaves its results in globals, where the C++ side can read them.
    StartLua(R"lua(
    local player = Player.PlayerManager.Instance
    player:AddHexData(3, 33)
    player:CacheAccount("from-lua", "pw-from-lua")
    hex = player:GetHexData(3)
    name, password = player:GetAccountFromCache()
  )lua");
    EXPECT_EQ(Lua().Globals().Get<int32_t>("hex"), 33);
    EXPECT_EQ(Lua().Globals().Get<std::string>("name"), "from-lua");
    EXPECT_EQ(Lua().Globals().Get<std::string>("password"), "pw-from-lua");
}

}  // namespace
}  // namespace game::nettest
