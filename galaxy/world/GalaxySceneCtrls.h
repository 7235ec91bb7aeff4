#pragma once

// The scene controllers of the galaxy-side scenes: one galaxy's map with its music, one
// sun's star-fight map, and the universe map (map 10000) under its root "Universe".

#include <cstdint>
#include <functional>

#include "battle/view/GalaxySceneCtrlBase.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVStellarWarfareConfig.h"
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

class UniverseSceneCtrl final : public GalaxySceneCtrlBase {
public:
    static constexpr int32_t UNIVERSE_MAP_ID = 10000;

    tasks::Task<> Init(int32_t id, tasks::CancellationToken token) override;
    void PlayMapBgm() override;
    // The base disposal, then the root with everything under it.
    void Dispose() override;

    engine::GameObject* gameObject() const { return m_GameObject.get(); }

private:
    engine::Ref<engine::GameObject> m_GameObject;
};

// The galaxy music (FmodManager.PlayGlaxyBGM); installed by the client. Empty restores
// "no music".
using GalaxyBgmPlayer = std::function<void(int32_t soundId, int32_t galaxyId)>;
void InstallGalaxyBgm(GalaxyBgmPlayer player);

// Installs the makers of the three controllers into the view root.
void InstallGalaxySceneCtrls();

}  // namespace game
