/*
 * Draws a six-cornered chart as a fan of triangles round a centre vertex. `Awake` gets the canvas
 * and the material that `BuildMesh` needs to show a regular hexagon; `UpdateData` then moves
 * single vertices along their fixed directions and hands the same mesh to the canvas again. Data
 * has to come after `Awake`, because `BuildMesh` overwrites every vertex.
 */
#include "ui/framework/RadarImage.h"

#include <algorithm>
#include <optional>

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::RadarImage;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<RadarImage>("RadarImage");
    return true;
}();

constexpr float kDegToRad = 0.017453292f;
constexpr int32_t kCorners = 6;

}  // namespace

engine::Vector3 RadarImage::Axis(float degrees) {
    // 0 degrees points up and angles grow counter-clockwise: 60 gives about (-0.87, 0.5), up and
    // to the left.
    const float radians = degrees * kDegToRad;
    return {-engine::Mathf::Sin(radians), engine::Mathf::Cos(radians), 0.0f};
}

void RadarImage::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    canvas = GetComponent<engine::CanvasRenderer>();
    if (!canvas) canvas = gameObject()->AddComponent<engine::CanvasRenderer>();
    material = engine::NewObject<engine::Material>("UI/Default");
    BuildMesh();
}

void RadarImage::BuildMesh() {
    HOTFIX_HOOK(Method::BuildMesh, void, this);
    mesh = std::make_unique<engine::Mesh>();
    std::vector<engine::Vector2> uv(7);
    allAngle = 60.0f;
    // Vertex 0 is the centre and 1 to 6 are the corners; corner 6, at 360 degrees, is the one
    // pointing up.
    for (int32_t i = 0; i <= kCorners; ++i) {
        const engine::Vector3 direction = Axis(60.0f * static_cast<float>(i));
        vertices[i] = i == 0 ? engine::Vector3::zero() : direction * sideLength;
        uv[i] = {direction.x, direction.y};
    }
    triangles.fill(0);
    for (int32_t k = 0; k < kCorners; ++k) {
        const bool last = k == kCorners - 1;
        triangles[3 * k] = 0;
        // Each triangle runs clockwise: k = 0 gives 0, 2, 1, and the last one closes the fan with
        // 0, 1, 6.
        triangles[3 * k + 1] = last ? 1 : k + 2;
        triangles[3 * k + 2] = last ? 6 : k + 1;
    }
    mesh->SetVertices({vertices.begin(), vertices.end()});
    mesh->SetTriangles({triangles.begin(), triangles.end()});
    mesh->RecalculateNormals();
    mesh->SetTangents(std::vector<engine::Vector4>(7));
    mesh->SetUV(uv);
    material->SetColor("_Color", engine::Color(0.0f, 0.6179f, 1.0f, 0.5f));
    if (!canvas) return;
    canvas->SetMesh(mesh.get());
    canvas->SetMaterial(material.get(), nullptr);
}

void RadarImage::UpdateData(const lua::Table& dataList) {
    HOTFIX_HOOK(Method::UpdateData, void, this, dataList);
    if (dataList) {
        // Keys 0 to 6 in order; any other key names no vertex and is left alone.
        for (int32_t key = 0; key <= kCorners; ++key) {
            const auto value = dataList.RawGet<std::optional<int64_t>>(key);
            // A key without a value keeps its vertex, so a partial table changes only the corners
            // it names.
            if (!value) continue;
            // Values are capped at 100: 50 gives a length of 101, while 100 and 250 both give 201.
            sideLength = static_cast<float>(2 * std::min<int64_t>(*value, 100) + 1);
            vertices[key] = key == 0 ? engine::Vector3::zero() : Axis(allAngle * static_cast<float>(key)) * sideLength;
        }
    }
    if (!mesh) return;
    mesh->SetVertices({vertices.begin(), vertices.end()});
    if (canvas) canvas->SetMesh(mesh.get());
}

void RadarImage::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    // The canvas holds a raw pointer to a mesh this object owns, so it is detached before the mesh
    // goes; another mesh set meanwhile stays in place.
    if (canvas && canvas->mesh() == mesh.get()) canvas->SetMesh(nullptr);
}

}  // namespace UI

LUA_BINDING(RadarImage) {
    using UI::RadarImage;
    lua::Class<RadarImage, engine::Behaviour>(state, "UI.RadarImage")
        .Field("element", &RadarImage::element)
        .Method<&RadarImage::UpdateData>("UpdateData");
}
