#pragma once

// A running battle seen through the view: the manager starts a PVE or PVP battle whose
// view root holds the entity, damage-number and bar centres, and whose presenter is the
// battle core's own, so commands sent through the bridge reach the entity centre as the
// logic's do. The other parts are the manager tests' fakes. Fighters registered with the
// battle's registry are fakes as well.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleFieldPresenter.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/view/EntityBarCtrlCenter.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "battle/view/IBattleViewCentres.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/view/ViewFixture.h"

namespace game::testing {

class ViewRender final : public IBattleFieldRender, public IBattleViewCentres {
public:
    ViewRender() { SetEntityCtrlCenter(&entities); }
    tasks::Task<> Init(EBattleType, int32_t, int32_t, tasks::CancellationToken) override {
        entities.Init();
        words.Init();
        bars.Init();
        co_return;
    }
    void Update(int32_t deltaTime) override {
        entities.Update(deltaTime);
        words.Update(deltaTime);
    }
    void DisposeBattle() override {
        entities.Dispose();
        words.Dispose();
        bars.Dispose();
    }
    void SetBattleBarActive(bool isActive) override { bars.SetBattleBarActive(isActive); }
    std::optional<int32_t> SceneMapID() const override { return std::nullopt; }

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

    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override {
        auto render = std::make_unique<ViewRender>();
        lastRender = render.get();
        return render;
    }
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override {
        auto presenter = std::make_unique<BattleFieldPresenter>();
        lastPresenter = presenter.get();
        return presenter;
    }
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

    void SetUp() override {
        BattleViewTest::SetUp();
        engine::Application::SetDataRoot(m_DataRoot.string());
        engine::PlayerPrefs::DeleteAll();
        Load<CSV::CSVLevelDataConfig>(
            "{ [100] = Row{ BarrierID = 100, BarrierType = 4 }, [200] = Row{ BarrierID = 200, BarrierType = 1 } }");
        Player::PlayerManager::Instance().SetPlayerID(7);
        Battle().SetBattleFieldFactory(&factory);
        Battle().SetBattleFieldHooks(&hooks);
    }

    void TearDown() override {
        Battle().DisposeBattle(false);
        Battle().SetBattleFieldFactory(nullptr);
        Battle().SetBattleFieldHooks(nullptr);
        BattleViewTest::TearDown();
        std::filesystem::remove_all(m_DataRoot);
    }

    void StartPVE(int32_t level = CHAPTER) {
        auto data = std::make_shared<BattleData>();
        data->DungeonID = level;
        Battle().InitPVEBattle(data);
        ASSERT_NE(factory.lastRender, nullptr);
        factory.classes.current = &Registry();
    }

    void StartPVP() {
        auto data = std::make_shared<BattleData>();
        data->DungeonID = 22222;
        Battle().InitPVPBattle(data, 9, EBattleType::PVP, EPVPBattleType::PVP, false);
        ASSERT_NE(factory.lastRender, nullptr);
        factory.classes.current = &Registry();
    }

    ViewRender& View() { return *factory.lastRender; }
    EntityCtrlCenter& Entities() { return View().entities; }
    PresenterBridge& Bridge() { return factory.lastPresenter->GetBridge(); }
    FighterLogicColletion& Registry() { return *Battle().GetFighterLogicCollection(); }

    EntityBase* Entity(uint32_t srl) {
        EntityBase* entity = nullptr;
        Entities().GetEntityBySrl(srl, entity, false);
        return entity;
    }

    BattleWorld world;
    ViewFactory factory{world};
    FakeHooks hooks{world};
    std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("battle-view-" + std::to_string(::getpid()));
};

}  // namespace game::testing
