#pragma once

// Whether a plane is out or in its hangar, when it last came back and how long it must
// wait before it may sortie again. The first sortie waits 10000 ms from the plane's
// creation whatever its filling time; a negative filling time keeps the plane in the
// hangar until it is changed again. Times are battle times in ms. Pooled; owned by the
// plane's PlaneData.

#include <cstdint>

#include "core/boot/IClear.h"

namespace game {

enum class PlaneUsingState : int32_t { None = 0, InUse = 1, InCache = 2 };

// One plane's phase as the battle screens show it: the full length of the phase and how
// much of it has passed (ms).
struct PlaneTimeStateData {
    PlaneUsingState State = PlaneUsingState::None;
    int32_t CountTime = 0;
    int32_t LastTime = 0;
};

class PlaneTimeData : public IClear {
public:
    void Init(int32_t fillingTime);
    // 10000 until the first sortie, then the current filling time.
    int32_t GetFillingTime() const;
    virtual bool InCd() const;
    virtual bool CanUse() const;
    void Use();
    void SetBackTime();
    // The filling time given at creation plus `time`.
    void ReduceFillingTime(int32_t time);
    void ChangeFillingTime(int32_t fillingTime);
    // The time spent in the hangar since the plane came back; int max while disabled.
    int32_t GetRemainFillingTime() const;
    void Clear() override;

    PlaneUsingState State = PlaneUsingState::InCache;

private:
    static int32_t Now();

    int32_t m_LastUseTime = 0;
    int32_t m_FillingTime = 0;
    int32_t m_InitFillingTime = 0;
    bool m_IsFirst = true;
};

}  // namespace game
