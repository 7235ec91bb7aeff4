#pragma once

// Functions registered by id that change one kind of record. Lookup only.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace game {

template <class Record>
class GenCodeFuncTable {
public:
    using Func = std::function<void(Record&)>;

    // Replaces the function of the id.
    void Register(int32_t id, Func func) { m_FuncDic[id] = std::move(func); }
    void Clear() { m_FuncDic.clear(); }

    // Runs the function of the id on the record; nothing when none is registered.
    void Run(int32_t id, Record& record) const {
        auto found = m_FuncDic.find(id);
        if (found != m_FuncDic.end() && found->second) {
            found->second(record);
        }
    }

private:
    std::unordered_map<int32_t, Func> m_FuncDic;
};

}  // namespace game
