// The local player stores for the scripts: the chat history with the records of its
// file, and the friend list. The picture records are fed by the network and the sound
// manager only. Whoever links the core names this block (LuaBind_LocalStores) to keep
// it, as the script manager does for the core's others.

#include "core/lua/DictionaryTraits.h"
#include "core/stores/ChatDataManager.h"
#include "core/stores/FriendModelData.h"
#include "platform/lua/Lua.h"

LUA_BINDING(LocalStores) {
    using game::ChatDataManager;
    using game::Friends;
    using game::PlayerData;
    using game::Gameplay::FriendModelData;
    using Message = Friends::FriendMsg;
    lua::Class<Friends>(state, "Friends")
        .Constructor<>()
        .Field("friendId", &Friends::friendId)
        .Field("chatList", &Friends::chatList);
    lua::Class<Message>(state, "Friends.FriendMsg")
        .Constructor<>()
        .Field("playerId", &Message::playerId)
        .Field("receiveId", &Message::receiveId)
        .Field("sendTime", &Message::sendTime)
        .Field("firstSendTime", &Message::firstSendTime)
        .Field("msg", &Message::msg)
        .Field("state", &Message::state)
        .Field("index", &Message::index)
        .Field("channelType", &Message::channelType);
    lua::Class<PlayerData>(state, "PlayerData").Constructor<>().Field("data", &PlayerData::data);
    lua::Class<ChatDataManager>(state, "ChatDataManager")
        .StaticProperty("Instance", [] { return &ChatDataManager::Instance(); })
        .Constant("FileURl", std::string(ChatDataManager::FileURl))
        .Method<&ChatDataManager::ReadJsonData>("ReadJsonData")
        .Method<&ChatDataManager::AddChatData>("AddChatData")
        .Method<&ChatDataManager::RemoveChatData>("RemoveChatData")
        .Method<&ChatDataManager::CheckData>("CheckData")
        .Method<&ChatDataManager::Clear>("Clear");
    lua::Class<FriendModelData>(state, "Gameplay.FriendModelData")
        .StaticProperty("Instance", [] { return &FriendModelData::Instance(); })
        .Field("friendIDList", &FriendModelData::friendIDList)
        .Method<&FriendModelData::ChangeFriendData>("ChangeFriendData")
        .Method<&FriendModelData::GetIsFriend>("GetIsFriend")
        .Method<&FriendModelData::Clear>("Clear");
}
