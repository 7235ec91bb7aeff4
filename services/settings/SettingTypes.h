/*
 * Numbers the options and quality levels that cross into Lua and the preferences, so existing
 * values must stay fixed.
 */
#pragma once

#include <cstdint>

namespace game {

enum class EVoiceType : int32_t { Music = 1, Effect = 2, Dub = 3 };
enum class EQualityType : int32_t { High = 0, Medium = 1, Low = 2 };
enum class EPushType : int32_t { Update = 1, FriendMessage = 2, Union = 3, Activity = 4 };
enum class EPermissionType : int32_t { Location = 1, Album = 2 };

}  // namespace game
