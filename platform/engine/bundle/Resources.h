#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Assets built into the application, outside every bundle: the files under
// <dataPath>/Resources. A resources path names a file without its extension
// ("GameSetting/ChannelSetting" reads "GameSetting/ChannelSetting.json", else the
// same name with ".txt" or ".bytes").
class Resources {
public:
    // The file's bytes; nullopt when no such file is built in.
    static std::optional<std::string> LoadText(std::string_view path);
};

}  // namespace engine
