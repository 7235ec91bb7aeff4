// The order in which the boot's singletons enter the reset registry. The event center
// is a process-wide singleton that any earlier test would already have created, so
// the boot runs in a fresh process of this test binary.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/BootScene.h"
#include "app/ClientServices.h"
#include "core/boot/DoMain.h"
#include "tests/boot/BootContent.h"

namespace game::boottest {
namespace {

class BootRegistryOrder : public testsupport::DataRootTest {
protected:
    // Boots the sample assets in the NewLocal mode, prints the boot's singletons in
    // registry order and ends the process.
    [[noreturn]] void BootAndPrintRegistry() {
        if (!BuildBootContent(root, "", "NewLocal").empty()) Exit("the content build failed");
        ChannelSetting::ResetForTests();

        Init::SetServices(app::ClientServices());
        const app::BootScene scene = app::CreateBootScene();
        if (!PumpUntil([&] { return scene.canvas && !scene.canvas->gameObject()->activeSelf(); })) {
            Exit("the game did not start");
        }
        const std::vector<std::string> watched = {"SdkManager",    "GameEventCenter",  "ProtoBufSerializer",
                                                  "AssetsManager", "LuaScriptManager", "FmodManager"};
        std::string order = "registry:";
        for (const DoMain::SingletonEntry& entry : DoMain::SingletonClearList()) {
            for (const std::string& name : watched) {
                if (entry.typeName.find(name) != std::string::npos) order += " " + name;
            }
        }
        Exit(order);
    }

    [[noreturn]] void Exit(const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        std::fflush(stderr);
        std::filesystem::remove_all(root);
        ::_exit(0);
    }
};

TEST_F(BootRegistryOrder, TheBootsSingletonsEnterTheResetRegistryInTheOrderOfItsSteps) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(BootAndPrintRegistry(), ::testing::ExitedWithCode(0),
                "registry: SdkManager GameEventCenter ProtoBufSerializer AssetsManager LuaScriptManager FmodManager\n");
}

}  // namespace
}  // namespace game::boottest
