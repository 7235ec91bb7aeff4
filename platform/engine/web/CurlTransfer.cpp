#include "platform/engine/web/CurlTransfer.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine::detail {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
    return std::any_of(request.headers.begin(), request.headers.end(), [&](const auto& header) {
        return header.first.size() == name.size() &&
               std::equal(name.begin(), name.end(), header.first.begin(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    });
}

TransferFailure FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT: return TransferFailure::Refused;
        case CURLE_OPERATION_TIMEDOUT: return TransferFailure::Silent;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_UNSUPPORTED_PROTOCOL:  // what an HTTP/0.9 answer (a line of text) gives
        case CURLE_GOT_NOTHING: return TransferFailure::NotHttp;
        case CURLE_URL_MALFORMAT: return TransferFailure::BadAddress;
        case CURLE_COULDNT_RESOLVE_HOST: return TransferFailure::UnknownHost;
        default: return TransferFailure::Other;
    }
}

}  // namespace

void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(const HttpRequest& request) {
    EnsureCurlInitialised();
    m_Curl = curl_easy_init();
    curl_easy_setopt(m_Curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(m_Curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(m_Curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_Curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_Curl, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(m_Curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    if (request.stallLimit.seconds > 0) {
        curl_easy_setopt(m_Curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.stallLimit.bytesPerSecond));
        curl_easy_setopt(m_Curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallLimit.seconds));
    }
    curl_easy_setopt(m_Curl, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeaderLine);
    curl_easy_setopt(m_Curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_Curl, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBodyBytes);
    curl_easy_setopt(m_Curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_Curl, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnTransferInfo);
    curl_easy_setopt(m_Curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_Curl, CURLOPT_NOPROGRESS, 0L);

    if (request.method == "HEAD") {
        curl_easy_setopt(m_Curl, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(m_Curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers) {
        m_Headers = curl_slist_append(m_Headers, (name + ": " + value).c_str());
    }
    m_Headers = curl_slist_append(m_Headers, "Expect:");
    if (request.body) {
        m_Body = *request.body;
        if (!HasHeader(request, "Content-Type")) {
            m_Headers = curl_slist_append(m_Headers, "Content-Type: application/octet-stream");
        }
        curl_easy_setopt(m_Curl, CURLOPT_POSTFIELDS, m_Body.data());
        curl_easy_setopt(m_Curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Body.size()));
    }
    curl_easy_setopt(m_Curl, CURLOPT_HTTPHEADER, m_Headers);
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(m_Curl);
    curl_slist_free_all(m_Headers);
}

size_t CurlTransfer::OnHeaderLine(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        // A new answer (after a redirect or an interim one): its headers replace the last.
        transfer.m_StatusLine = line;
        transfer.m_Response.headers.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        std::string name(Trim(line.substr(0, colon)));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        transfer.m_Response.headers.emplace_back(std::move(name), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

bool CurlTransfer::HeadersDone() {
    if (!m_HeadersDone) {
        m_HeadersDone = true;
        long status = 0;
        curl_easy_getinfo(m_Curl, CURLINFO_RESPONSE_CODE, &status);
        m_Status = static_cast<int32_t>(status);
        m_HeadersAccepted = !onHeaders || onHeaders(m_Status);
    }
    return m_HeadersAccepted;
}

size_t CurlTransfer::OnBodyBytes(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::string_view chunk(data, size * count);
    if (!transfer.HeadersDone()) return 0;
    if (transfer.m_Status >= 400 || !transfer.onBody) {
        transfer.m_Response.body.append(chunk);
        return chunk.size();
    }
    return transfer.onBody(chunk) ? chunk.size() : 0;
}

int CurlTransfer::OnTransferInfo(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (!transfer.onProgress) return 0;
    return transfer.onProgress(static_cast<uint64_t>(downNow), static_cast<uint64_t>(downTotal)) ? 0 : 1;
}

HttpResponse CurlTransfer::Finish(CURLcode code) {
    // A transfer that failed before its body never reaches onHeaders: a download file
    // must not be opened (and emptied) for an answer that never came.
    bool accepted = true;
    if (code == CURLE_OK || m_HeadersDone) {
        accepted = HeadersDone();
    } else {
        long status = 0;
        curl_easy_getinfo(m_Curl, CURLINFO_RESPONSE_CODE, &status);
        m_Status = static_cast<int32_t>(status);
    }
    HttpResponse response = std::move(m_Response);
    response.status = m_Status;
    if (code != CURLE_OK || !accepted) {
        response.transferFailed = true;
        response.error = code != CURLE_OK ? curl_easy_strerror(code) : "the transfer was aborted";
        response.failure = code != CURLE_OK ? FailureOf(code) : TransferFailure::Other;
    } else if (m_Status >= 400) {
        response.error = m_StatusLine.empty() ? "HTTP " + std::to_string(m_Status) : m_StatusLine;
    }
    return response;
}

}  // namespace engine::detail
