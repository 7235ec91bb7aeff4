#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/stores/ChatRecords.h"
#include "platform/lua/Lua.h"

namespace game {

// The friend chat history in the file "chat/chat.json" under the persistent data
// folder. The Lua chat screens hand it the history as tables and read it back as
// JSON text. File errors reach the calling script; a file that is no chat history is
// kept aside (ChatBrokenFileURl) and the history starts empty. Main thread only.
class ChatDataManager : public TSingleton<ChatDataManager>, public IClear {
public:
    // Appended to the persistent data folder.
    static constexpr const char* FileURl = "/chat/chat.json";
    static constexpr const char* ChatBrokenFileURl = "/chat/chat.json.broken";

    // The file's text; "" when there is none (or it was no chat history and went aside).
    // Creates the folder first.
    std::string ReadJsonData();
    // Replaces the history of `playerId` with `friendChatList`: friend id -> table of
    // message tables, both walked in ascending key order.
    void AddChatData(const std::string& playerId, const lua::Table& friendChatList);
    // Removes the entry of friend `fid`; writes nothing when `playerId` has no chats.
    void RemoveChatData(const std::string& playerId, int64_t fid);
    // Deletes the file when `playerData` holds other players' history but not this one's.
    void CheckData(const std::string& playerId, const PlayerData* playerData);
    // Nothing: the history survives a global reset.
    void Clear() override;

    static std::string FilePath();

private:
    friend class TSingleton<ChatDataManager>;
    ChatDataManager() = default;

    // Writes `content` and a line end in place of the file.
    void SaveJsonData(const std::string& content);
    // The file's history; none for a missing or empty file or one that went aside.
    std::optional<PlayerData> ReadPlayerData();
};

}  // namespace game
