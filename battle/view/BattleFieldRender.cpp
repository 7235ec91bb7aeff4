/*
 * Builds, ticks and tears down the view side of one battle. Both Init overloads await a scene
 * controller first, then check the token, and reach CreateCentres only if the start was not
 * cancelled. Ownership sits in unique_ptr members, where null means not made yet or already
 * disposed, so Update and DisposeBattle work on whatever exists when they run. The galaxy overload
 * depends on a maker that has to be installed beforehand and is shared by all renders.
 */
#include "battle/view/BattleFieldRender.h"

#include <fmt/format.h>

#include <string_view>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleSceneCtrls.h"
#include "battle/view/BattleSceneMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

std::string_view EBattleTypeName(EBattleType type) {
    switch (type) {
        case EBattleType::None: return "None";
        case EBattleType::PVE: return "PVE";
        case EBattleType::PVP: return "PVP";
        case EBattleType::Freedom: return "Freedom";
    }
    return "Unknown";
}

// Dispose runs while the member still points at the part, so code reached from it can still find
// the part through the getters. A null part is skipped, which makes a second call harmless.
template <class Part>
void DisposeAndDrop(std::unique_ptr<Part>& part) {
    if (part) {
        part->Dispose();
        part.reset();
    }
}

IGalaxySceneCtrlMaker* g_GalaxySceneCtrls = nullptr;

}  // namespace

tasks::Task<> BattleFieldRender::Init(EBattleType battleType, int32_t dungeonID, int32_t freeBattleId,
                                      tasks::CancellationToken token) {
    co_await InitSceneCtrl(battleType, dungeonID, freeBattleId, token);
    // InitSceneCtrl stores its controller even when the token was cancelled during the load, so it
    // is disposed here and the render ends up with neither controller nor centres.
    if (token.IsCancellationRequested()) {
        DisposeAndDrop(m_SceneCtrlBase);
        co_return;
    }
    CreateCentres();
}

tasks::Task<> BattleFieldRender::InitSceneCtrl(EBattleType battleType, int32_t dungeonID, int32_t freeBattleId,
                                               tasks::CancellationToken token) {
    switch (battleType) {
        case EBattleType::PVE: {
            auto sceneCtrl = std::make_unique<PVESceneCtrl>();
            co_await sceneCtrl->Init(dungeonID, token);
            // Stored only after the await; until then the coroutine's local owns the controller
            // and GetSceneCtrl returns null.
            m_SceneCtrlBase = std::move(sceneCtrl);
            co_return;
        }
        case EBattleType::PVP: {
            auto sceneCtrl = std::make_unique<PVPSceneCtrl>();
            co_await sceneCtrl->Init(token);
            m_SceneCtrlBase = std::move(sceneCtrl);
            co_return;
        }
        case EBattleType::Freedom: {
            auto sceneCtrl = std::make_unique<FreedomSceneCtrl>();
            co_await sceneCtrl->Init(dungeonID, freeBattleId, token);
            m_SceneCtrlBase = std::move(sceneCtrl);
            co_return;
        }
        // Reached by None, for example, which is logged by name. The member stays null, yet Init
        // still goes on to make the centres.
        default: Log::err(fmt::format("没有处理的类型!!! 请检查!!!  battleType  {0}", EBattleTypeName(battleType)));
    }
}

tasks::Task<> BattleFieldRender::Init(EGalaxySceneType kind, int32_t id, tasks::CancellationToken token) {
    co_await InitSceneCtrl(kind, id, token);
    if (token.IsCancellationRequested()) {
        DisposeAndDrop(m_SceneCtrlBase);
        co_return;
    }
    CreateCentres();
}

tasks::Task<> BattleFieldRender::InitSceneCtrl(EGalaxySceneType kind, int32_t id, tasks::CancellationToken token) {
    std::unique_ptr<GalaxySceneCtrlBase> sceneCtrl =
        g_GalaxySceneCtrls != nullptr ? g_GalaxySceneCtrls->Make(kind) : nullptr;
    // Covers both no installed maker and a maker that returns nothing for this kind.
    if (!sceneCtrl) {
        Log::err(fmt::format("没有处理的类型!!! 请检查!!!  galaxySceneType  {0}", static_cast<int32_t>(kind)));
        co_return;
    }
    co_await sceneCtrl->Init(id, token);
    m_SceneCtrlBase = std::move(sceneCtrl);
}

void BattleFieldRender::InstallGalaxySceneCtrls(IGalaxySceneCtrlMaker* maker) {
    HOTFIX_HOOK(methods::BattleFieldRender::InstallGalaxySceneCtrls, void, maker);
    // Kept as a raw pointer and read when a galaxy load starts, so the maker must outlive its
    // installation. Replacing it leaves controllers already made untouched.
    g_GalaxySceneCtrls = maker;
}

void BattleFieldRender::CreateCentres() {
    m_EntityBarCtrlCenter = std::make_unique<game::EntityBarCtrlCenter>();
    m_EntityBarCtrlCenter->Init();
    m_EntityCtrlCenter = std::make_unique<game::EntityCtrlCenter>();
    m_EntityCtrlCenter->Init();
    // Registered only after its Init has run; DisposeBattle withdraws the pointer before freeing
    // the centre.
    SetEntityCtrlCenter(m_EntityCtrlCenter.get());
    m_FlyWordCtrlCenter = std::make_unique<game::FlyWordCtrlCenter>();
    m_FlyWordCtrlCenter->Init();
    m_EntityClickEventCenter = std::make_unique<game::EntityClickEventCenter>();
    m_EntityClickEventCenter->Init();
}

void BattleFieldRender::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::BattleFieldRender::Update, void, this, deltaTime);
    // The checks let ticks arrive while the scene is still loading. The bar centre gets no tick
    // here.
    if (m_EntityCtrlCenter) m_EntityCtrlCenter->Update(deltaTime);
    if (m_FlyWordCtrlCenter) m_FlyWordCtrlCenter->Update(deltaTime);
    if (m_EntityClickEventCenter) m_EntityClickEventCenter->Update(deltaTime);
}

void BattleFieldRender::DisposeBattle() {
    HOTFIX_HOOK(methods::BattleFieldRender::DisposeBattle, void, this);
    DisposeAndDrop(m_SceneCtrlBase);
    // The centre is named to the presenter while it disposes and no longer while it is freed.
    if (m_EntityCtrlCenter) {
        m_EntityCtrlCenter->Dispose();
        SetEntityCtrlCenter(nullptr);
        m_EntityCtrlCenter.reset();
    }
    DisposeAndDrop(m_FlyWordCtrlCenter);
    DisposeAndDrop(m_EntityBarCtrlCenter);
    DisposeAndDrop(m_EntityClickEventCenter);
}

void BattleFieldRender::SetBattleBarActive(bool isActive) {
    HOTFIX_HOOK(methods::BattleFieldRender::SetBattleBarActive, void, this, isActive);
    if (m_EntityBarCtrlCenter) m_EntityBarCtrlCenter->SetBattleBarActive(isActive);
}

std::optional<int32_t> BattleFieldRender::SceneMapID() const {
    // An empty optional keeps "no scene" distinct from any map ID, 0 included.
    return m_SceneCtrlBase ? std::optional<int32_t>(m_SceneCtrlBase->MapID) : std::nullopt;
}

BattleFieldRender* BattleFieldRender::Current() {
    // The cast yields null both when there is no current render and when it is another
    // implementation of the interface.
    return dynamic_cast<BattleFieldRender*>(AirShipBattleMgr::Instance().GetBattleFieldRender());
}

}  // namespace game
