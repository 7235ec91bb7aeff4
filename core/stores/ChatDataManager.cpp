/*
 * Keeps the chat history in one JSON file and holds no copy in memory between calls. A change
 * loads the stored history through ReadPlayerData, edits it and writes the whole file anew through
 * SaveJsonData. ReadPlayerData moves a malformed file aside, which is why ReadJsonData runs it
 * before returning the raw text. File failures leave as exceptions.
 */
#include "core/stores/ChatDataManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "core/log/Log.h"
#include "core/stores/StoresMethodNumbers.h"
#include "platform/engine/Application.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::ChatDataManager;

namespace fs = std::filesystem;

fs::path ChatFolder() { return fs::path(ChatDataManager::FilePath()).parent_path(); }

// In the same folder as the chat file, so moving a file aside is a plain rename within one file
// system.
std::string BrokenFilePath() { return engine::Application::persistentDataPath() + ChatDataManager::ChatBrokenFileURl; }

// Takes the reason from errno, so a caller that closes a descriptor after the failure must put
// errno back first.
[[noreturn]] void FileError(const char* what, const std::string& path) {
    throw std::runtime_error(std::string("cannot ") + what + " the chat file " + path + ": " + std::strerror(errno));
}

// The file's bytes; none when it does not exist. Any other failure, the path being a
// folder included, is an error: an unreadable history is not an empty one.
std::optional<std::string> ReadFileText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        FileError("open", path);
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        // Opening a folder read-only succeeds; it is this read that fails for one. A 40000-byte
        // file needs at least three reads, then one that returns 0 to end the loop.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close may overwrite errno, which still has to name the read's failure.
            const int error = errno;
            ::close(fd);
            errno = error;
            FileError("read", path);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

// Opens the path again because std::ofstream offers no descriptor to sync; fsync flushes the
// file's data whichever descriptor wrote it. `flags` lets the same code sync a folder.
void SyncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) FileError("open", path);
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    errno = error;
    if (!synced) FileError("flush", path);
}

// Writes `content` beside `path` and renames it over `path`. The new file and the
// folder entry are on disk before the rename and the rename after it, so a power cut
// leaves the old history or the new one, never an empty file.
void ReplaceFileDurably(const std::string& path, const std::string& content) {
    const std::string temporary = path + ".tmp";
    const std::string folder = fs::path(path).parent_path().string();
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
        // Pushes the buffered text out now, so that a full disk shows in the check below and not
        // in the destructor, which would swallow it. The block then closes the stream before the
        // sync.
        out.flush();
        if (!out) FileError("write", temporary);
    }
    SyncPath(temporary, O_RDONLY);
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
    // A failure before this step leaves the old history untouched and at most a stray .tmp, which
    // the next save truncates.
    fs::rename(temporary, path);
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
}

// Every pair of `table` whose key is a whole number, in ascending key order; the
// values must be tables. `what` names the pairs in errors.
std::vector<std::pair<int64_t, lua::Table>> SortedTables(const lua::Table& table, const char* what) {
    std::vector<std::pair<int64_t, lua::Table>> entries;
    table.ForEach([&](lua_State* L, int key, int value) {
        int isInteger = 0;
        // Also accepts a key held as text, such as "12", and does not convert it in place, which
        // would upset the traversal.
        const lua_Integer number = lua_tointegerx(L, key, &isInteger);
        if (!isInteger)
            throw lua::TypeError(std::string("whole number as the key of ") + what, lua::detail::TypeNameAt(L, key));
        if (lua_type(L, value) != LUA_TTABLE)
            throw lua::TypeError(std::string("table as ") + what, lua::detail::TypeNameAt(L, value));
        entries.emplace_back(number, lua::Table(lua::Ref(L, value)));
    });
    // Lua walks a table in no set order. Keys 12 and "12" give equal numbers; the stable sort
    // keeps those in the order they were met.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

// Callers name T, since a fallback of 0 or "" would deduce int or const char*.
template <class T>
T FieldOr(const lua::Table& message, const char* key, T fallback) {
    return message.RawGet<std::optional<T>>(key).value_or(std::move(fallback));
}

Friends::FriendMsg MessageOf(const lua::Table& message) {
    Friends::FriendMsg read;
    read.playerId = FieldOr<int64_t>(message, "playerId", 0);
    read.receiveId = FieldOr<int64_t>(message, "receiveId", 0);
    read.sendTime = FieldOr<int64_t>(message, "sendTime", 0);
    read.firstSendTime = FieldOr<std::string>(message, "firstSendTime", "");
    read.msg = FieldOr<std::string>(message, "msg", "");
    read.state = FieldOr<int32_t>(message, "state", 0);
    read.index = FieldOr<int32_t>(message, "index", 0);
    read.channelType = FieldOr<int32_t>(message, "channelType", 0);
    return read;
}

// Table keys decide only the order: messages under 5, 2 and 9 are stored as 2, 5, 9, while each
// message's index comes from its own field.
std::vector<Friends> FriendsOf(const lua::Table& friendChatList) {
    std::vector<Friends> list;
    for (const auto& [friendId, messages] : SortedTables(friendChatList, "a friend's messages")) {
        Friends& friends = list.emplace_back();
        friends.friendId = friendId;
        for (const auto& [index, message] : SortedTables(messages, "a message")) {
            (void)index;
            friends.chatList.push_back(MessageOf(message));
        }
    }
    return list;
}

}  // namespace

std::string ChatDataManager::FilePath() { return engine::Application::persistentDataPath() + FileURl; }

std::string ChatDataManager::ReadJsonData() {
    HOTFIX_HOOK(Method::ReadJsonData, std::string, this);
    fs::create_directories(ChatFolder());
    // Parsing comes first so that the scripts never receive malformed text; the text returned is
    // the file's own, line end included.
    if (!ReadPlayerData()) return "";
    return ReadFileText(FilePath()).value_or("");
}

void ChatDataManager::AddChatData(const std::string& playerId, const lua::Table& friendChatList) {
    HOTFIX_HOOK(Method::AddChatData, void, this, playerId, friendChatList);
    // Converted before the file is touched, so a table of the wrong shape raises and leaves the
    // stored history alone.
    std::vector<Friends> chats = FriendsOf(friendChatList);
    {
        const std::optional<PlayerData> stored = ReadPlayerData();
        CheckData(playerId, stored ? &*stored : nullptr);
    }
    // Read again because CheckData may have deleted the file. With only player "7" stored, adding
    // for "9" leaves a file with "9" alone; with both stored, "7" is kept and the list of "9" is
    // replaced.
    PlayerData playerData = ReadPlayerData().value_or(PlayerData{});
    playerData.data[playerId] = std::move(chats);
    SaveJsonData(ChatJson::Write(playerData));
}

void ChatDataManager::RemoveChatData(const std::string& playerId, int64_t fid) {
    HOTFIX_HOOK(Method::RemoveChatData, void, this, playerId, fid);
    std::optional<PlayerData> playerData = ReadPlayerData();
    if (!playerData) return;
    std::vector<Friends>* chats = playerData->data.Find(playerId);
    if (chats == nullptr || chats->empty()) return;
    auto entry = std::find_if(chats->begin(), chats->end(), [fid](const Friends& f) { return f.friendId == fid; });
    // The player's key stays even when this was the last friend, so CheckData still finds the
    // player. An unknown `fid` changes nothing, but the file is rewritten all the same.
    if (entry != chats->end()) chats->erase(entry);
    SaveJsonData(ChatJson::Write(*playerData));
}

void ChatDataManager::CheckData(const std::string& playerId, const PlayerData* playerData) {
    HOTFIX_HOOK(Method::CheckData, void, this, playerId, playerData);
    // A null or empty history deletes nothing.
    if (playerData != nullptr && playerData->data.Count() > 0 && !playerData->data.ContainsKey(playerId)) {
        fs::remove(FilePath());
    }
}

void ChatDataManager::SaveJsonData(const std::string& content) {
    HOTFIX_HOOK(Method::SaveJsonData, void, this, content);
    // The folder must exist before the temporary file is written beside the target.
    fs::create_directories(ChatFolder());
    ReplaceFileDurably(FilePath(), content + '\n');
}

void ChatDataManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

std::optional<PlayerData> ChatDataManager::ReadPlayerData() {
    const std::optional<std::string> text = ReadFileText(FilePath());
    // Empty text is no valid JSON; without this check an empty file would be logged and moved
    // aside as broken.
    if (!text || text->empty()) return std::nullopt;
    // The file is read outside the try, and only format errors are caught: an unreadable file
    // raises and stays in place.
    try {
        return ChatJson::Read(*text);
    } catch (const ChatFileFormatError& error) {
        Log::err(std::string("ChatDataManager: ") + error.what() +
                 "; the history starts again and the file is kept as " + BrokenFilePath());
        // Replaces a file set aside earlier, so only the latest one is kept.
        fs::rename(FilePath(), BrokenFilePath());
        return std::nullopt;
    }
}

}  // namespace game
