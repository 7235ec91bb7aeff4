#pragma once

// The UI framework's tests: a fresh engine and data root (DataRootTest) with content
// built by the bundler from the sample content's screen templates and the test's own,
// the asset manager started on it, the boot scene's UI hierarchy with a busy mask, and
// the window manager and tip manager emptied. The set-up, tear-down and StartUi are in
// UiFixture.cpp, compiled once.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tests/support/DataRootTest.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIDMask.h"
#include "ui/framework/UIHierarchy.h"

namespace uitest {

inline const std::filesystem::path kSampleAssets = GAME_SOURCE_DIR "/content/assets";

class UiTest : public game::testsupport::DataRootTest {
protected:
    // Content paths under CellResources to their template text.
    using Templates = std::map<std::string, std::string>;

    void SetUp() override;
    void TearDown() override;

    // Builds the sample screen templates and `own`, starts the asset manager on them and
    // lays out the UI hierarchy with its busy mask.
    void StartUi(const Templates& own = {});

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
