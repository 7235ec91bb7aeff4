#pragma once

// Method numbers of the patch hooks of the local player stores (docs/hotfix.md). Each
// class has a block of 100; numbers are appended, never reused. Templates carry no
// hook: they hand what they read on to a method that has one.

#include <cstdint>

namespace game::methods {

enum class ChatDataManager : std::int32_t {
    ReadJsonData = 113001,
    AddChatData,
    RemoveChatData,
    CheckData,
    SaveJsonData,
    Clear,
};

enum class PictureRecordData : std::int32_t {
    AddRecord = 113101,
    ReportVoice,
    Clear,
};

enum class FriendModelData : std::int32_t {
    ChangeFriendData = 113201,
    GetIsFriend,
    Clear,
};

enum class Proto2String : std::int32_t {
    ToStringMonster = 113301,
    ToStringBuffInfo,
    ToStringBulletFightResult,
    ToStringDamageResult,
};

}  // namespace game::methods
