#pragma once

// A fresh engine with its error log captured, and design rows loaded from Lua table
// expressions; the event center is emptied after each test.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>

#include "config/CSVGlobalParam.h"
#include "core/events/GameEventCenter.h"
#include "platform/lua/Lua.h"
#include "tests/battle/TableRows.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {

class BattleSceneTest : public EngineTest {
protected:
    void TearDown() override {
        GameEventCenter::Instance().Clear();
        EngineTest::TearDown();
    }

    // Replaces table T with the rows of a Lua table expression (see LoadTableRows).
    template <class T>
    void Load(const std::string& rows) {
        battletest::LoadTableRows<T>(state, rows);
    }

    // Global number lists, "key = '1;2'" pairs as a Lua list: { {'MainGridNum', '3;4'} }.
    void LoadNumberLists(const std::string& pairs) {
        Load<CSV::CSVGlobalParam>(
            "(function() local rows = {} for i, p in ipairs(" + pairs +
            ") do rows[i] = Row{ ID = i, Type = 3, Key = p[1], Value = p[2] } end return rows end)()");
    }

    lua::State state;
};

}  // namespace game::testing
