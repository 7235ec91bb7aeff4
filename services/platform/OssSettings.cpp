#include "services/platform/OssSettings.h"

#include <cstdlib>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "platform/engine/bundle/Resources.h"
#include "services/update/ChannelSetting.h"

namespace game {

OssSettings OssSettings::Load() {
    OssSettings settings;
    const std::pair<std::string OssSettings::*, std::pair<const char*, const char*>> fields[] = {
        {&OssSettings::endpoint, {"endpoint", "GAME_OSS_ENDPOINT"}},
        {&OssSettings::bucket, {"bucket", "GAME_OSS_BUCKET"}},
        {&OssSettings::accessKeyId, {"accessKeyId", "GAME_OSS_ACCESS_KEY_ID"}},
        {&OssSettings::accessKeySecret, {"accessKeySecret", "GAME_OSS_ACCESS_KEY_SECRET"}},
        {&OssSettings::cdnUrl, {"cdnUrl", "GAME_CDN_URL"}},
    };
    nlohmann::json store = nlohmann::json::object();
    if (auto text = engine::Resources::LoadText(ChannelSetting::ResourcePath)) {
        const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
        if (file.is_object() && file.contains("objectStore")) {
            if (file["objectStore"].is_object()) {
                store = file["objectStore"];
            } else {
                Log::err("OssSettings: \"objectStore\" of the channel settings is no object");
            }
        }
    }
    for (const auto& [field, names] : fields) {
        if (auto value = store.find(names.first); value != store.end() && value->is_string()) {
            settings.*field = value->get<std::string>();
        }
        if (const char* value = std::getenv(names.second); value != nullptr) settings.*field = value;
    }
    return settings;
}

}  // namespace game
