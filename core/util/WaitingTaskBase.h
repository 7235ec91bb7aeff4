#pragma once

// The base of waiting tasks and their factory. Nothing in the game derives from or
// makes them yet; they keep the shape later code is written against.

#include <cstdint>

#include "core/boot/IClear.h"

namespace game::Gameplay {

// 35 kinds, None (0) to RenderEffectSpawn (34); only the two ends are named so far.
enum class EWaitingTaskType : std::int32_t {
    None = 0,
    RenderEffectSpawn = 34,
};

class WaitingTaskBase : public IClear {
public:
    virtual EWaitingTaskType TaskType() const = 0;
    virtual void RecycleSelf() = 0;

protected:
    virtual void SetTaskType(EWaitingTaskType type) = 0;
};

class WaitingTaskFactory {
public:
    WaitingTaskFactory() = default;
};

}  // namespace game::Gameplay
