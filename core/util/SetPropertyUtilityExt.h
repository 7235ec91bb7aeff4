#pragma once

#include <utility>

namespace game {

class SetPropertyUtilityExt {
public:
    // For a nullable holder (pointer, shared or optional value): false, and nothing
    // changes, when both are missing or the current value equals the new one by its
    // own equality; otherwise the new value is stored and the answer is true.
    template <class Holder>
    static bool SetClass(Holder& currentValue, Holder newValue) {
        if (!currentValue ? !newValue : (newValue && *currentValue == *newValue)) return false;
        currentValue = std::move(newValue);
        return true;
    }
};

}  // namespace game
