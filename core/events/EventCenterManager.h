#pragma once

// The scripts' event center: kept for the Lua side, it only remembers two numbers.

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"

namespace game {

class EventCenterManager : public TSingleton<EventCenterManager>, public IClear {
public:
    void SetQuqueData(int queueNum, int queueIndex) {
        m_unLockQueueNum = queueNum;
        m_QueueIndex = queueIndex;
    }
    void PosMatchAnimaPlayFinish() {}
    void RegisterEvent() {}
    void UnregisterEvent() {}
    void Clear() override {}

    int m_unLockQueueNum = 0;
    int m_QueueIndex = 0;
};

}  // namespace game
