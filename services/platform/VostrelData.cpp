#include "services/platform/VostrelData.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "services/platform/SdkLogText.h"

namespace game {
namespace {

using nlohmann::json;

void ReadInt(const json& object, const char* key, int32_t& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (found->is_number_integer()) {
        field = found->get<int32_t>();
    } else {
        Log::err(std::string("VostrelData: \"") + key + "\" is not a whole number");
    }
}

void ReadText(const json& object, const char* key, std::string& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (found->is_string()) {
        field = found->get<std::string>();
    } else {
        Log::err(std::string("VostrelData: \"") + key + "\" is not a text");
    }
}

}  // namespace

std::optional<VostrelData> VostrelData::FromJson(std::string_view text) {
    const json object = json::parse(text.begin(), text.end(), nullptr, false);
    if (!object.is_object()) {
        Log::err("VostrelData: no JSON object: " + RedactSdkText(text));
        return std::nullopt;
    }
    VostrelData data;
    ReadInt(object, "EventID", data.EventID);
    ReadInt(object, "code", data.code);
    ReadText(object, "uid", data.uid);
    ReadText(object, "token", data.token);
    ReadText(object, "permissionType", data.permissionType);
    ReadInt(object, "liuhaiping_height", data.liuhaiping_height);
    ReadText(object, "device_model", data.device_model);
    ReadText(object, "mac", data.mac);
    ReadText(object, "os_version", data.os_version);
    ReadText(object, "network_type", data.network_type);
    ReadText(object, "device_id", data.device_id);
    ReadText(object, "plantform", data.plantform);
    ReadText(object, "channel", data.channel);
    ReadText(object, "ext", data.ext);
    return data;
}

void VostrelData::Clone(const VostrelData& source) {
    const std::string keptExt = std::move(ext);
    *this = source;
    ext = keptExt;
    Log::d("Copy VostrelData");
}

}  // namespace game
