#include "platform/engine/web/HttpClient.h"

#include <algorithm>

#include "platform/engine/web/CurlTransfer.h"

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            return value;
        }
    }
    return std::nullopt;
}

HttpResponse HttpClient::Send(const HttpRequest& request, const BodySink& sink) {
    detail::CurlTransfer transfer(request);
    if (sink) transfer.onBody = sink;
    return transfer.Finish(curl_easy_perform(transfer.handle()));
}

}  // namespace engine
