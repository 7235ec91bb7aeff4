/*
 * Draws the firing ranges of a turret group as flat meshes hung on the ship's entity.
 * ShowTurretAtkRange hides the range shown before, builds one object per carried cannon of the
 * group, and files them in a list kept by ship and turret id. Building can wait on material loads,
 * so ships and objects are checked again after each wait. Hiding only deactivates the objects;
 * Dispose destroys them and returns the lists to the pool.
 */
#include "battle/view/TurretATKRangeShowCtrl.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/ICannonCarrier.h"
#include "battle/core/MeshGenerater.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/BattleSceneMethodNumbers.h"
#include "battle/view/IBattleViewCentres.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/WaitingTasks.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

// Under the range object, at its origin, turned by the turret's initial angle.
void PlaceUnder(engine::GameObject& child, engine::GameObject& parent, engine::Quaternion rot) {
    child.transform()->SetParent(parent.transform(), true);
    // The local pose is set after the parenting, because before it these values would be relative
    // to another parent.
    child.transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    child.transform()->SetLocalRotation(rot);
}

// The material is taken as it is at this moment, so it has to be loaded before a mesh is made.
engine::GameObject* MeshObject(const std::string& name, const FlatMesh& flat, engine::Material* material) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* filter = go->GetComponent<engine::MeshFilter>();
    if (filter == nullptr) filter = go->AddComponent<engine::MeshFilter>();
    auto mesh = std::make_unique<engine::Mesh>();
    mesh->SetVertices(flat.vertices);
    mesh->SetUV(flat.uv);
    mesh->SetTriangles(flat.triangles);
    // The filter takes ownership of the mesh.
    filter->SetMesh(std::move(mesh));
    return go;
}

// Null when there is no view, no entity centre, no entity with this serial, or the entity is not
// an airship.
AirShipEntity* ShipEntity(uint32_t airshipSrl) {
    IBattleViewCentres* centres = IBattleViewCentres::Current();
    EntityCtrlCenter* entities = centres != nullptr ? centres->GetEntityCtrlCenter() : nullptr;
    EntityBase* entity = nullptr;
    if (entities == nullptr || !entities->GetEntityBySrl(airshipSrl, entity, false)) return nullptr;
    return dynamic_cast<AirShipEntity*>(entity);
}

// Goes through the battle logic, not the view: null when the fighter is absent, is no cannon
// carrier or has no such cannon.
ICarriedCannon* CarriedCannon(uint32_t airshipSrl, int32_t turretId) {
    FighterLogicColletion* fighters = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    auto* ship = dynamic_cast<ICannonCarrier*>(fighters != nullptr ? fighters->GetAirShipBySrl(airshipSrl) : nullptr);
    return ship != nullptr ? ship->GetCannonByID(turretId) : nullptr;
}

}  // namespace

void TurretATKRangeShowCtrl::Init() { HOTFIX_HOOK(methods::TurretATKRangeShowCtrl::Init, void, this); }

tasks::Task<> TurretATKRangeShowCtrl::ShowTurretAtkRange(uint32_t airshipSrl, int32_t turretId) {
    // The old range is hidden before the new ship is looked up, so a request for a ship without an
    // entity leaves nothing shown. A turret id of 0 means that no range has been shown yet.
    if (m_CurShowTurretId > 0) SetGoListActive(GetMeshGoList(m_CurShowShipSrl, m_CurShowTurretId), false);
    AirShipEntity* shipEntity = ShipEntity(airshipSrl);
    if (shipEntity == nullptr) co_return;
    // The entity pointer is raw and can outlive its object across the waits below; this weak
    // pointer tells whether it did.
    const std::weak_ptr<const void> shipLife = shipEntity->Life();
    const int32_t shipId = shipEntity->AirShipConfig() ? shipEntity->AirShipConfig()->iId : 0;
    const CSV::CSVTurretConfig::Ptr row = CSV::CSVTurretConfig::Get(turretId);
    // An unknown turret id searches group 0, and an empty answer ends in the error below.
    const CSV::CSVTurretConfig::ListPtr group =
        CSV::CSVTurretConfig::GetTurretConfigsByGroupId(shipId, row != nullptr ? row->iBatteryGroup : 0);
    if (group == nullptr || group->empty()) {
        Log::err(fmt::format("当前数据异常,找不到炮台组对应的炮台数据!请检查! airshipId {0}  turretId {1}", shipId,
                             turretId));
        co_return;
    }
    MeshGoList& list = GetMeshGoList(airshipSrl, turretId);
    for (const CSV::CSVTurretConfig::Ptr& groupRow : *group) {
        // Looked up afresh for each row, since the wait in the previous round may have let the
        // battle change. Rows whose cannon the ship does not carry are skipped.
        ICarriedCannon* cannon = CarriedCannon(airshipSrl, groupRow->iId);
        if (cannon == nullptr) continue;
        // The arc is read into a value before the wait, so the cannon is not touched afterwards.
        engine::Ref<engine::GameObject> go = co_await GenTurretAtkRange_Mesh(*groupRow, m_ArcReader(*cannon));
        // The ship's entity may have been given back while a material loaded.
        if (!shipLife.expired() && shipEntity->Srl() == airshipSrl && go) {
            // The life check must come first, as Srl() may not be called on a dead entity. The
            // serial check then catches an entity that lives on for another ship. A missing list
            // or coordinate counts as 0.
            const std::optional<std::vector<float>>& pos = groupRow->fListPos;
            const float x = pos && pos->size() > 0 ? (*pos)[0] : 0.0f;
            const float y = pos && pos->size() > 1 ? (*pos)[1] : 0.0f;
            WaitingTaskFactory::CreatATKRangeAddChildTask(shipEntity, go->transform(), x, y, -0.1f);
        }
        // Filed even when it was not attached to the ship, so that Dispose can still find and
        // destroy it.
        list.Add(go);
    }
    SetGoListActive(list, true);
    // Stored only once the whole group is through; an early return above keeps the former ids.
    m_CurShowShipSrl = airshipSrl;
    m_CurShowTurretId = turretId;
}

tasks::Task<engine::Ref<engine::GameObject>> TurretATKRangeShowCtrl::GenTurretAtkRange_Mesh(
    const CSV::CSVTurretConfig& turretConfig, TurretArc arc) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(std::to_string(turretConfig.iId));
    // The material is kept in a member, so only a call that finds it empty has to load it.
    if (!m_AnnulusMaterial) co_await LoadMaterial(m_AnnulusMaterial, ANNULUS_MATERIAL);
    const engine::Quaternion rot =
        engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(turretConfig.iInitialAngle));
    // The object exists before the wait and may be destroyed during it, hence this check and the
    // one after the second load.
    if (!go) co_return go;
    PlaceUnder(*GenAnnulus(arc.RightAngle, arc.LeftAngle, arc.ViewRange), *go, rot);
    // A turret that covers the full circle has no edges: 180 + 180 = 360 stops here, while 60 + 60
    // = 120 goes on to get a line on either side.
    if (arc.LeftAngle + arc.RightAngle > 359) co_return go;
    if (!m_EdgeLineMaterial) co_await LoadMaterial(m_EdgeLineMaterial, EDGE_LINE_MATERIAL);
    if (!go) co_return go;
    // The right angle is negated because GenEdgeLine tells the sides apart by sign, while
    // GenAnnulus takes both angles as given.
    PlaceUnder(*GenEdgeLine(0.0f, -arc.RightAngle, arc.ViewRange, "RightEdgeLine"), *go, rot);
    PlaceUnder(*GenEdgeLine(0.0f, arc.LeftAngle, arc.ViewRange, "LeftEdgeLine"), *go, rot);
    co_return go;
}

tasks::Task<> TurretATKRangeShowCtrl::LoadMaterial(engine::Ref<engine::Material>& material, const char* path) {
    material = co_await AssetsManager::Instance().LoadAsset<engine::Material>(path, nullptr, 0);
}

engine::GameObject* TurretATKRangeShowCtrl::GenAnnulus(int32_t rightAngle, int32_t leftAngle, float radius) {
    HOTFIX_HOOK(methods::TurretATKRangeShowCtrl::GenAnnulus, engine::GameObject*, this, rightAngle, leftAngle, radius);
    AnnulusMeshData data;
    data.Radius = radius;
    data.Width = BAND_WIDTH;
    data.LeftAngle = leftAngle;
    data.RightAngle = rightAngle;
    data.Mul = 1;
    return MeshObject("Annulus", MeshGenerater::GenAnnulusMesh(data), m_AnnulusMaterial.get());
}

engine::GameObject* TurretATKRangeShowCtrl::GenEdgeLine(float startOffset, int32_t angle, float length,
                                                        const std::string& name) {
    HOTFIX_HOOK(methods::TurretATKRangeShowCtrl::GenEdgeLine, engine::GameObject*, this, startOffset, angle, length,
                name);
    const float radians = static_cast<float>(angle) * engine::Mathf::Deg2Rad;
    // Angle 0 points up (0, 1), 90 points left (-1, 0) and -90 points right (1, 0).
    const engine::Vector2 dir(-engine::Mathf::Sin(radians), engine::Mathf::Cos(radians));
    Line2DMeshData data;
    data.StartPos = dir * startOffset;
    // With offset 0, length 10 and angle 90 the line runs from (0, 0) to (-10, 0).
    data.EndPos = dir * (startOffset + length);
    data.Width = BAND_WIDTH;
    return MeshObject(name, MeshGenerater::GenLine2DMesh(data), m_EdgeLineMaterial.get());
}

void TurretATKRangeShowCtrl::HideTurretAtkRange(uint32_t airshipSrl, int32_t turretId) {
    HOTFIX_HOOK(methods::TurretATKRangeShowCtrl::HideTurretAtkRange, void, this, airshipSrl, turretId);
    SetGoListActive(GetMeshGoList(airshipSrl, turretId), false);
}

TurretATKRangeShowCtrl::MeshGoList& TurretATKRangeShowCtrl::GetMeshGoList(uint32_t airshipSrl, int32_t turretId) {
    // Indexing adds a null slot for a new pair, and the reference lets the next line fill that
    // slot in the map. Hiding a range that was never shown thus works on an empty list.
    MeshGoList*& list = ShipAtkRangeDict[airshipSrl][turretId];
    if (list == nullptr) list = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<MeshGoList>();
    return *list;
}

void TurretATKRangeShowCtrl::SetGoListActive(MeshGoList& goList, bool isActive) {
    for (int32_t i = 0; i < goList.Count(); ++i) {
        // The list holds Refs, and an object already destroyed elsewhere is passed over.
        if (engine::GameObject* go = goList[i].get()) go->SetActive(isActive);
    }
}

void TurretATKRangeShowCtrl::DeSpawnMeshGoList(std::map<int32_t, MeshGoList*>& shipItemMeshGoDictItem) {
    for (auto& [turretId, list] : shipItemMeshGoDictItem) {
        // The objects are destroyed before their list goes back, as the list is the only record of
        // them here.
        for (int32_t i = 0; i < list->Count(); ++i) engine::Object::Destroy((*list)[i].get());
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(list);
    }
}

void TurretATKRangeShowCtrl::Dispose() {
    HOTFIX_HOOK(methods::TurretATKRangeShowCtrl::Dispose, void, this);
    for (auto& [shipSrl, ship] : ShipAtkRangeDict) DeSpawnMeshGoList(ship);
    // The map still holds pointers to lists now back in the pool, so it must be emptied before
    // anything looks one up.
    ShipAtkRangeDict.clear();
    // Letting go of the materials makes the next range load them again.
    m_AnnulusMaterial = nullptr;
    m_EdgeLineMaterial = nullptr;
    m_CurShowShipSrl = 0;
    // At 0 the next ShowTurretAtkRange does not try to hide a range that no longer exists.
    m_CurShowTurretId = 0;
}

}  // namespace game
