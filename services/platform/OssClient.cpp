#include "services/platform/OssClient.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <chrono>
#include <ctime>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

std::string Escape(std::string_view text, bool keepSlash) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || (keepSlash && c == '/')) {
            out.push_back(static_cast<char>(c));
        } else {
            out += fmt::format("%{0:02X}", c);
        }
    }
    return out;
}

// RFC 1123, independent of the locale: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string HttpDate(std::time_t now) {
    static constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&now, &utc);
    return fmt::format("{0}, {1:02} {2} {3} {4:02}:{5:02}:{6:02} GMT", days[utc.tm_wday], utc.tm_mday,
                       months[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

std::string Failure(const engine::HttpResponse& response) {
    if (response.transferFailed || response.body.empty() || response.body.size() > 200) return response.error;
    return response.error + " " + response.body;
}

std::string WithoutTrailingSlash(std::string text) {
    while (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

OssClient::OssClient(OssSettings settings) : m_Settings(std::move(settings)) {
    m_Settings.endpoint = WithoutTrailingSlash(std::move(m_Settings.endpoint));
}

std::string OssClient::Sign(std::string_view secret, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
    std::string out(4 * ((length + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), digest, static_cast<int>(length));
    return out;
}

std::string OssClient::ObjectUrl(std::string_view key) const {
    return m_Settings.endpoint + "/" + Escape(m_Settings.bucket, false) + "/" + Escape(key, true);
}

engine::HttpRequest OssClient::Request(std::string method, std::string_view key, std::string_view subResource,
                                       std::string query, std::optional<std::string> body) const {
    engine::HttpRequest request;
    request.url = ObjectUrl(key) + (query.empty() ? "" : "?" + query);
    const std::string date = HttpDate(std::time(nullptr));
    const std::string contentType = body ? "application/octet-stream" : "";
    const std::string resource = "/" + m_Settings.bucket + "/" + std::string(key) + std::string(subResource);
    const std::string text = method + "\n\n" + contentType + "\n" + date + "\n" + resource;
    request.headers = {
        {"Date", date},
        {"Authorization", "SIGV1 " + m_Settings.accessKeyId + ":" + Sign(m_Settings.accessKeySecret, text)}};
    if (body) request.headers.emplace_back("Content-Type", contentType);
    request.method = std::move(method);
    request.body = std::move(body);
    return request;
}

engine::HttpRequest OssClient::SignedRequest(std::string method, std::string_view key) const {
    return Request(std::move(method), key, "", "", std::nullopt);
}

bool OssClient::DoesObjectExist(std::string_view key) const {
    const engine::HttpResponse response = engine::HttpClient::Send(SignedRequest("HEAD", key));
    if (response.status == 404) return false;
    if (!response.ok()) throw OssException(Failure(response));
    return true;
}

void OssClient::DeleteObject(std::string_view key) const {
    const engine::HttpResponse response = engine::HttpClient::Send(SignedRequest("DELETE", key));
    if (!response.ok()) throw OssException(Failure(response));
}

OssClient::Listing OssClient::ListObjects(std::string_view marker, int32_t maxKeys, std::string_view prefix) const {
    const std::string query =
        fmt::format("prefix={0}&marker={1}&max-keys={2}", Escape(prefix, false), Escape(marker, false), maxKeys);
    const engine::HttpResponse response = engine::HttpClient::Send(Request("GET", "", "", query, std::nullopt));
    if (!response.ok()) throw OssException(Failure(response));
    const nlohmann::json page = nlohmann::json::parse(response.body, nullptr, false);
    if (!page.is_object() || !page.value("Keys", nlohmann::json()).is_array()) {
        throw OssException("the listing is not a page of keys");
    }
    Listing listing;
    for (const auto& key : page["Keys"]) {
        if (key.is_string()) listing.keys.push_back(key.get<std::string>());
    }
    listing.isTruncated = page.value("IsTruncated", false);
    listing.nextMarker = page.value("NextMarker", std::string());
    return listing;
}

void OssClient::PutObject(std::string_view key, std::string bytes) const {
    const engine::HttpResponse response = engine::HttpClient::Send(Request("PUT", key, "", "", std::move(bytes)));
    if (!response.ok()) throw OssException(Failure(response));
}

OssClient::Metadata OssClient::GetObjectMetadata(std::string_view key) const {
    const engine::HttpResponse response = engine::HttpClient::Send(SignedRequest("HEAD", key));
    if (!response.ok()) throw OssException(Failure(response));
    Metadata metadata;
    metadata.ContentLength = std::stoll(response.Header("Content-Length").value_or("0"));
    metadata.ContentMd5 = response.Header("Content-MD5").value_or("");
    return metadata;
}

int64_t OssClient::AppendObject(std::string_view key, int64_t position, std::string bytes) const {
    const std::string subResource = "?append&position=" + std::to_string(position);
    const engine::HttpResponse response =
        engine::HttpClient::Send(Request("POST", key, subResource, subResource.substr(1), std::move(bytes)));
    if (!response.ok()) throw OssException(Failure(response));
    return std::stoll(response.Header("x-next-append-position").value_or("0"));
}

std::string OssClient::GetObject(std::string_view key, int64_t start, int64_t end) const {
    engine::HttpRequest request = SignedRequest("GET", key);
    if (start > 0 || end >= 0) {
        request.headers.emplace_back("Range", fmt::format("bytes={0}-{1}", start, end >= 0 ? std::to_string(end) : ""));
    }
    engine::HttpResponse response = engine::HttpClient::Send(request);
    if (!response.ok()) throw OssException(Failure(response));
    return std::move(response.body);
}

void OssClient::GetObject(std::string_view key, const engine::HttpClient::BodySink& sink) const {
    const engine::HttpResponse response = engine::HttpClient::Send(SignedRequest("GET", key), sink);
    if (!response.ok()) throw OssException(Failure(response));
}

std::string OssClient::GeneratePresignedUri(std::string_view key, int32_t seconds) const {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string expires = std::to_string(now + seconds);
    const std::string resource = "/" + m_Settings.bucket + "/" + std::string(key);
    const std::string signature = Sign(m_Settings.accessKeySecret, "GET\n\n\n" + expires + "\n" + resource);
    return fmt::format("{0}?Expires={1}&AccessKeyId={2}&Signature={3}", ObjectUrl(key), expires,
                       Escape(m_Settings.accessKeyId, false), Escape(signature, false));
}

}  // namespace game
