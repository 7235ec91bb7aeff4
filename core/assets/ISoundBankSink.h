#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace game {

// Where the asset loaders hand the sound banks they read: the sound manager installs
// itself (AssetsManager::SetSoundBankSink).
class ISoundBankSink {
public:
    virtual ~ISoundBankSink() = default;
    // `bankPath` is the game path the bank was loaded from.
    virtual void LoadBank(const std::string& bankPath, std::span<const uint8_t> bytes, bool loadSampleData) = 0;
};

}  // namespace game
