#pragma once

// A fighter that carries a shield of its own (air ships, monsters, planes), as the target
// rule that prefers unshielded targets reads it. The fighter classes implement it.

#include <cstdint>

namespace game {

class IHasShield {
public:
    virtual ~IHasShield() = default;
    virtual int32_t Shield() const = 0;
};

}  // namespace game
