#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The height of the device's screen notch in UI units, read from the device
// information that the platform SDK delivers. The core cannot see the SDK bridge, so
// the device services install the source; without one the height is 0, as it is for
// a device without a notch or before the SDK has answered. Main thread only.
class DeviceNotch {
public:
    using Source = std::function<int32_t()>;

    // An empty source removes it.
    static void SetSource(Source source) { source_() = std::move(source); }
    static int32_t Height() { return source_() ? source_()() : 0; }

private:
    static Source& source_() {
        static Source source;
        return source;
    }
};

}  // namespace game
