// libFuzzer target: the channel settings file (JSON) of a build, with every
// enumeration printed back as the logs and requests print it.
#include <cstdint>
#include <string_view>

#include "platform/engine/Debug.h"
#include "services/update/ChannelSetting.h"

// The reader's error lines would flood the fuzzer's output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetConsoleOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto settings = game::ChannelSetting::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (settings) {
        game::ToString(settings->channelKey);
        game::ToString(settings->platfromChannel);
        game::ToString(settings->assetLoadMode);
    }
    return 0;
}
