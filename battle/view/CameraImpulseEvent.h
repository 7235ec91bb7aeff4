#pragma once

// One camera shake sequence of a shake row: after `iStartTime` ms the first impulse, then
// one impulse per (duration, pause) pair of `iListShockTime`, each due when the previous
// pair's time has passed. Taken from the class pool when a shake is triggered and given
// back by its owner once Update answers false, one update after the last impulse.

#include <cstdint>

#include "config/tables/CSVCameraImpulseConfig.h"
#include "core/boot/IClear.h"
#include "platform/engine/Ref.h"
#include "platform/vcam/ImpulseSource.h"

namespace game {

class CameraImpulseEvent final : public IClear {
public:
    void Init(CSV::CSVCameraImpulseConfig::Ptr cameraImpulseConfig, vcam::ImpulseSource* impulseSource);
    // At most one impulse per call; false once every impulse has fired.
    bool Update(int32_t deltaTime);
    void CameraImpulse();
    void Clear() override;

    CSV::CSVCameraImpulseConfig::Ptr CameraImpulseConfig;

private:
    int32_t m_DurTime = 0;
    int32_t m_CurImpulseNum = 0;
    int32_t m_ImpulseNumMax = 0;
    int32_t m_NextImpulseTime = 0;
    engine::Ref<vcam::ImpulseSource> m_ImpulseSource;
};

}  // namespace game
