#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"

namespace game {

// Event paths of the negative custom sound ids of the compiled UI widgets.
class SoundPath_Fix : public TSingleton<SoundPath_Fix>, public IClear {
public:
    std::map<int32_t, std::string> CustomSoundPathDict;

    SoundPath_Fix();

    // The path of the id; a text of several paths split at ';' gives one of them
    // chosen at random. "" and an error for an unknown id.
    std::string GetSoundPath(int32_t customSoundID);
    void Clear() override;

private:
    void InitDict();
};

}  // namespace game
