#include "services/update/DownLoadTask.h"

#include <filesystem>

#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "services/update/ContentFileWriter.h"
#include "services/update/ContentPath.h"
#include "services/update/DownloadBundleHelper.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/UpdateMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

DownLoadPhase::DownLoadPhase(std::shared_ptr<game::UpdateBundleDataInfo> record)
    : UpdateBundleDataInfo(std::move(record)), DownLoadingKey(tasks::CompletionSource<bool>::Rent()) {}

bool DownLoadPhase::StartNext() {
    for (auto& [package, queue] : PacketDownLoadTask) {
        if (queue.empty()) continue;
        std::shared_ptr<DownLoadTask> next = std::move(queue.front());
        queue.pop_front();
        next->DownLoad();
        return true;
    }
    return false;
}

void DownLoadPhase::CompleteIfDone() {
    const auto& record = *UpdateBundleDataInfo;
    if (record.Cancel) {
        if (running == 0) DownLoadingKey.TrySetResult(false);
        return;
    }
    if (record.FinishDownLoadBundleCount >= record.NeedDownLoadBundleCount) DownLoadingKey.TrySetResult(true);
}

DownLoadTask::DownLoadTask(std::shared_ptr<DownLoadPhase> phase, std::string packetName, std::string downLoadPacketPath,
                           std::string fileName, BundleDownloadInfo expected)
    : m_Phase(std::move(phase)),
      m_PacketName(std::move(packetName)),
      m_DownLoadPacketPath(std::move(downLoadPacketPath)),
      m_FileName(std::move(fileName)),
      m_Expected(expected) {}

void DownLoadTask::DownLoad() {
    HOTFIX_HOOK(methods::DownLoadTask::DownLoad, void, this);
    ++m_Phase->running;
    tasks::Forget(Run(shared_from_this()));
}

bool DownLoadTask::Accepts(const std::string& bytes, const std::string& url) const {
    uint32_t crc = 0;
    if (m_Expected.Matches(bytes, crc)) return true;
    Log::w(fmt::format("文件校验失败   {0}\n大小 {1} (目录 {2}), CRC {3} (目录 {4})", url, bytes.size(),
                       m_Expected.size, crc, m_Expected.crc));
    return false;
}

tasks::Task<> DownLoadTask::Run(std::shared_ptr<DownLoadTask> self) {
    DownLoadPhase& phase = *self->m_Phase;
    UpdateBundleDataInfo& record = *phase.UpdateBundleDataInfo;
    const std::string url = HotUpdateAssetHelper::GetServerFileUrl(self->m_PacketName, self->m_FileName);
    Log::d("文件开始下载   " + url);
    HotUpdateNet::DownloadBundleHelper::BytesCheck accept = [&self, &url](const std::string& received) {
        return self->Accepts(received, url);
    };
    std::optional<std::string> bytes = co_await HotUpdateNet::DownloadBundleHelper::DownloadDataByUrl(url, accept);
    if (!bytes) {
        Log::err("文件下载失败   " + url);
        record.CancelUpdate();
    }
    if (!record.Cancel) {
        const std::string path = ContentPath::Join(self->m_DownLoadPacketPath, self->m_FileName);
        // A name with sub-folders ("ui/x.ab", already checked to stay inside the
        // package) gets its folder first.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        auto content = std::make_shared<const std::string>(std::move(*bytes));
        const bool written = co_await ContentFileWriter::Write(path, content);
        if (written) {
            Log::d(fmt::format("文件校验通过   {0} CRC {1}", url, self->m_Expected.crc));
            record.AddCRCFileInfo(self->m_PacketName, self->m_FileName, self->m_Expected.crc);
            if (!record.Cancel) {
                ++record.FinishDownLoadBundleCount;
                const float progress = record.NeedDownLoadBundleCount <= 0
                                           ? 1.0f
                                           : static_cast<float>(record.FinishDownLoadBundleCount) /
                                                 static_cast<float>(record.NeedDownLoadBundleCount);
                GameEventCenter::Instance().Post(GameEventID::DownLoadResProgress, progress);
            }
        } else {
            record.CancelUpdate();
        }
    }
    --phase.running;
    if (record.Cancel || !phase.StartNext()) phase.CompleteIfDone();
}

}  // namespace game
