/*
 * Plays the impulses of a row against an elapsed-time counter: Init takes the row and resets the
 * counters, Update compares the elapsed time with the next due time, and CameraImpulse fires one
 * impulse and moves that due time on. Init needs a row that is not null, and has to run again
 * after Clear, which drops the row but leaves the counters.
 */
#include "battle/view/CameraImpulseEvent.h"

#include <vector>

#include "battle/view/BattleCameraMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::CameraImpulseEvent;

// A velocity list shorter than two entries reads its missing entries as 0.
float ShockRange(const CSV::CSVCameraImpulseConfig& row, std::size_t index) {
    if (!row.fListShockrange || index >= row.fListShockrange->size()) return 0.0f;
    return (*row.fListShockrange)[index];
}

}  // namespace

void CameraImpulseEvent::Init(CSV::CSVCameraImpulseConfig::Ptr cameraImpulseConfig,
                              vcam::ImpulseSource* impulseSource) {
    HOTFIX_HOOK(Method::Init, void, this, cameraImpulseConfig, impulseSource);
    CameraImpulseConfig = std::move(cameraImpulseConfig);
    m_ImpulseSource = impulseSource;
    m_DurTime = 0;
    m_CurImpulseNum = 0;
    m_NextImpulseTime = CameraImpulseConfig->iStartTime;
    const auto& times = CameraImpulseConfig->iListShockTime;
    // Two entries make one impulse and an odd last entry is ignored: five entries give 2.
    m_ImpulseNumMax = times ? static_cast<int32_t>(times->size()) / 2 : 0;
}

bool CameraImpulseEvent::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, bool, this, deltaTime);
    if (m_CurImpulseNum >= m_ImpulseNumMax) return false;
    m_DurTime += deltaTime;
    if (m_DurTime >= m_NextImpulseTime) CameraImpulse();
    return true;
}

void CameraImpulseEvent::CameraImpulse() {
    HOTFIX_HOOK(Method::CameraImpulse, void, this);
    const int32_t k = m_CurImpulseNum;
    // Counted before the source is tested, so the sequence still runs out when the source is gone.
    m_CurImpulseNum = k + 1;
    const std::vector<int32_t>& times = *CameraImpulseConfig->iListShockTime;
    const int32_t a = times[static_cast<std::size_t>(2 * k)];
    const int32_t b = times[static_cast<std::size_t>(2 * k + 1)];
    // Added to the due time, not to the elapsed time, so a late update does not shift the
    // schedule: a start of 100 with the pairs (200, 50) and (300, 0) is due at 100 and 350.
    m_NextImpulseTime += a + b;
    vcam::ImpulseSource* source = m_ImpulseSource.get();
    if (source == nullptr) return;
    source->SetImpulseDuration(static_cast<float>(a) / 1000.0f);
    source->GenerateImpulse({ShockRange(*CameraImpulseConfig, 0), ShockRange(*CameraImpulseConfig, 1), 0.0f});
}

void CameraImpulseEvent::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    CameraImpulseConfig = nullptr;
    m_ImpulseSource = nullptr;
}

}  // namespace game
