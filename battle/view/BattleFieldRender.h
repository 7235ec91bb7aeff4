#pragma once

// The view root of one battle: the scene controller of its battle type and the four view
// centres (bars, entities, damage numbers, taps). It loads its scene asynchronously and
// can be cancelled while it does; its owner makes a new one for every start.

#include <cstdint>
#include <memory>

#include "battle/core/IBattleFieldRender.h"
#include "battle/view/EntityBarCtrlCenter.h"
#include "battle/view/EntityClickEventCenter.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "battle/view/GalaxySceneCtrlBase.h"
#include "battle/view/IBattleViewCentres.h"
#include "battle/view/SceneCtrlBase.h"

namespace game {

class BattleFieldRender final : public IBattleFieldRender, public IBattleViewCentres {
public:
    // The scene controller, then (unless cancelled meanwhile) the centres.
    tasks::Task<> Init(EBattleType battleType, int32_t dungeonID, int32_t freeBattleId,
                       tasks::CancellationToken token) override;
    // The galaxy-side form: the controller of `kind` from the installed maker, then (unless
    // cancelled meanwhile) the centres. A kind without a controller is logged.
    tasks::Task<> Init(EGalaxySceneType kind, int32_t id, tasks::CancellationToken token);
    // Null goes back to "no galaxy scenes"; not owned.
    static void InstallGalaxySceneCtrls(IGalaxySceneCtrlMaker* maker);
    // Entities, damage numbers, taps; each when present.
    void Update(int32_t deltaTime) override;
    // Scene controller, entities, damage numbers, bars, taps.
    void DisposeBattle() override;
    void SetBattleBarActive(bool isActive) override;
    std::optional<int32_t> SceneMapID() const override;
    // The tap centre's last pick; (0, 0) before the centres are made and after disposal.
    engine::Vector2 ClickPos() const override {
        return m_EntityClickEventCenter ? m_EntityClickEventCenter->ClickPos : engine::Vector2(0.0f, 0.0f);
    }

    game::EntityCtrlCenter* GetEntityCtrlCenter() override { return m_EntityCtrlCenter.get(); }
    game::FlyWordCtrlCenter* GetFlyWordCtrlCenter() override { return m_FlyWordCtrlCenter.get(); }
    game::EntityBarCtrlCenter* GetEntityBarCtrlCenter() override { return m_EntityBarCtrlCenter.get(); }
    game::EntityClickEventCenter* GetEntityClickEventCenter() { return m_EntityClickEventCenter.get(); }

    // Null while it loads, after a cancelled start, after the disposal and for an
    // unknown battle type.
    SceneCtrlBase* GetSceneCtrl() const { return m_SceneCtrlBase.get(); }

    // The render of the current battle, or null.
    static BattleFieldRender* Current();

private:
    tasks::Task<> InitSceneCtrl(EBattleType battleType, int32_t dungeonID, int32_t freeBattleId,
                                tasks::CancellationToken token);
    tasks::Task<> InitSceneCtrl(EGalaxySceneType kind, int32_t id, tasks::CancellationToken token);
    void CreateCentres();

    std::unique_ptr<SceneCtrlBase> m_SceneCtrlBase;
    std::unique_ptr<game::EntityBarCtrlCenter> m_EntityBarCtrlCenter;
    std::unique_ptr<game::EntityCtrlCenter> m_EntityCtrlCenter;
    std::unique_ptr<game::FlyWordCtrlCenter> m_FlyWordCtrlCenter;
    std::unique_ptr<game::EntityClickEventCenter> m_EntityClickEventCenter;
};

}  // namespace game
