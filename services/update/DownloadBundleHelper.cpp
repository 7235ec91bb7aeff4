#include "services/update/DownloadBundleHelper.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/web/WebRequest.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/UpdateFetchReport.h"

namespace game::HotUpdateNet {

tasks::Task<std::optional<std::string>> DownloadBundleHelper::DownloadData(std::string url) {
    engine::WebRequest request(url);
    request.SetStallLimit(HotUpdateAssetHelper::DownloadStallLimit);
    co_await request.SendWebRequest();
    if (!request.isSuccess()) {
        UpdateFetchReport::Failed(request);
        Log::d(fmt::format("下载Bundle失败 重试\n{0}\nURL：{1}", request.error(), url));
        co_return std::nullopt;
    }
    co_return request.text();
}

tasks::Task<std::optional<std::string>> DownloadBundleHelper::DownloadDataByUrl(std::string url, BytesCheck accept) {
    const int32_t attempts = HotUpdateAssetHelper::ReDownLoadCount;
    for (int32_t attempt = 1; attempt <= attempts; ++attempt) {
        const UpdateFetchReport::Watch watch(url, attempt, attempts);
        std::optional<std::string> bytes = co_await DownloadData(url);
        if (bytes && (!accept || accept(*bytes))) co_return bytes;
        if (bytes) UpdateFetchReport::NotTheFile(url);
    }
    Log::err("下载资源失败: " + url);
    co_return std::nullopt;
}

}  // namespace game::HotUpdateNet
