#pragma once

// The galaxy, item, guide and presentation tables under test: rows are built
// in Lua from a sample row of content/tables with the cells a test names
// (`Like(table, cells)`), `Without(row, key)` drops a cell, and the loader
// module and the sample rows resolve as the sample main script requires them.

#include "ConfigTestFixture.h"

namespace game::CSV::test {

class Tables2Test : public ConfigTest {
protected:
    Tables2Test();
};

}  // namespace game::CSV::test
