#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/web/WebRequest.h"
#include "services/platform/OssClient.h"
#include "services/platform/OssSettings.h"

namespace game {

// The client of the cloud object store and of the CDN in front of it: CDN and
// pre-signed addresses, and listing, existence, metadata, reads, uploads, appends,
// deletes and downloads in one bucket. Everything blocks the calling thread except
// DownloadFileAsync, whose progress and completion are delivered on the main thread.
class OssManager {
public:
    class GetObject;
    using GetObjectHandler = std::function<void(GetObject&)>;

    // Made on first use from OssSettings::Load().
    static OssManager& Instance();
    // Replaces the instance by one over these settings (a test's or a tool's store).
    static void Reconfigure(OssSettings settings);

    explicit OssManager(OssSettings settings);

    std::string GetAliyunCDNUrl(std::string_view filePath) const;
    std::string GetAliyunOssUrl(std::string_view filePath) const;
    static bool CheckIsOneFile(std::string_view path);

    std::vector<std::string> ListObject(std::string_view oss_path, std::string_view prefix) const;
    bool DoesFileExist(std::string_view ossFile) const;
    std::string GetString(std::string_view ossFile, int64_t start, int64_t end) const;
    bool ReadText(std::string_view remote_file_path, std::string& text) const;
    int64_t GetFileLength(std::string_view oss_file) const;
    std::string GetFileMD5(std::string_view oss_file) const;
    void UploadFile(std::string_view oss_path, std::string_view localFile) const;
    void DoAppend(std::string_view oss_path, std::string_view content) const;
    void AppendString(std::string_view oss_path, std::string_view content) const;
    void DeleteOssFile(std::string_view oss_path) const;
    static void CreateLocalDir(std::string_view remote_file_path, std::string_view local_file_path);
    bool DownloadFile(std::string_view remote_file_path, std::string_view local_file_path) const;
    void DownFileInfo(std::string_view remote_path, std::string_view local_path) const;
    // A download to a local path that another one is still writing waits for that one
    // to end before it starts, so the two never share the partial file. It goes on from
    // what a failed one of the same object left, and drops what one of another object
    // left.
    std::shared_ptr<GetObject> DownloadFileAsync(std::string_view remote_path, std::string_view local_path,
                                                 GetObjectHandler progress_callback,
                                                 GetObjectHandler complete_callback);

private:
    friend class GetObject;
    void Finished(GetObject* download);

    OssSettings m_Settings;
    OssClient m_Oss;
    // Per local path: the running download first, then those waiting for it; each is
    // kept alive until it ends.
    std::map<std::string, std::deque<std::shared_ptr<GetObject>>> m_Downloads;
};

// One resumable download: the partial file "<LocalPath>.download" grows as bytes
// arrive and replaces LocalPath when the object is complete; after a failure it stays,
// and the next download to the same path goes on from its length.
class OssManager::GetObject {
public:
    struct ProgressRecord {
        int32_t PercentDone = 0;
        int64_t TransferredBytes = 0;
        int64_t IncrementTransferred = 0;
        int64_t TotalBytes = 0;
    };

    OssManager* m_owner = nullptr;
    std::string RemotePath;
    std::string LocalPath;
    std::string BackUpPath;

    const ProgressRecord& ProgressArgs() const { return m_ProgressArgs; }
    bool IsComplete() const { return m_IsComplete; }
    bool IsError() const { return m_IsError; }
    // The trail of progress lines and failure lines, in order.
    const std::deque<std::string>& ErrorMessage() const { return m_ErrorMessage; }

    // Combined with the handlers already present.
    void AddOnProgress(GetObjectHandler handler);
    void AddOnComplete(GetObjectHandler handler);

    void Start();

private:
    void OnProgressHandler(const engine::WebRequest::Progress& progress);
    void GetObjectCallback();
    void Fail(std::string_view where, std::string_view message);

    std::unique_ptr<engine::WebRequest> m_Request;
    ProgressRecord m_ProgressArgs;
    bool m_IsComplete = false;
    bool m_IsError = false;
    std::deque<std::string> m_ErrorMessage;
    std::vector<GetObjectHandler> m_OnProgress;
    std::vector<GetObjectHandler> m_OnComplete;
};

}  // namespace game
