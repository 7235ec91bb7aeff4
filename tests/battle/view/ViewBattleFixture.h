#pragma once

// A running battle seen through the view: the manager starts a PVE or PVP battle whose
// view root holds the entity, damage-number and bar centres, and whose presenter is the
// battle core's own, so commands sent through the bridge reach the entity centre as the
// logic's do. The other parts are the manager tests' fakes. Fighters registered with the
// battle's registry are fakes as well.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "battle/view/EntityBarCtrlCenter.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "battle/view/IBattleViewCentres.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/view/ViewFixture.h"

namespace game {
class BattleFieldPresenter;
class FighterLogicColletion;
class PresenterBridge;
}  // namespace game

namespace game::testing {

class ViewRender final : public IBattleFieldRender, public IBattleViewCentres {
public:
    ViewRender();
    tasks::Task<> Init(EBattleType, int32_t, int32_t, tasks::CancellationToken) override;
    void Update(int32_t deltaTime) override;
    void DisposeBattle() override;
    void SetBattleBarActive(bool isActive) override;
    std::optional<int32_t> SceneMapID() const override;

    game::EntityCtrlCenter* GetEntityCtrlCenter() override { return &entities; }
    FlyWordCtrlCenter* GetFlyWordCtrlCenter() override { return &words; }
    EntityBarCtrlCenter* GetEntityBarCtrlCenter() override { return &bars; }

    game::EntityCtrlCenter entities;
    FlyWordCtrlCenter words;
    EntityBarCtrlCenter bars;
};

// The manager tests' parts, with the view's root, the core's presenter and fake fighters.
class ViewFactory final : public FakeFactory {
public:
    using FakeFactory::FakeFactory;

    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override;
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override;
    IFighterClasses& FighterClasses() override { return classes; }

    ViewRender* lastRender = nullptr;
    BattleFieldPresenter* lastPresenter = nullptr;
    // The registry's fighters are fakes; only its fighter classes are used.
    FakeBattle classes;
};

class ViewBattleTest : public BattleViewTest {
protected:
    static constexpr int32_t MAIN_LEVEL = 100;
    static constexpr int32_t CHAPTER = 200;

    void SetUp() override;
    void TearDown() override;

    void StartPVE(int32_t level = CHAPTER);
    void StartPVP();

    ViewRender& View() { return *factory.lastRender; }
    EntityCtrlCenter& Entities() { return View().entities; }
    PresenterBridge& Bridge();
    FighterLogicColletion& Registry();

    EntityBase* Entity(uint32_t srl);

    // A data folder of this process's own under the temporary folder.
    static std::filesystem::path DataRoot();

    BattleWorld world;
    ViewFactory factory{world};
    FakeHooks hooks{world};
    std::filesystem::path m_DataRoot = DataRoot();
};

}  // namespace game::testing
