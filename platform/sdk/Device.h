#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

enum class RuntimePlatform : int32_t { LinuxPlayer = 0, Android = 1, WebGLPlayer = 2, Editor = 3 };

// The device around the client: what the system browser, the clipboard and the
// graphics quality setting are on a phone, kept as state here (the network is the
// engine's DeviceNetwork).
// The runtime platform reads Android, the device the activity stand-in plays.
// Main thread only.
class Device {
public:
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    // Opens the address in the system browser: here it is logged and kept.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    static const std::string& clipboard();
    static void SetClipboard(std::string text);

    // The graphics quality level: 0 (lowest) to QualityLevelCount() - 1; others are
    // refused with an error.
    static constexpr int32_t QualityLevelCount() { return 3; }
    static int32_t qualityLevel();
    static void SetQualityLevel(int32_t level);

    // Back to the defaults: Android, quality 2, nothing opened or copied.
    static void Reset();
};

}  // namespace sdk
