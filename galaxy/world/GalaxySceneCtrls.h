#pragma once

// The scene controllers of the galaxy-side scenes: one galaxy's map with its music, one
// sun's star-fight map, and the universe map (map 10000, UniverseMapScene.h).

#include <cstdint>
#include <functional>

#include "battle/view/GalaxySceneCtrlBase.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
#include "galaxy/world/UniverseMapScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace game {

class GalaxySceneCtrl final : public GalaxySceneCtrlBase {
public:
    tasks::Task<> Init(int32_t galaxyId, tasks::CancellationToken token) override;
    // The galaxy's music when it has one; otherwise whatever plays goes on.
    void PlayMapBgm() override;

    CSV::CSVGalaxyConfig::Ptr Conf;
};

class StellarSceneCtrl final : public GalaxySceneCtrlBase {
public:
    tasks::Task<> Init(int32_t sundId, tasks::CancellationToken token) override;
    // No music of its own, and not the map row's either.
    void PlayMapBgm() override;

    CSV::CSVStellarWarfareConfig::Ptr Conf;
};

// The galaxy music (FmodManager.PlayGlaxyBGM); installed by the client. Empty restores
// "no music".
using GalaxyBgmPlayer = std::function<void(int32_t soundId, int32_t galaxyId)>;
void InstallGalaxyBgm(GalaxyBgmPlayer player);

// Installs the makers of the three controllers into the view root.
void InstallGalaxySceneCtrls();

}  // namespace game
