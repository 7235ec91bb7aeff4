/*
 * Prepares the tests of a battle's view root and supplies the factory that puts a real
 * BattleFieldRender into a battle. Set-up hands the asset manager a loader whose loads the tests
 * finish themselves, installs a sound service that notes what it is asked to play, drops a
 * left-over scene root and then loads the config rows. Teardown takes the sound out before the
 * base fixture goes down and the loader after it.
 */
#include "tests/battle/view/BattleFieldRenderFixture.h"

#include <memory>
#include <utility>

#include "battle/view/BattleFieldRender.h"
#include "battle/view/SceneCtrlBase.h"
#include "core/assets/AssetsManager.h"
#include "platform/engine/GameObject.h"
#include "tests/battle/view/HeldAssets.h"

namespace game::testing {

void HeardSound::PlaySound(int32_t soundId) { sounds.push_back(soundId); }
tasks::Task<uint32_t> HeardSound::PlayLoopSound(int32_t) { co_return 0u; }
void HeardSound::StopSoundBySrl(uint32_t) {}
void HeardSound::PlayBGM(int32_t soundId) { music.push_back(soundId); }

const char* const BattleFieldRenderTest::ROOT = SceneCtrlBase::SCENE_ROOT_PATH;

BattleFieldRenderTest::BattleFieldRenderTest() = default;
BattleFieldRenderTest::~BattleFieldRenderTest() = default;

void BattleFieldRenderTest::SetUp() {
    ViewBattleTest::SetUp();
    auto owned = std::make_unique<HeldAssets>();
    // The raw pointer is taken before ownership moves to the asset manager; it is valid until
    // teardown replaces the loader.
    assets = owned.get();
    AssetsManager::Instance().SetLoader(std::move(owned));
    BattleViewServices::InstallSound(&sound);
    // The shared root of an earlier test is gone with that test's engine.
    if (engine::GameObject* root = SceneCtrlBase::GetSceneGo()) engine::Object::DestroyImmediate(root);
    LoadRows();
}

void BattleFieldRenderTest::TearDown() {
    BattleViewServices::InstallSound(nullptr);
    ViewBattleTest::TearDown();
    AssetsManager::Instance().SetLoader(nullptr);
}

RenderFactory::RenderFactory(BattleWorld& world, int32_t round) : FakeFactory(world), m_Round(round) {}

std::unique_ptr<IBattleFieldRender> RenderFactory::CreateBattleFieldRender() {
    return std::make_unique<BattleFieldRender>();
}

std::unique_ptr<IPVEModeCtrl> RenderFactory::CreatePVEModeCtrl(BattleData& data, FighterLogicColletion& registry) {
    std::unique_ptr<IPVEModeCtrl> mode = FakeFactory::CreatePVEModeCtrl(data, registry);
    // The unchecked cast relies on the base factory creating a FakePveMode.
    static_cast<FakePveMode&>(*mode).roundId = m_Round;
    return mode;
}

IFighterClasses& RenderFactory::FighterClasses() { return classes; }

}  // namespace game::testing
