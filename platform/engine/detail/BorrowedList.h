#pragma once

// A list that the engine's activation and destruction walks fill and empty again
// inside one call. Its memory is kept for the next walk instead of being given back
// each time; a hook that such a walk calls may start another walk, which borrows a
// list of its own. Main thread only, as the walks are.

#include <vector>

namespace engine::detail {

template <class T>
class BorrowedList {
public:
    BorrowedList() : m_Items(Take()) {}
    ~BorrowedList() {
        m_Items->clear();
        Spare().push_back(m_Items);
    }
    BorrowedList(const BorrowedList&) = delete;
    BorrowedList& operator=(const BorrowedList&) = delete;

    std::vector<T>& items() { return *m_Items; }

private:
    // The lists not borrowed now. They live for the process, like the engine state.
    static std::vector<std::vector<T>*>& Spare() {
        static auto* spare = new std::vector<std::vector<T>*>;
        return *spare;
    }
    static std::vector<T>* Take() {
        std::vector<std::vector<T>*>& spare = Spare();
        if (spare.empty()) {
            return new std::vector<T>;
        }
        std::vector<T>* items = spare.back();
        spare.pop_back();
        return items;
    }

    std::vector<T>* m_Items;
};

}  // namespace engine::detail
