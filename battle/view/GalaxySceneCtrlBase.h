#pragma once

// A galaxy-side scene controller (universe map, one galaxy, one sun's star fight). The
// galaxy world makes them; the view root builds the one of the kind it is asked for
// through the maker the galaxy world installs (BattleFieldRender::InstallGalaxySceneCtrls).

#include <cstdint>
#include <memory>

#include "battle/view/EGalaxySceneType.h"
#include "battle/view/SceneCtrlBase.h"

namespace game {

class GalaxySceneCtrlBase : public SceneCtrlBase {
public:
    // Completes when the scene of `id` (a galaxy, a sun; ignored by the universe) is built.
    virtual tasks::Task<> Init(int32_t id, tasks::CancellationToken token) = 0;
};

class IGalaxySceneCtrlMaker {
public:
    virtual ~IGalaxySceneCtrlMaker() = default;
    // Null for a kind it does not make.
    virtual std::unique_ptr<GalaxySceneCtrlBase> Make(EGalaxySceneType kind) = 0;
};

}  // namespace game
