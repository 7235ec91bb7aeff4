#pragma once

// The UI framework's tests: a fresh engine and data root (DataRootTest) with content
// built by the bundler from the sample content's screen templates and the test's own,
// the asset manager started on it, the boot scene's UI hierarchy with a busy mask, and
// the window manager and tip manager emptied.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/assets/AssetsManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "tests/support/DataRootTest.h"
#include "tools/bundler/ContentBuilder.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIDMask.h"
#include "ui/framework/UIHierarchy.h"
#include "ui/framework/UISound.h"
#include "ui/framework/WorldTipManager.h"

namespace uitest {

inline const std::filesystem::path kSampleAssets = GAME_SOURCE_DIR "/content/assets";

class UiTest : public game::testsupport::DataRootTest {
protected:
    // Content paths under CellResources to their template text.
    using Templates = std::map<std::string, std::string>;

    void SetUp() override {
        DataRootTest::SetUp();
        engine::EventSystem::ResetForTests();
        engine::Time::SetTimeScale(1.0f);
        game::UIBatteManager::Instance().DisposeAll();
        game::WorldTipManager::Instance().Clear();
        game::UISound::SetPlayer([this](int32_t soundId) { sounds.push_back(soundId); });
    }

    void TearDown() override {
        for (const auto& tip : std::vector(game::WorldTipManager::Instance().mShowList)) tip->Remove();
        game::WorldTipManager::Instance().Clear();
        game::UISound::SetPlayer({});
        engine::Time::SetTimeScale(1.0f);
        DataRootTest::TearDown();
    }

    // Builds the sample screen templates and `own`, starts the asset manager on them and
    // lays out the UI hierarchy with its busy mask.
    void StartUi(const Templates& own = {}) {
        const std::filesystem::path source = root / "source";
        for (const char* sample :
             {"UI/Prefabs/fight/GainWorldTips.prefab", "UI/Prefabs/fight/TextWorldTips.prefab",
              "UI/Prefabs/fight/MineInfoResidentTips.prefab", "UI/Prefabs/common/commonPop1.prefab",
              "UI/Prefabs/guide/GuidePanel.prefab", "UI/Prefabs/touch/touchPanel.prefab", "UI/Icons/star.png"}) {
            std::filesystem::create_directories((source / "assets" / sample).parent_path());
            std::filesystem::copy_file(kSampleAssets / sample, source / "assets" / sample);
        }
        for (const auto& [path, text] : own) game::testsupport::WriteFile(source / "assets" / path, text);
        game::testsupport::WriteFile(source / "settings.json",
                                     R"({"assetLoadMode": "NewLocal", "abEncryptOffset": 16})");
        game::bundler::BuildOptions options;
        options.assets = source / "assets";
        options.settings = source / "settings.json";
        options.output = root / "built";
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
        ClearLog();
    }

    // Runs frames until the task completes and answers its result.
    template <class T>
    T* Opened(tasks::Task<T*> task) {
        return Await(std::move(task));
    }

    static void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    game::UIBatteManager& Windows() { return game::UIBatteManager::Instance(); }

    engine::Ref<game::UIRoot> uiRoot;
    engine::Ref<UI::UIDMask> mask;
    std::vector<int32_t> sounds;
};

}  // namespace uitest
