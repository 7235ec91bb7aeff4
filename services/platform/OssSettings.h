#pragma once

#include <string>

namespace game {

// Where the object store and the CDN in front of it are, and the credentials of the
// bucket. Build settings: the "objectStore" object of the channel settings file
// ({"endpoint", "bucket", "accessKeyId", "accessKeySecret", "cdnUrl"}), each value
// overridden by the environment when set there (GAME_OSS_ENDPOINT, GAME_OSS_BUCKET,
// GAME_OSS_ACCESS_KEY_ID, GAME_OSS_ACCESS_KEY_SECRET, GAME_CDN_URL). None of them is
// ever written to a log.
struct OssSettings {
    std::string endpoint;  // "https://host[:port]", the service's address
    std::string bucket;
    std::string accessKeyId;
    std::string accessKeySecret;
    std::string cdnUrl;  // base address of the CDN

    static OssSettings Load();
};

}  // namespace game
