#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The application's settings and data folders. Every folder lies under one root,
// given to the client on its command line:
//   dataPath             <root>
//   streamingAssetsPath  <root>/StreamingAssets
//   persistentDataPath   <root>/Persistent
//   temporaryCachePath   <root>/Cache
class Application {
public:
    // Sets the root (the working directory until called) and creates the writable
    // folders under it.
    static void SetDataRoot(const std::string& root);

    static const std::string& dataPath();
    static const std::string& streamingAssetsPath();
    static const std::string& persistentDataPath();
    static const std::string& temporaryCachePath();

    static bool runInBackground();
    static void SetRunInBackground(bool value);

    // Frames per second the realtime client aims at; -1 (the default) leaves it to
    // the client's own rate.
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t value);

    // The installed application's version text ("1.0.0" until the client sets its own).
    static const std::string& version();
    static void SetVersion(std::string version);

    // Opens an address in the system browser; headless it is logged and remembered.
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedURL();

    // Asks the frame driver to stop after the current frame; with an exit code, asks the
    // process to end with it (the first code other than 0 stays).
    static void Quit();
    static void Quit(int32_t exitCode);
    static bool quitRequested();
    static int32_t exitCode();

    // True until Engine::Quit.
    static bool isPlaying();
    // Driven by Engine::Focus and Engine::Pause.
    static bool isFocused();
    static bool isPaused();
};

}  // namespace engine
