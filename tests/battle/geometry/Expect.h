/*
 * Compares engine vectors component by component with gtest's non-fatal expectations, so a
 * mismatch in x does not hide one in y.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game::testing {

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

// The tolerance covers x and y only; z has to match exactly.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-5f) {
    ExpectNear(engine::Vector2(actual), engine::Vector2(expected), tolerance);
    EXPECT_EQ(actual.z, expected.z);
}

}  // namespace game::testing
