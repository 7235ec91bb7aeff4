#pragma once

#include <memory>

namespace bench {

// An object with an empty virtual Update whose class is defined in another
// translation unit, so the compiler cannot inline or devirtualise the call.
struct OpaqueUpdate {
    virtual ~OpaqueUpdate() = default;
    virtual void Update() = 0;
};

std::unique_ptr<OpaqueUpdate> MakeOpaqueUpdate();

}  // namespace bench
