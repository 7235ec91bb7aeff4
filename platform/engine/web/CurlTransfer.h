#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/web/HttpClient.h"

namespace engine::detail {

// One configured libcurl easy handle and what it gathers: the status line, the
// headers and the body. The blocking client and the download worker share it.
class CurlTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return m_Curl; }

    // Called once, before the first byte of the body (or at the end when there is
    // none), with the final status; false aborts.
    std::function<bool(int32_t status)> onHeaders;
    // Body bytes of an answer below 400; unset: collected into the response.
    std::function<bool(std::string_view chunk)> onBody;
    // Bytes received so far and the announced total (0 when unknown); false aborts.
    std::function<bool(uint64_t received, uint64_t total)> onProgress;

    // The response once curl has finished with `code`.
    HttpResponse Finish(CURLcode code);

private:
    static size_t OnHeaderLine(char* data, size_t size, size_t count, void* self);
    static size_t OnBodyBytes(char* data, size_t size, size_t count, void* self);
    static int OnTransferInfo(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t);
    bool HeadersDone();

    CURL* m_Curl = nullptr;
    curl_slist* m_Headers = nullptr;
    std::string m_Body;  // the request body, kept alive for curl
    std::string m_StatusLine;
    HttpResponse m_Response;
    bool m_HeadersDone = false;
    bool m_HeadersAccepted = true;
    int32_t m_Status = 0;
};

// curl_global_init, once per process.
void EnsureCurlInitialised();

}  // namespace engine::detail
