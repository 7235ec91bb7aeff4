// The shared constants as the booted main script reads them.

#include <gtest/gtest.h>

#include "app/BootScene.h"
#include "app/ClientServices.h"
#include "core/boot/AppConst.h"
#include "tests/boot/BootContent.h"

namespace game::boottest {
namespace {

using AppConstScripts = testsupport::DataRootTest;

// Ten values are joined with '|' into one printed line, so a single expected log line checks them
// all, including their order. The two counts arrive as the numbers 2 and 5.
TEST_F(AppConstScripts, TheMainScriptReadsTheSharedConstants) {
    const std::string main =
        "print('AppConst ' .. table.concat({AppConst.ProjectPath, AppConst.LuaEditorFullPath,\n"
        "    AppConst.AssetbundlesFullPath, AppConst.ReleaseResPath[1], AppConst.ReleaseResPath[2],\n"
        "    #AppConst.ReleaseResPath, AppConst.TagDefine.Count, AppConst.TagDefine.Antigen,\n"
        "    AppConst.FightPath, AppConst.MiniGamePanelPath}, '|'))\n";
    ASSERT_EQ(BuildBootContent(root, main, "NewLocal"), std::vector<std::string>());
    ChannelSetting::ResetForTests();
    Init::SetServices(app::ClientServices());
    const app::BootScene scene = app::CreateBootScene();
    const auto started = [&] { return !scene.canvas->gameObject()->activeSelf(); };
    // The wait also ends on a failed start, so a broken script is reported by the next assert
    // without waiting any longer.
    ASSERT_TRUE(PumpUntil([&] { return started() || scene.init->StartFailed(); }));
    ASSERT_TRUE(started()) << "the main script failed";

    const std::string project = engine::Application::dataPath() + "/../";
    // FightPath keeps its {0} here: the script gets the raw pattern, and nothing fills it in
    // before it is printed.
    EXPECT_EQ(
        Logged("AppConst " + project + "|" + project + "Lua/|" + project +
                   "Assetbundles/|Lua/|Assetbundles/|2|5|Antigen|UI/Prefabs/{0}.prefab|" + AppConst::MiniGamePanelPath,
               engine::LogType::Log),
        1);
}

}  // namespace
}  // namespace game::boottest
