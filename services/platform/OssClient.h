#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/web/HttpClient.h"
#include "services/platform/OssSettings.h"

namespace game {

// A failure of the object store. Its message names neither the endpoint nor any
// credential, so it may be logged.
class OssException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The storage client: one bucket of an S3-style object store over HTTP, every request
// signed with the access key (docs/content.md: the requests and the signature).
// Blocking calls on the caller's thread; failures raise OssException.
class OssClient {
public:
    struct Metadata {
        int64_t ContentLength = 0;
        std::string ContentMd5;
    };
    struct Listing {
        std::vector<std::string> keys;
        bool isTruncated = false;
        std::string nextMarker;
    };

    static constexpr int32_t DefaultPresignSeconds = 3600;

    explicit OssClient(OssSettings settings);

    bool DoesObjectExist(std::string_view key) const;
    void DeleteObject(std::string_view key) const;
    Listing ListObjects(std::string_view marker, int32_t maxKeys, std::string_view prefix) const;
    void PutObject(std::string_view key, std::string bytes) const;
    Metadata GetObjectMetadata(std::string_view key) const;
    // Appends at `position` (the object's length) and answers the next position.
    int64_t AppendObject(std::string_view key, int64_t position, std::string bytes) const;
    // The bytes start to end, both included; end -1 reads to the object's end.
    std::string GetObject(std::string_view key, int64_t start = 0, int64_t end = -1) const;
    // The whole object, handed to `sink` as it arrives.
    void GetObject(std::string_view key, const engine::HttpClient::BodySink& sink) const;
    // A GET address of the object that carries its own signature, valid for `seconds`.
    std::string GeneratePresignedUri(std::string_view key, int32_t seconds = DefaultPresignSeconds) const;
    // A signed request of the object for transfers the caller runs itself.
    engine::HttpRequest SignedRequest(std::string method, std::string_view key) const;

    // base64(HMAC-SHA256(secret, text)).
    static std::string Sign(std::string_view secret, std::string_view text);

private:
    engine::HttpRequest Request(std::string method, std::string_view key, std::string_view subResource,
                                std::string query, std::optional<std::string> body) const;
    std::string ObjectUrl(std::string_view key) const;

    OssSettings m_Settings;
};

}  // namespace game
