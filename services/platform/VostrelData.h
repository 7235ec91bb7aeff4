#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// One event of the platform SDK, filled from its JSON text by field name.
class VostrelData {
public:
    int32_t EventID = 0;
    int32_t code = 0;
    std::string uid;
    std::string token;
    std::string permissionType;
    int32_t liuhaiping_height = 0;
    std::string device_model;
    std::string mac;
    std::string os_version;
    std::string network_type;
    std::string device_id;
    std::string plantform;
    std::string channel;
    std::string ext;

    // The record of a JSON object text: keys absent from the text or null keep their
    // defaults; a key whose value has the wrong kind, or a whole number outside the
    // field's 32 bits, is logged and keeps its default.
    // nullopt, logged, for a text that is no JSON object.
    static std::optional<VostrelData> FromJson(std::string_view text);

    // Copies every field but `ext` from `source`; writes the debug line "Copy VostrelData".
    void Clone(const VostrelData& source);
};

}  // namespace game
