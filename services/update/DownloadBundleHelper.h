#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/tasks/Task.h"

namespace game::HotUpdateNet {

// Fetches one address of the content server into memory.
class DownloadBundleHelper {
public:
    // Whether the bytes received are what was asked for; the check logs its own refusal.
    using BytesCheck = std::function<bool(const std::string& bytes)>;

    // One attempt without time limit (only a stall under
    // HotUpdateAssetHelper::DownloadStallLimit ends it): the body (possibly empty) when
    // the server answered with success, else nothing (logged).
    static tasks::Task<std::optional<std::string>> DownloadData(std::string url);

    // Up to HotUpdateAssetHelper::ReDownLoadCount attempts in a row: the first body
    // received that `accept` (when given) takes. Bytes it refuses count as a failed
    // attempt. After the last failure the error is logged and nothing answered.
    static tasks::Task<std::optional<std::string>> DownloadDataByUrl(std::string url, BytesCheck accept = {});
};

}  // namespace game::HotUpdateNet
