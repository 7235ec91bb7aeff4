#pragma once

namespace game {

// Resets the object to its empty state in place. Every singleton and pooled object has it.
class IClear {
public:
    virtual ~IClear() = default;
    virtual void Clear() = 0;
};

}  // namespace game
