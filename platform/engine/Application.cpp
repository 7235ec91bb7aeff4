/*
 * Holds the process-wide application settings and the paths of the data folders. The settings live
 * in one AppState, which other engine code can reach through detail::GetAppState, and the paths in
 * one DataFolders value; both are created on first use. SetDataRoot replaces all four paths
 * together, while Quit only records a request that others read through quitRequested and exitCode.
 */
#include "platform/engine/Application.h"

#include <filesystem>
#include <system_error>

#include "platform/engine/DataFolders.h"
#include "platform/engine/Debug.h"
#include "platform/engine/detail/AppState.h"

namespace engine {

namespace detail {

AppState& GetAppState() {
    static AppState state;
    return state;
}

}  // namespace detail

namespace {

struct DataFolders {
    std::string root;
    std::string streamingAssets;
    std::string persistent;
    std::string cache;
};

// Only joins paths and touches no disk; a root of /data gives /data/StreamingAssets,
// /data/Persistent and /data/Cache.
DataFolders MakeFolders(const std::filesystem::path& root) {
    return {root.string(), (root / "StreamingAssets").string(), (root / "Persistent").string(),
            (root / "Cache").string()};
}

DataFolders& Folders() {
    // The working directory is read once, at the first call, and a later change of it does not
    // move the folders.
    static DataFolders folders = MakeFolders(std::filesystem::current_path());
    return folders;
}

}  // namespace

// Makes the two writable folders, with any missing parents, and returns the text of the first
// failure; the cache folder is not tried once the persistent one has failed. StreamingAssets is
// not created. Folders that already exist are no failure.
std::optional<std::string> MakeDataFolders(const std::string& root) {
    const DataFolders folders = MakeFolders(std::filesystem::absolute(root));
    for (const std::string& folder : {folders.persistent, folders.cache}) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return "cannot make " + folder + ": " + error.message();
    }
    return std::nullopt;
}

void Application::SetDataRoot(const std::string& root) {
    // A failure is logged only, and the new root still takes effect.
    if (auto failure = MakeDataFolders(root)) Debug::LogError(*failure);
    // Assigns into the shared value, so references handed out by the path getters stay bound and
    // show the new paths.
    Folders() = MakeFolders(std::filesystem::absolute(root));
}

const std::string& Application::dataPath() { return Folders().root; }
const std::string& Application::streamingAssetsPath() { return Folders().streamingAssets; }
const std::string& Application::persistentDataPath() { return Folders().persistent; }
const std::string& Application::temporaryCachePath() { return Folders().cache; }

bool Application::runInBackground() { return detail::GetAppState().runInBackground; }
void Application::SetRunInBackground(bool value) { detail::GetAppState().runInBackground = value; }
int32_t Application::targetFrameRate() { return detail::GetAppState().targetFrameRate; }
void Application::SetTargetFrameRate(int32_t value) { detail::GetAppState().targetFrameRate = value; }
const std::string& Application::version() { return detail::GetAppState().version; }
void Application::SetVersion(std::string version) { detail::GetAppState().version = std::move(version); }
void Application::OpenURL(const std::string& url) {
    Debug::Log("Application.OpenURL: " + url);
    detail::GetAppState().lastOpenedURL = url;
}
const std::string& Application::lastOpenedURL() { return detail::GetAppState().lastOpenedURL; }
void Application::Quit() { detail::GetAppState().quitRequested = true; }
void Application::Quit(int32_t exitCode) {
    detail::AppState& app = detail::GetAppState();
    // Quit(0), then Quit(3), then Quit(5) leaves 3.
    if (app.exitCode == 0) app.exitCode = exitCode;
    app.quitRequested = true;
}
int32_t Application::exitCode() { return detail::GetAppState().exitCode; }
bool Application::quitRequested() { return detail::GetAppState().quitRequested; }
bool Application::isPlaying() { return detail::GetAppState().playing; }
bool Application::isFocused() { return detail::GetAppState().focused; }
bool Application::isPaused() { return detail::GetAppState().paused; }

}  // namespace engine
