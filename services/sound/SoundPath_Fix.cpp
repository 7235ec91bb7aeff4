/*
 * Maps custom sound ids to event paths through a dictionary filled once, in the constructor.
 * GetSoundPath() looks an id up, splits an entry that lists several paths and draws one of them.
 */
#include "services/sound/SoundPath_Fix.h"

#include <vector>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/DeviceMethodNumbers.h"
#include "services/DeviceRandom.h"
#include "services/sound/SoundTypes.h"

namespace game {

using Method = methods::SoundPath_Fix;

SoundPath_Fix::SoundPath_Fix() { InitDict(); }

void SoundPath_Fix::InitDict() {
    HOTFIX_HOOK(Method::InitDict, void, this);
    CustomSoundPathDict[static_cast<int32_t>(ECustomSoundID::LoginBgm)] = "event:/Music/login";
    CustomSoundPathDict[static_cast<int32_t>(ECustomSoundID::ClickSound)] = "event:/Sound/UiSound/Common/button1";
}

std::string SoundPath_Fix::GetSoundPath(int32_t customSoundID) {
    HOTFIX_HOOK(Method::GetSoundPath, std::string, this, customSoundID);
    // find() rather than operator[], so an unknown id adds no entry. ECustomSoundID::None has no
    // entry either and takes the error path.
    const auto found = CustomSoundPathDict.find(customSoundID);
    if (found == CustomSoundPathDict.end()) {
        Log::err(fmt::format("无效的ECustomSoundID，请添加对应数据！！！  customSoundID {0}",
                             ToString(static_cast<ECustomSoundID>(customSoundID))));
        return "";
    }
    // A single path returns here without drawing a random number.
    if (found->second.find(';') == std::string::npos) return found->second;
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t semicolon = found->second.find(';', start);
        // For "a;b" the first pass takes "a" and moves start to 2; the second finds no semicolon
        // and takes the rest, "b". The push comes before the break, so parts is never empty.
        parts.push_back(found->second.substr(start, semicolon - start));
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
    }
    return parts[static_cast<size_t>(DeviceRandom::Range(static_cast<int32_t>(parts.size())))];
}

void SoundPath_Fix::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

}  // namespace game
