#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// A mesh in the plane z = 0 as the range displays hand it to a mesh renderer: one
// texture coordinate per vertex and three vertex indices per triangle.
struct FlatMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<int32_t> triangles;
};

}  // namespace game
