#include "services/platform/OssManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "services/update/ContentPath.h"
#include "services/update/HotUpdateAssetHelper.h"

namespace game {
namespace {

// The platform's path join, then every backslash turned into "/".
std::string Combine(std::string_view first, std::string_view second) {
    std::string path;
    if (second.empty()) {
        path = first;
    } else if (first.empty() || second.front() == '/') {
        path = second;
    } else {
        path.append(first);
        if (path.back() != '/') path.push_back('/');
        path.append(second);
    }
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::unique_ptr<OssManager>& InstanceSlot() {
    static std::unique_ptr<OssManager> instance;
    return instance;
}

// One name per local file however the caller spells its path.
std::string LocalFileKey(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::absolute(std::filesystem::path(path), ignored).lexically_normal().string();
}

std::optional<std::string> ReadLocalFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

OssManager& OssManager::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<OssManager>(OssSettings::Load());
    return *instance;
}

void OssManager::Reconfigure(OssSettings settings) {
    InstanceSlot() = std::make_unique<OssManager>(std::move(settings));
}

OssManager::OssManager(OssSettings settings) : m_Settings(std::move(settings)), m_Oss(m_Settings) {}

std::string OssManager::GetAliyunCDNUrl(std::string_view filePath) const {
    std::string base = m_Settings.cdnUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::string path(filePath);
    std::replace(path.begin(), path.end(), '\\', '/');
    while (!path.empty() && path.front() == '/') path.erase(path.begin());
    return base + "/" + path;
}

std::string OssManager::GetAliyunOssUrl(std::string_view filePath) const {
    return m_Oss.GeneratePresignedUri(Combine("", filePath));
}

bool OssManager::CheckIsOneFile(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = last.rfind('.');
    return dot != std::string_view::npos && dot + 1 < last.size();
}

std::vector<std::string> OssManager::ListObject(std::string_view oss_path, std::string_view prefix) const {
    std::vector<std::string> keys;
    const std::string fullPrefix = std::string(oss_path) + "/" + std::string(prefix);
    std::string marker;
    try {
        for (;;) {
            OssClient::Listing page = m_Oss.ListObjects(marker, 100, fullPrefix);
            keys.insert(keys.end(), page.keys.begin(), page.keys.end());
            if (!page.isTruncated) break;
            marker = page.nextMarker;
        }
    } catch (const std::exception& failure) {
        Log::err(std::string("List Object failed. ") + failure.what());
    }
    return keys;
}

bool OssManager::DoesFileExist(std::string_view ossFile) const {
    try {
        return m_Oss.DoesObjectExist(ossFile);
    } catch (const std::exception& failure) {
        Log::err(failure.what());
        return false;
    }
}

std::string OssManager::GetString(std::string_view ossFile, int64_t start, int64_t end) const {
    return m_Oss.GetObject(ossFile, start, end);
}

bool OssManager::ReadText(std::string_view remote_file_path, std::string& text) const {
    text.clear();
    if (!m_Oss.DoesObjectExist(remote_file_path)) return false;
    try {
        text = m_Oss.GetObject(remote_file_path);
        return true;
    } catch (const std::exception& failure) {
        Log::err(failure.what());
        text.clear();
        return false;
    }
}

int64_t OssManager::GetFileLength(std::string_view oss_file) const {
    try {
        return m_Oss.GetObjectMetadata(oss_file).ContentLength;
    } catch (const std::exception& failure) {
        Log::err(std::string("GetObjectMetadata failed:") + failure.what());
        return 0;
    }
}

std::string OssManager::GetFileMD5(std::string_view oss_file) const {
    try {
        return m_Oss.GetObjectMetadata(oss_file).ContentMd5;
    } catch (const std::exception& failure) {
        Log::err(std::string("GetObjectMetadata failed:") + failure.what());
        return {};
    }
}

void OssManager::UploadFile(std::string_view oss_path, std::string_view localFile) const {
    try {
        auto bytes = ReadLocalFile(std::string(localFile));
        if (!bytes) throw OssException("the local file cannot be read");
        m_Oss.PutObject(oss_path, std::move(*bytes));
    } catch (const std::exception& failure) {
        Log::err("上传文件到Oss失败     " + std::string(oss_path));
        Log::err(std::string("PutObject failed with error info:") + failure.what());
    }
}

void OssManager::DoAppend(std::string_view oss_path, std::string_view content) const {
    const std::string tempFile = engine::Application::temporaryCachePath() + "/temp_append_file.txt";
    try {
        {
            std::ofstream file(tempFile, std::ios::binary | std::ios::trunc);
            file << content << '\n';
            if (!file.flush()) throw OssException("the append file cannot be written");
        }
        int64_t position = 0;
        try {
            position = m_Oss.GetObjectMetadata(oss_path).ContentLength;
        } catch (const std::exception&) {
            position = 0;  // the object does not exist yet
        }
        const int64_t next = m_Oss.AppendObject(oss_path, position, ReadLocalFile(tempFile).value_or(""));
        engine::Debug::Log(fmt::format("Append object succeeded, next append position:{0}", next));
        engine::Debug::Log("Append " + std::string(oss_path) + " Succ");
    } catch (const std::exception& failure) {
        Log::err(std::string("AppendObject failed with error info:") + failure.what());
    }
    std::error_code ignored;
    std::filesystem::remove(tempFile, ignored);
}

void OssManager::AppendString(std::string_view oss_path, std::string_view content) const {
    if (DoesFileExist(oss_path)) {
        std::string text;
        try {
            text = m_Oss.GetObject(oss_path);
        } catch (const std::exception& failure) {
            Log::err(failure.what());
        }
        std::vector<std::string> lines;
        for (const std::string& row : Split(text, '\n')) {
            for (std::string& line : Split(row, '\r')) {
                if (!line.empty()) lines.push_back(std::move(line));
            }
        }
        if (!lines.empty() && lines.back() == content) {
            engine::Debug::Log("OSS最新版本号一致");
            return;
        }
    }
    DoAppend(oss_path, content);
}

void OssManager::DeleteOssFile(std::string_view oss_path) const {
    if (CheckIsOneFile(oss_path)) {
        if (!m_Oss.DoesObjectExist(oss_path)) {
            Log::err("Oss上不存在此文件！  " + std::string(oss_path));
            return;
        }
        m_Oss.DeleteObject(oss_path);
        engine::Debug::Log("delete succee" + std::string(oss_path));
        return;
    }
    const std::vector<std::string> keys = ListObject(oss_path, "");
    if (keys.empty()) {
        Log::err("Oss上不存在此路径" + std::string(oss_path));
        return;
    }
    for (const std::string& key : keys) {
        m_Oss.DeleteObject(key);
        engine::Debug::Log("oss上文件删除成功   " + key);
    }
}

void OssManager::CreateLocalDir(std::string_view remote_file_path, std::string_view local_file_path) {
    if (!ContentPath::CheckName(remote_file_path, "Object key")) return;
    const std::vector<std::string> segments = Split(Combine("", remote_file_path), '/');
    std::string folder(local_file_path);
    for (size_t i = 0; i + 1 < segments.size(); ++i) {
        folder = Combine(folder, segments[i]);
        std::filesystem::create_directory(folder);
    }
}

bool OssManager::DownloadFile(std::string_view remote_file_path, std::string_view local_file_path) const {
    if (!ContentPath::CheckName(remote_file_path, "Object key")) return false;
    if (!m_Oss.DoesObjectExist(remote_file_path)) {
        Log::err("Oss上不存在此文件！  " + std::string(remote_file_path));
        return false;
    }
    try {
        CreateLocalDir(remote_file_path, local_file_path);
        const std::string target = Combine(local_file_path, remote_file_path);
        std::filesystem::remove(target);
        std::ofstream file(target, std::ios::binary | std::ios::trunc);
        m_Oss.GetObject(remote_file_path, [&file](std::string_view chunk) {
            return static_cast<bool>(file.write(chunk.data(), static_cast<std::streamsize>(chunk.size())));
        });
        if (!file.flush()) return false;
        engine::Debug::Log("下载oss文件成功  " + std::string(local_file_path));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void OssManager::DownFileInfo(std::string_view remote_path, std::string_view local_path) const {
    if (CheckIsOneFile(remote_path)) {
        DownloadFile(remote_path, local_path);
        return;
    }
    for (const std::string& key : ListObject(remote_path, "")) DownloadFile(key, local_path);
}

std::shared_ptr<OssManager::GetObject> OssManager::DownloadFileAsync(std::string_view remote_path,
                                                                     std::string_view local_path,
                                                                     GetObjectHandler progress_callback,
                                                                     GetObjectHandler complete_callback) {
    auto download = std::make_shared<GetObject>();
    download->m_owner = this;
    download->RemotePath = remote_path;
    download->LocalPath = local_path;
    download->AddOnProgress(std::move(progress_callback));
    download->AddOnComplete(std::move(complete_callback));
    auto& onThisPath = m_Downloads[LocalFileKey(local_path)];
    onThisPath.push_back(download);
    if (onThisPath.size() == 1) download->Start();
    return download;
}

void OssManager::Finished(GetObject* download) {
    const auto onThisPath = m_Downloads.find(LocalFileKey(download->LocalPath));
    if (onThisPath == m_Downloads.end() || onThisPath->second.front().get() != download) return;
    const std::shared_ptr<GetObject> ended = std::move(onThisPath->second.front());
    onThisPath->second.pop_front();
    if (onThisPath->second.empty()) {
        m_Downloads.erase(onThisPath);
        return;
    }
    GetObject& next = *onThisPath->second.front();
    if (ended->IsError() && ended->RemotePath != next.RemotePath) {
        // What the failed one left belongs to another object: no prefix of this one.
        std::error_code ignored;
        std::filesystem::remove(ended->BackUpPath, ignored);
    }
    next.Start();
}

void OssManager::GetObject::AddOnProgress(GetObjectHandler handler) {
    if (handler) m_OnProgress.push_back(std::move(handler));
}

void OssManager::GetObject::AddOnComplete(GetObjectHandler handler) {
    if (handler) m_OnComplete.push_back(std::move(handler));
}

void OssManager::GetObject::Fail(std::string_view where, std::string_view message) {
    m_ErrorMessage.emplace_back(where);
    m_ErrorMessage.emplace_back(message);
    m_IsError = true;
}

void OssManager::GetObject::Start() {
    BackUpPath = fmt::format("{0}.download", LocalPath);
    try {
        if (!std::filesystem::exists(BackUpPath)) {
            const std::filesystem::path folder = std::filesystem::path(BackUpPath).parent_path();
            if (!folder.empty()) std::filesystem::create_directories(folder);
            std::ofstream created(BackUpPath, std::ios::binary);
            if (!created) throw OssException("the partial file cannot be created");
        }
        const engine::HttpRequest signed_ = m_owner->m_Oss.SignedRequest("GET", RemotePath);
        m_Request = std::make_unique<engine::WebRequest>(signed_.url);
        for (const auto& [name, value] : signed_.headers) m_Request->SetRequestHeader(name, value);
        m_Request->SetDownloadFile(BackUpPath, true);
        m_Request->SetStallLimit(HotUpdateAssetHelper::DownloadStallLimit);
        m_Request->SetProgressHandler(
            [this](const engine::WebRequest::Progress& progress) { OnProgressHandler(progress); });
        m_Request->OnCompleted([this](engine::WebRequest&) { GetObjectCallback(); });
        m_Request->SendWebRequest();
    } catch (const std::exception& failure) {
        Fail("Start", failure.what());
        m_owner->Finished(this);
    }
}

void OssManager::GetObject::OnProgressHandler(const engine::WebRequest::Progress& progress) {
    m_ProgressArgs.TransferredBytes = static_cast<int64_t>(progress.received);
    m_ProgressArgs.IncrementTransferred = static_cast<int64_t>(progress.step);
    m_ProgressArgs.TotalBytes = static_cast<int64_t>(progress.total);
    m_ProgressArgs.PercentDone =
        progress.total > 0 ? static_cast<int32_t>(progress.received * 100 / progress.total) : 0;
    m_ErrorMessage.push_back(fmt::format("OnProgressHandler PercentDone={0}; Bytes1={1}; Bytes2={2}; BackUpPath={3};",
                                         m_ProgressArgs.PercentDone, m_ProgressArgs.TransferredBytes,
                                         m_ProgressArgs.IncrementTransferred, BackUpPath));
    for (auto& handler : m_OnProgress) handler(*this);
}

void OssManager::GetObject::GetObjectCallback() {
    if (m_Request->isSuccess()) {
        std::error_code error;
        std::filesystem::rename(BackUpPath, LocalPath, error);
        if (!error) {
            m_IsComplete = true;
            for (auto& handler : m_OnComplete) handler(*this);
        } else {
            Fail("GetObjectCallback", error.message());
        }
    } else {
        Fail("GetObjectCallback", m_Request->error());
    }
    m_owner->Finished(this);
}

}  // namespace game
