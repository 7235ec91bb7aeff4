#pragma once

// Whether a part of an entity (an animation controller's flash) has work at the entity's
// updates. While the flag is linked to its entity's tally, every change of the flag moves
// the tally with it, so the tally is at all times the number of linked flags that are up:
// the entity centre tells an entity whose parts all rest by that one number instead of
// asking each part. The centre counts its entities of a turning toward type the same way,
// with each registered entity's turning flag linked to the centre's count.

#include <cstdint>

namespace game {

class EntityWorkFlag {
public:
    EntityWorkFlag() = default;
    EntityWorkFlag(const EntityWorkFlag&) = delete;
    EntityWorkFlag& operator=(const EntityWorkFlag&) = delete;

    bool IsUp() const { return m_Up; }
    // The flag itself, for a reader that tests it in place.
    const bool& Flag() const { return m_Up; }

    void Set(bool up) {
        if (up != m_Up) {
            m_Up = up;
            if (m_Tally != nullptr) {
                *m_Tally += up ? 1 : -1;
            }
        }
    }

    // Counts the flag in `tally` instead of the one before (null: in none).
    void LinkTo(int32_t* tally) {
        if (m_Up) {
            if (m_Tally != nullptr) {
                --*m_Tally;
            }
            if (tally != nullptr) {
                ++*tally;
            }
        }
        m_Tally = tally;
    }

private:
    bool m_Up = false;
    int32_t* m_Tally = nullptr;
};

}  // namespace game
