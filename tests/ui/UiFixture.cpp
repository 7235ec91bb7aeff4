/*
 * Gives each UI test empty window and tip managers, normal time and a sound player that only notes
 * the ids asked for. A test that needs content then calls StartUi, which builds a small content
 * tree with the bundler, copies the result under the data root, starts the asset manager on it and
 * creates the hierarchy with its mask. These steps depend on each other in that order.
 */
#include "tests/ui/UiFixture.h"

#include "core/assets/AssetsManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "tools/bundler/ContentBuilder.h"
#include "ui/framework/UISound.h"
#include "ui/framework/WorldTipManager.h"

namespace uitest {

void UiTest::SetUp() {
    DataRootTest::SetUp();
    engine::EventSystem::ResetForTests();
    engine::Time::SetTimeScale(1.0f);
    game::UIBatteManager::Instance().DisposeAll();
    game::WorldTipManager::Instance().Clear();
    game::UISound::SetPlayer([this](int32_t soundId) { sounds.push_back(soundId); });
}

void UiTest::TearDown() {
    // Walks a copy, so a tip that leaves mShowList while being removed cannot upset the loop.
    for (const auto& tip : std::vector(game::WorldTipManager::Instance().mShowList)) tip->Remove();
    game::WorldTipManager::Instance().Clear();
    // The player set in SetUp captures the fixture and would outlive it.
    game::UISound::SetPlayer({});
    engine::Time::SetTimeScale(1.0f);
    DataRootTest::TearDown();
}

void UiTest::StartUi(const Templates& own) {
    const std::filesystem::path source = root / "source";
    for (const char* sample :
         {"UI/Prefabs/fight/GainWorldTips.prefab", "UI/Prefabs/fight/TextWorldTips.prefab",
          "UI/Prefabs/fight/MineInfoResidentTips.prefab", "UI/Prefabs/common/commonPop1.prefab",
          "UI/Prefabs/guide/GuidePanel.prefab", "UI/Prefabs/touch/touchPanel.prefab", "UI/Icons/star.png"}) {
        // copy_file does not overwrite, so a second StartUi on the same root would throw here.
        std::filesystem::create_directories((source / "assets" / sample).parent_path());
        std::filesystem::copy_file(kSampleAssets / sample, source / "assets" / sample);
    }
    for (const auto& [path, text] : own) game::testsupport::WriteFile(source / "assets" / path, text);
    game::testsupport::WriteFile(source / "settings.json", R"({"assetLoadMode": "NewLocal", "abEncryptOffset": 16})");
    game::bundler::BuildOptions options;
    options.assets = source / "assets";
    options.settings = source / "settings.json";
    options.output = root / "built";
    // A build error ends StartUi at this line, with uiRoot and mask still unset.
    ASSERT_TRUE(game::bundler::BuildContent(options).empty());
    for (const char* folder : {"StreamingAssets", "Resources"}) {
        std::filesystem::copy(root / "built" / folder, root / folder, std::filesystem::copy_options::recursive);
    }
    game::ChannelSetting::ResetForTests();
    game::HotUpdateAssetHelper::Init();
    game::AssetsManager& assets = game::AssetsManager::Instance();
    assets.SetCatalogue(game::HotUpdateAssetCatalogue::Create());
    Await(assets.Initialize());

    uiRoot = game::CreateUIHierarchy();
    engine::GameObject* maskObject = engine::GameObject::Create<engine::RectTransform>("UIDMask");
    maskObject->transform()->SetParent(uiRoot->transform(), false);
    mask = maskObject->AddComponent<UI::UIDMask>();
    uiRoot->SetMask(mask.get());
    // Tests count log entries, so those of the start-up are dropped.
    ClearLog();
}

}  // namespace uitest
