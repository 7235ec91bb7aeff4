#pragma once

#include <deque>
#include <memory>
#include <string>

#include "core/util/Dictionary.h"
#include "platform/tasks/Task.h"
#include "services/update/UpdateBundleDataInfo.h"

namespace game {

class DownLoadTask;

// What the downloads of one update share: the record, the queues of files not yet
// started (packages in the order they were queued) and the signal that ends the
// phase. Main thread only.
struct DownLoadPhase {
    explicit DownLoadPhase(std::shared_ptr<game::UpdateBundleDataInfo> record);

    std::shared_ptr<game::UpdateBundleDataInfo> UpdateBundleDataInfo;
    // Completed once: true when every listed file is in place and recorded; false when
    // the update was cancelled, after the downloads already running have ended.
    tasks::CompletionSource<bool> DownLoadingKey;
    Dictionary<std::string, std::deque<std::shared_ptr<DownLoadTask>>> PacketDownLoadTask;
    int32_t running = 0;

    // Starts the first queued task in package order; false when the queues are empty.
    bool StartNext();
    // Ends the phase when nothing runs and, unless cancelled, nothing is left.
    void CompleteIfDone();
};

// One queued file download: fetches the file, checks its size and CRC-32 against the
// catalogue, puts it in place, records it in the package's "CRCLog.txt", posts the
// progress and starts the next file.
class DownLoadTask : public std::enable_shared_from_this<DownLoadTask> {
public:
    DownLoadTask(std::shared_ptr<DownLoadPhase> phase, std::string packetName, std::string downLoadPacketPath,
                 std::string fileName, BundleDownloadInfo expected);

    // Started without being awaited; the phase keeps count of the running tasks.
    void DownLoad();

    const std::string& PacketName() const { return m_PacketName; }
    const std::string& FileName() const { return m_FileName; }

private:
    static tasks::Task<> Run(std::shared_ptr<DownLoadTask> self);
    bool Accepts(const std::string& bytes, const std::string& url) const;

    std::shared_ptr<DownLoadPhase> m_Phase;
    std::string m_PacketName;
    std::string m_DownLoadPacketPath;
    std::string m_FileName;
    BundleDownloadInfo m_Expected;
};

}  // namespace game
