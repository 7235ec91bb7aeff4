/*
 * Turns the JSON text of one SDK event into a VostrelData record and copies records. FromJson
 * parses the text and then reads the keys one by one through Read, where the Take overload for the
 * field's type decides whether the value fits. A bad value costs only its own field, so the rest
 * of the event still arrives. Only a text that is no JSON object yields no record.
 */
#include "services/platform/VostrelData.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "services/platform/SdkLogText.h"

namespace game {
namespace {

using nlohmann::json;

// Puts the value into the field; null when it went in, else what is wrong with it.
const char* Take(const json& value, std::string& field) {
    if (!value.is_string()) return "is not a text";
    field = value.get<std::string>();
    return nullptr;
}

const char* Take(const json& value, int32_t& field) {
    if (!value.is_number_integer()) return "is not a whole number";
    // The parser keeps non-negative whole numbers as unsigned, so each kind is compared in its own
    // 64-bit type. 3000000000 arrives unsigned, exceeds 2147483647 and is refused; -5 takes the
    // signed branch and fits.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                          : value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                value.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) return "is out of range";
    field = static_cast<int32_t>(value.get<int64_t>());
    return nullptr;
}

// A missing or null key leaves the field as it is; so does a value that does not fit,
// which is logged.
template <class Field>
void Read(const json& object, const char* key, Field& field) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (const char* problem = Take(*found, field)) {
        Log::err(std::string("VostrelData: \"") + key + "\" " + problem);
    }
}

}  // namespace

std::optional<VostrelData> VostrelData::FromJson(std::string_view text) {
    // The final false turns parse exceptions off: malformed text gives a discarded value, which
    // fails the object test below just as an array does.
    const json object = json::parse(text.begin(), text.end(), nullptr, false);
    if (!object.is_object()) {
        Log::err("VostrelData: no JSON object: " + RedactSdkText(text));
        return std::nullopt;
    }
    VostrelData data;
    Read(object, "EventID", data.EventID);
    Read(object, "code", data.code);
    Read(object, "uid", data.uid);
    Read(object, "token", data.token);
    Read(object, "permissionType", data.permissionType);
    Read(object, "liuhaiping_height", data.liuhaiping_height);
    Read(object, "device_model", data.device_model);
    Read(object, "mac", data.mac);
    Read(object, "os_version", data.os_version);
    Read(object, "network_type", data.network_type);
    Read(object, "device_id", data.device_id);
    Read(object, "plantform", data.plantform);
    Read(object, "channel", data.channel);
    Read(object, "ext", data.ext);
    return data;
}

void VostrelData::Clone(const VostrelData& source) {
    // Set aside first, because the whole-record assignment below overwrites ext too.
    const std::string keptExt = std::move(ext);
    *this = source;
    ext = keptExt;
    Log::d("Copy VostrelData");
}

}  // namespace game
