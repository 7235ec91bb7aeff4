#pragma once

// A six-axis rating chart: a half-transparent filled shape of seven vertices (a centre
// and one corner per axis) drawn by the canvas renderer beside it; a corner lies at
// 2 x min(value, 100) + 1 units from the centre on its axis.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/CanvasRenderer.h"
#include "platform/lua/Lua.h"

namespace UI {

class RadarImage : public engine::Behaviour {
public:
    struct HexData {
        int32_t type = 0;
        int32_t data = 0;
    };

    std::array<int32_t, 21> triangles{};
    std::array<engine::Vector3, 7> vertices{};
    // For the scripts; the chart does not read it.
    std::vector<float> element{1, 2, 3, 4, 5, 5};
    float sideLength = 10.0f;
    float allAngle = 5.0f;
    engine::Ref<engine::CanvasRenderer> canvas;
    engine::Ref<engine::Material> material;
    std::unique_ptr<engine::Mesh> mesh;

    // Moves corner `key` (1-6) for each integer pair of the table (key 0 is the centre,
    // which stays at the origin), then hands the mesh to the renderer again.
    void UpdateData(const lua::Table& dataList);

    void Awake() override;
    void OnDestroy() override;

private:
    void BuildMesh();
    // The up direction turned `degrees` counter-clockwise about z.
    static engine::Vector3 Axis(float degrees);
};

}  // namespace UI
