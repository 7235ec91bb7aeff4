#pragma once

#include <cstdint>

namespace game {

// Something run once per battle logic step; deltaTime is the step in milliseconds.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update(int32_t deltaTime) = 0;
};

}  // namespace game
