/*
 * Draws a turret's field of fire as a ring band and two edge lines, each a mesh on its own object.
 * SenTurretAtkRange_Mesh has TurretData load the angles and range from the configs, builds the
 * meshes from them, then centres each object and turns it by the turret's mounting angle. The
 * meshes themselves are built unturned, with angle 0 pointing up, so the mounting lives in the
 * objects' rotation alone. TurretData is kept between calls and filled anew by Init each time.
 */
#include "ui/framework/UIAirShipLoadFireRadius.h"

#include <fmt/format.h>

#include "battle/core/MeshGenerater.h"
#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace game {
namespace {

using RadiusMethod = methods::UIAirShipLoadFireRadius;
using DataMethod = methods::TurretData;

// Runs during static initialisation; the constant exists to give the registration call a place to
// run.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIAirShipLoadFireRadius>("UIAirShipLoadFireRadius");
    return true;
}();

constexpr float kBandWidth = 0.3f;
constexpr int32_t kSortingOrder = 400;

// A missing list and one that is too short are treated alike: logged, then angle 0. The equipment
// id serves the log message alone.
int32_t AngleAt(const std::optional<std::vector<int32_t>>& angles, size_t at, int32_t equipId) {
    if (angles && angles->size() > at) return (*angles)[at];
    Log::err(fmt::format("UIAirShipLoadFireRadius: equipment {0} has no view angle {1}", equipId, at));
    return 0;
}

// Hands the mesh to the object's filter and gives its renderer the display's order.
engine::GameObject* PutMesh(engine::GameObject& go, const FlatMesh& flat) {
    // Components are added only when absent, so drawing again on the same object reuses them and
    // replaces the mesh.
    auto* filter = go.GetComponent<engine::MeshFilter>();
    if (filter == nullptr) filter = go.AddComponent<engine::MeshFilter>();
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetVertices(flat.vertices);
    mesh->SetUV(flat.uv);
    mesh->SetTriangles(flat.triangles);
    filter->SetMesh(std::move(mesh));
    auto* renderer = go.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) renderer = go.AddComponent<engine::MeshRenderer>();
    renderer->SetSortingOrder(kSortingOrder);
    return &go;
}

// Accepts the null that the Gen methods return for a null object.
void Place(engine::GameObject* go, engine::Quaternion mounting) {
    if (go == nullptr) return;
    go->transform()->SetLocalPosition(engine::Vector3::zero());
    go->transform()->SetLocalRotation(mounting);
}

}  // namespace

void TurretData::Init(int32_t turretId, int32_t equipId) {
    HOTFIX_HOOK(DataMethod::Init, void, this, turretId, equipId);
    turretConfig = CSV::CSVTurretConfig::Get(turretId);
    equipCfg = CSV::CSVEquipConfigNew::Get(equipId);
    // A missing turret doesn't stop Init: the arc comes from the equipment alone, and the caller
    // uses a mounting angle of 0.
    if (!turretConfig) Log::err(fmt::format("UIAirShipLoadFireRadius: no turret {0}", turretId));
    if (!equipCfg) {
        Log::err(fmt::format("UIAirShipLoadFireRadius: no equipment {0}", equipId));
        // Drops the values of the previous equipment, so the caller builds its meshes with range 0
        // instead of the old arc.
        Clear();
        return;
    }
    // The view angle list holds the left angle first and the right angle second.
    m_LeftAngle = AngleAt(equipCfg->iListViewAngle, 0, equipId);
    m_RightAngle = AngleAt(equipCfg->iListViewAngle, 1, equipId);
    const float limit = CSV::CSVGlobalParam::GetNumberByKey("UITunnelRangeLimit");
    // The smaller of the two wins: with a limit of 10, a range of 12 becomes 10 and a range of 8
    // stays 8.
    m_ViewRange = equipCfg->fViewRange <= limit ? equipCfg->fViewRange : limit;
}

// Stores the values as given; the range limit is applied in Init, not here or in SetViewDelta.
void TurretData::SetView(int32_t left, int32_t right, float range) {
    HOTFIX_HOOK(DataMethod::SetView, void, this, left, right, range);
    m_LeftAngle = left;
    m_RightAngle = right;
    m_ViewRange = range;
}

void TurretData::SetViewDelta(int32_t leftDelta, int32_t rightDelta, float rangeDelta) {
    HOTFIX_HOOK(DataMethod::SetViewDelta, void, this, leftDelta, rightDelta, rangeDelta);
    m_LeftAngle += leftDelta;
    m_RightAngle += rightDelta;
    m_ViewRange += rangeDelta;
}

// Resets the arc but not the two configs, which Init has already replaced when it calls this.
void TurretData::Clear() {
    HOTFIX_HOOK(DataMethod::Clear, void, this);
    m_LeftAngle = 0;
    m_RightAngle = 0;
    m_ViewRange = 0.0f;
}

void UIAirShipLoadFireRadius::ReadFields(const engine::FieldReader& fields) {
    for (auto [field, into] : {std::pair{"annulusGo", &annulusGo}, std::pair{"leftLineGo", &leftLineGo},
                               std::pair{"rightLineGo", &rightLineGo}}) {
        // A field absent from the data leaves its member as it was, and the draw call skips an
        // object that isn't set.
        if (fields.Has(field)) *into = fields.ObjectField(field);
    }
}

void UIAirShipLoadFireRadius::SenTurretAtkRange_Mesh(int32_t turretId, int32_t equipId) {
    HOTFIX_HOOK(RadiusMethod::SenTurretAtkRange_Mesh, void, this, turretId, equipId);
    if (!turretData) turretData = std::make_unique<TurretData>();
    turretData->Init(turretId, equipId);
    const TurretData& arc = *turretData;
    const float mounting =
        turretData->turretConfig ? static_cast<float>(turretData->turretConfig->iInitialAngle) : 0.0f;
    const engine::Quaternion rotation = engine::Quaternion::Euler(0.0f, 0.0f, mounting);
    // The right angle goes before the left one; both are int32_t, so the compiler won't notice a
    // swap.
    if (annulusGo) Place(GenAnnulus(annulusGo.get(), arc.RightAngle(), arc.LeftAngle(), arc.ViewRange()), rotation);
    // Angles of 180 and 180 make a full circle, which has no edges to mark. A sum of 359 still
    // gets its lines.
    if (arc.LeftAngle() + arc.RightAngle() > 359) return;
    // GenEdgeLine counts positive angles to the left, so the right angle is negated. An offset of
    // 0 starts the line at the centre.
    if (rightLineGo) Place(GenEdgeLine(rightLineGo.get(), 0.0f, -arc.RightAngle(), arc.ViewRange()), rotation);
    if (leftLineGo) Place(GenEdgeLine(leftLineGo.get(), 0.0f, arc.LeftAngle(), arc.ViewRange()), rotation);
}

engine::GameObject* UIAirShipLoadFireRadius::GenAnnulus(engine::GameObject* go, int32_t rightAngle, int32_t leftAngle,
                                                        float radius) {
    HOTFIX_HOOK(RadiusMethod::GenAnnulus, engine::GameObject*, this, go, rightAngle, leftAngle, radius);
    if (go == nullptr) return nullptr;
    AnnulusMeshData data;
    data.Radius = radius;
    data.Width = kBandWidth;
    data.LeftAngle = leftAngle;
    data.RightAngle = rightAngle;
    data.Mul = 1;
    return PutMesh(*go, MeshGenerater::GenAnnulusMesh(data));
}

engine::GameObject* UIAirShipLoadFireRadius::GenEdgeLine(engine::GameObject* go, float startOffset, int32_t angle,
                                                         float length) {
    HOTFIX_HOOK(RadiusMethod::GenEdgeLine, engine::GameObject*, this, go, startOffset, angle, length);
    if (go == nullptr) return nullptr;
    const float radians = static_cast<float>(angle) * engine::Mathf::Deg2Rad;
    // Angle 0 gives (0, 1), straight up; 90 gives (-1, 0), to the left; -90 gives (1, 0), to the
    // right.
    const engine::Vector2 direction(-engine::Mathf::Sin(radians), engine::Mathf::Cos(radians));
    Line2DMeshData data;
    data.StartPos = direction * startOffset;
    data.EndPos = direction * (startOffset + length);
    data.Width = kBandWidth;
    return PutMesh(*go, MeshGenerater::GenLine2DMesh(data));
}

}  // namespace game

// Scripts may call GenAnnulus and GenEdgeLine directly. These set the mesh and sorting order but
// leave the object's position and rotation alone; SenTurretAtkRange_Mesh does the placing.
LUA_BINDING(UIAirShipLoadFireRadius) {
    using game::UIAirShipLoadFireRadius;
    lua::Class<UIAirShipLoadFireRadius, engine::Behaviour>(state, "UIAirShipLoadFireRadius")
        .Field("annulusGo", &UIAirShipLoadFireRadius::annulusGo)
        .Field("leftLineGo", &UIAirShipLoadFireRadius::leftLineGo)
        .Field("rightLineGo", &UIAirShipLoadFireRadius::rightLineGo)
        .Method<&UIAirShipLoadFireRadius::SenTurretAtkRange_Mesh>("SenTurretAtkRange_Mesh")
        .Method<&UIAirShipLoadFireRadius::GenAnnulus>("GenAnnulus")
        .Method<&UIAirShipLoadFireRadius::GenEdgeLine>("GenEdgeLine");
}
