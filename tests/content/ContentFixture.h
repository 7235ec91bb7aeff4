#pragma once

#include "tests/support/DataRootTest.h"

using ContentTest = game::testsupport::DataRootTest;
using game::testsupport::ReadFile;
using game::testsupport::WriteFile;
