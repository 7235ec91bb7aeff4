#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class ESountType : int32_t { BgMusic = 0, SkillSoundEffect = 1, SoundEffect = 2 };

enum class ESoundState : int32_t { UnUse = 0, Ready = 1, Play = 2, Stoping = 3, Stop = 4, Recycle = 5 };

enum class ECustomSoundID : int32_t { None = -10, LoginBgm = -11, ClickSound = -12 };

// The member name, or the number for a value that is no member.
std::string ToString(ECustomSoundID value);

}  // namespace game
