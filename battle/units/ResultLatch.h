#pragma once

// The "report once" rule of the result controllers: the first end of a battle is taken,
// a later one is logged under the controller's name and ignored.

#include <string_view>

namespace game {

class ResultLatch {
public:
    explicit ResultLatch(std::string_view owner) : m_owner(owner) {}

    // False, with a log, when the battle has reported already; else marks it reported.
    bool Take();
    // A new battle: nothing is reported yet.
    void Reset();

    bool Reported() const { return m_reported; }

private:
    std::string_view m_owner;
    bool m_reported = false;
};

}  // namespace game
