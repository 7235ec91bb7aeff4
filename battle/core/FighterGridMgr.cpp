#include "battle/core/FighterGridMgr.h"

#include "battle/core/CircleShape.h"
#include "battle/core/IFighter.h"
#include "battle/core/RectListShapeBase.h"
#include "battle/core/RectShape.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/Arithmetic.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

AABB Union(const AABB& a, const AABB& b) {
    return {engine::Mathf::Min(a.XMin, b.XMin), engine::Mathf::Min(a.YMin, b.YMin), engine::Mathf::Max(a.XMax, b.XMax),
            engine::Mathf::Max(a.YMax, b.YMax)};
}

}  // namespace

void FighterGridMgr::Grid::Add(uint32_t srl) {
    HOTFIX_HOOK(methods::FighterGridMgr_Grid::Add, void, this, srl);
    if (m_HashSet.emplace(srl, static_cast<int32_t>(m_List.size())).second) {
        m_List.push_back(srl);
    }
}

void FighterGridMgr::Grid::Remove(uint32_t srl) {
    HOTFIX_HOOK(methods::FighterGridMgr_Grid::Remove, void, this, srl);
    auto found = m_HashSet.find(srl);
    if (found == m_HashSet.end()) {
        return;
    }
    auto index = static_cast<std::size_t>(found->second);
    if (index != m_List.size() - 1) {
        m_List[index] = m_List.back();
        m_HashSet[m_List[index]] = static_cast<int32_t>(index);
    }
    m_List.pop_back();
    m_HashSet.erase(srl);
}

void FighterGridMgr::Grid::Clear() {
    HOTFIX_HOOK(methods::FighterGridMgr_Grid::Clear, void, this);
    m_List.clear();
    m_HashSet.clear();
}

FighterGridMgr::~FighterGridMgr() {
    for (auto& [key, grid] : m_GridDic) {
        delete grid;
    }
    for (auto& [srl, info] : m_FighterDic) {
        delete info;
    }
}

void FighterGridMgr::RegisterFighter2Grid(IFighter* fighter) {
    HOTFIX_HOOK(methods::FighterGridMgr::RegisterFighter2Grid, void, this, fighter);
    AABB box;
    if (fighter == nullptr || !TryGetFighterAABB(fighter, box)) {
        return;
    }
    uint32_t srl = fighter->Srl();
    FighterGridInfo** filed = m_FighterDic.Find(srl);
    FighterGridInfo* info = filed != nullptr ? *filed : nullptr;
    if (info == nullptr) {
        info = Pools().SpawnClass<FighterGridInfo>();
        m_FighterDic.Add(srl, info);
    }
    RemoveFromOccupiedGrids(srl, *info);

    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t xMax = 0;
    int32_t yMax = 0;
    CalGridIndex({box.XMin, box.YMin}, xMin, yMin);
    CalGridIndex({box.XMax, box.YMax}, xMax, yMax);
    for (int32_t x = xMin; x <= xMax; ++x) {
        for (int32_t y = yMin; y <= yMax; ++y) {
            info->OccupyGrids.push_back(FormatGridIndex(x, y));
        }
    }
    for (int32_t key : info->OccupyGrids) {
        Grid*& grid = m_GridDic[key];
        if (grid == nullptr) {
            grid = Pools().SpawnClass<Grid>();
        }
        grid->Add(srl);
    }
}

void FighterGridMgr::UnRegisterFighterFromGrid(uint32_t fighterSrl) {
    HOTFIX_HOOK(methods::FighterGridMgr::UnRegisterFighterFromGrid, void, this, fighterSrl);
    FighterGridInfo* info = nullptr;
    if (!m_FighterDic.Remove(fighterSrl, info)) {
        return;
    }
    RemoveFromOccupiedGrids(fighterSrl, *info);
    Pools().DespawnClass(info);
}

void FighterGridMgr::RemoveFromOccupiedGrids(uint32_t srl, FighterGridInfo& info) {
    HOTFIX_HOOK(methods::FighterGridMgr::RemoveFromOccupiedGrids, void, this, srl, info);
    for (int32_t key : info.OccupyGrids) {
        Grid* grid = nullptr;
        if (!m_GridDic.TryGetValue(key, grid)) {
            continue;
        }
        grid->Remove(srl);
        if (grid->List().empty()) {
            m_GridDic.Remove(key);
            Pools().DespawnClass(grid);
        }
    }
    info.OccupyGrids.clear();
}

void FighterGridMgr::GetFightersInRange(engine::Vector2 pos, float rangeX, float rangeY,
                                        std::vector<uint32_t>& targetSrls) {
    HOTFIX_HOOK(methods::FighterGridMgr::GetFightersInRange, void, this, pos, rangeX, rangeY, targetSrls);
    m_TempHashSet.clear();
    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t xMax = 0;
    int32_t yMax = 0;
    CalGridIndex({pos.x - rangeX, pos.y - rangeY}, xMin, yMin);
    CalGridIndex({pos.x + rangeX, pos.y + rangeY}, xMax, yMax);
    for (int32_t x = xMin; x <= xMax; ++x) {
        for (int32_t y = yMin; y <= yMax; ++y) {
            Grid* grid = nullptr;
            if (!m_GridDic.TryGetValue(FormatGridIndex(x, y), grid)) {
                continue;
            }
            for (uint32_t srl : grid->List()) {
                if (m_TempHashSet.insert(srl).second) {
                    targetSrls.push_back(srl);
                }
            }
        }
    }
}

bool FighterGridMgr::TryGetFighterAABB(IFighter* fighter, AABB& aabb) {
    HOTFIX_HOOK(methods::FighterGridMgr::TryGetFighterAABB, bool, this, fighter, aabb);
    aabb = AABB{};
    ShapeBase* shape = fighter != nullptr ? fighter->Shape() : nullptr;
    if (shape == nullptr) {
        return false;
    }
    switch (shape->ShapeType()) {
        case EShapeType::Circle: aabb = static_cast<CircleShape*>(shape)->GetGraphic().GetAABB(); return true;
        case EShapeType::Rect: aabb = static_cast<RectShape*>(shape)->GetGraphic().GetAABB(); return true;
        case EShapeType::RectList: {
            auto* rects = Pools().SpawnClass<ListRecycle<Rectangle>>();
            static_cast<RectListShapeBase*>(shape)->GetGraphic(*rects);
            for (int32_t i = 0; i < rects->Count(); ++i) {
                aabb = i == 0 ? (*rects)[i].GetAABB() : Union(aabb, (*rects)[i].GetAABB());
            }
            bool hasBox = rects->Count() > 0;
            Pools().DespawnClass(rects);
            return hasBox;
        }
        default: return false;
    }
}

int32_t FighterGridMgr::CalGridIndex(engine::Vector2 pos, int32_t& x, int32_t& y) {
    HOTFIX_HOOK(methods::FighterGridMgr::CalGridIndex, int32_t, pos, x, y);
    x = engine::Mathf::FloorToInt(pos.x) / GRID_SIZE;
    y = engine::Mathf::FloorToInt(pos.y) / GRID_SIZE;
    return FormatGridIndex(x, y);
}

int32_t FighterGridMgr::FormatGridIndex(int32_t x, int32_t y) {
    HOTFIX_HOOK(methods::FighterGridMgr::FormatGridIndex, int32_t, x, y);
    return WrapAdd(ShiftLeft(x, 16), y);
}

void FighterGridMgr::Dispose() {
    HOTFIX_HOOK(methods::FighterGridMgr::Dispose, void, this);
    for (auto& [key, grid] : m_GridDic) {
        Pools().DespawnClass(grid);
    }
    m_GridDic.Clear();
    for (auto& [srl, info] : m_FighterDic) {
        Pools().DespawnClass(info);
    }
    m_FighterDic.Clear();
    m_TempHashSet.clear();
}

}  // namespace game
