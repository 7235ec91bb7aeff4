/*
 * Keeps the device's settings in one DeviceState that the static methods reach through State.
 * Nothing is locked, and the references returned for the clipboard and the opened addresses show
 * later changes, those of Reset included.
 */
#include "platform/sdk/Device.h"

#include "platform/engine/Debug.h"

namespace sdk {
namespace {

struct DeviceState {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    // The highest level: 3 - 1 = 2.
    int32_t qualityLevel = Device::QualityLevelCount() - 1;
};

DeviceState& State() {
    static auto* state = new DeviceState();  // never destroyed: read until exit
    return *state;
}

}  // namespace

RuntimePlatform Device::platform() { return State().platform; }
void Device::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

void Device::OpenURL(const std::string& url) {
    engine::Debug::Log("OpenURL " + url);
    State().openedUrls.push_back(url);
}

const std::vector<std::string>& Device::OpenedUrls() { return State().openedUrls; }

const std::string& Device::clipboard() { return State().clipboard; }
void Device::SetClipboard(std::string text) { State().clipboard = std::move(text); }

int32_t Device::qualityLevel() { return State().qualityLevel; }

void Device::SetQualityLevel(int32_t level) {
    // Levels 0, 1 and 2 pass; -1 or 3 is logged and the current level stays.
    if (level < 0 || level >= QualityLevelCount()) {
        engine::Debug::LogErrorFormat("quality level {} does not exist", level);
        return;
    }
    State().qualityLevel = level;
}

void Device::Reset() { State() = DeviceState{}; }

}  // namespace sdk
