/*
 * Drives the developer scenes' components as their buttons would and checks the log lines, the
 * objects and the installed patches that result. The patch tests load Lua functions by method
 * number and press the same buttons again to see which body runs. The loader tests first set the
 * asset manager up on loose files, then pump frames, since loading finishes some frames after a
 * press. The start-up tests write a patch file beside a list of expected files and check whether
 * it is accepted.
 */
#include <gtest/gtest.h>

#include "core/assets/AssetsManager.h"
#include "core/boot/AppConst.h"
#include "platform/engine/ui/DebugConsole.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/hotfix/PatchRuntime.h"
#include "services/developer/HotfixTest.h"
#include "services/developer/LoaderButtons.h"
#include "services/developer/LoaderInit.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "tests/boot/UpdateFixture.h"

namespace game::boottest {
namespace {

// The span only views the text and copies nothing. A temporary string passed in lives until the
// end of the full call expression, which is long enough for Load but not for a span kept in a
// variable.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class DeveloperScenesTest : public UpdateTest {
protected:
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        UpdateTest::TearDown();
    }
    std::string ChannelSettingsJson() const override { return R"({"AppKey": 10001, "assetLoadMode": "Delelop"})"; }

    // The asset manager on loose files: the star effect and the monster templates.
    void LooseTemplates() {
        WriteFile(root / "dev/assets" / LoaderButtons::StarEffectPath, R"({"name": "StarEffect"})");
        for (int id : LoaderButtons::MonsterIds) {
            WriteFile(root / "dev/assets" / LoaderButtons::MonsterPath(id), R"({"name": "Monster"})");
        }
        // The content root and the catalogue are set before Initialize, and awaiting it means that
        // a test can press its buttons as soon as this returns.
        AssetsManager& assets = AssetsManager::Instance();
        assets.SetDevelopContentRoot(root / "dev");
        assets.SetCatalogue(HotUpdateAssetCatalogue::Create());
        HotUpdateAssetHelper::Init();
        Await(assets.Initialize());
    }

    // The argument is the size of logLines noted before an action: with 8 lines recorded, 8 gives
    // just the lines added since, and an empty list when there are none.
    std::vector<std::string> LogLinesSince(size_t first) {
        std::vector<std::string> lines;
        for (size_t i = first; i < logLines.size(); ++i) lines.push_back(logLines[i]);
        return lines;
    }

    void RecordLogLines() {
        // The handler captures this, so it has to be removed through m_Token before the fixture
        // goes away.
        m_Token = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType) { logLines.push_back(message); });
    }

    std::vector<std::string> logLines;
    int m_Token = 0;
};

TEST_F(DeveloperScenesTest, EachPatchCaseLogsItsLinesAndAPatchReplacesTheOverrideAndTheDelegate) {
    RecordLogLines();
    auto* test = engine::GameObject::Create("HotfixTest")->AddComponent<HotfixTest>();
    test->OnClickInheritance();
    test->OnClickDelegate();
    test->OnClickAsync();
    test->OnClickAsyncDelegate();
    test->OnClickCoroutine();
    // The five presses give eight lines: two each for inheritance, delegate and async delegate,
    // one each for async and coroutine.
    EXPECT_EQ(logLines,
              (std::vector<std::string>{"测试继承", "测试继承 热更成功", "测试委托", "DelegateTestFunc",
                                        "测试异步 tasks::Task", "测试异步委托", "AsyncDelegateTestFunc", "测试协程"}));

    // Patch 155201 stands in for the override alone. The first line of the press is still logged
    // by unpatched code, and the second changes to the one DelegateTestFunc writes.
    const auto report = hotfix::PatchRuntime::Instance().Load(Bytes(R"(return {
        [155201] = function(self) HotfixTest.DelegateTestFunc() end,
    })"),
                                                              true);
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    const size_t before = logLines.size();
    test->OnClickInheritance();
    EXPECT_EQ(LogLinesSince(before), (std::vector<std::string>{"测试继承", "DelegateTestFunc"}))
        << "the override's patch ran instead of its body";

    // The delegate was already used by an earlier press, so this shows that a patch reaches a
    // delegate that exists before it. Its empty body logs nothing, which leaves only the button's
    // own line.
    hotfix::PatchRuntime::Instance().Load(Bytes("return { [155106] = function() end }"), true);
    const size_t later = logLines.size();
    test->OnClickDelegate();
    EXPECT_EQ(LogLinesSince(later), std::vector<std::string>{"测试委托"}) << "the cached delegate's body is patched";
    engine::Debug::RemoveLogMessageReceived(m_Token);
}

TEST_F(DeveloperScenesTest, LoadedEffectsStackUpAndAreDestroyedMostRecentFirst) {
    LooseTemplates();
    auto* buttons = engine::GameObject::Create("LoaderPanel")->AddComponent<LoaderButtons>();
    buttons->OnClickDestroy();
    buttons->OnClickForceDestroy();
    EXPECT_FALSE(buttons->m_Obj) << "nothing held: nothing done";

    buttons->OnClickLoad();
    buttons->OnClickLoad();
    // Both loads are started before either is waited for, so the stack's size is the sign that the
    // two have arrived.
    ASSERT_TRUE(PumpUntil([&] { return buttons->m_ObjStack.size() == 2; }));
    // These references turn false once their object is destroyed, which raw pointers could not
    // show.
    const engine::Ref<engine::GameObject> first = buttons->m_ObjStack[0];
    const engine::Ref<engine::GameObject> second = buttons->m_ObjStack[1];
    EXPECT_EQ(buttons->m_Obj.get(), second.get());
    EXPECT_EQ(second->transform()->parent(), buttons->transform());

    buttons->OnClickDestroy();
    // m_Obj names the object that a press has just taken: the second after the first press, the
    // first after the next.
    EXPECT_EQ(buttons->m_Obj.get(), second.get());
    buttons->OnClickForceDestroy();
    EXPECT_EQ(buttons->m_Obj.get(), first.get());
    // One frame passes before the references are read, so that a destroy which waits for the
    // frame's end has taken effect.
    engine::Engine::Frame(1.0f / 60);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(buttons->m_ObjStack.empty());
}

TEST_F(DeveloperScenesTest, MonstersComeFromThePoolOncePerTemplateAndGoBackToIt) {
    LooseTemplates();
    auto* buttons = engine::GameObject::Create("LoaderPanel")->AddComponent<LoaderButtons>();
    buttons->SpawnFromPool();
    // The list is keyed by template path, so it holds one instance for each of the eight
    // templates.
    ASSERT_TRUE(PumpUntil([&] { return buttons->m_GoList.Count() == 8; }));
    std::vector<engine::Ref<engine::GameObject>> spawned;
    for (const auto& [path, object] : buttons->m_GoList) spawned.push_back(object);

    // A second press before Despown: the new instances are not recorded and go back.
    buttons->SpawnFromPool();
    // The count is 8 before the second press as well, so there is no condition to wait for; thirty
    // frames give the new instances time to arrive and be returned.
    for (int i = 0; i < 30; ++i) engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(buttons->m_GoList.Count(), 8);
    for (const auto& object : spawned) EXPECT_TRUE(object->activeInHierarchy());

    buttons->Despown();
    EXPECT_EQ(buttons->m_GoList.Count(), 0);
    for (const auto& object : spawned) EXPECT_TRUE(object) << "parked in the pool, not destroyed";
    buttons->SpawnFromPool();
    ASSERT_TRUE(PumpUntil([&] { return buttons->m_GoList.Count() == 8; }));
    // The comparison relies on template 3001 being the first entry of the list when spawned was
    // filled.
    EXPECT_EQ(buttons->m_GoList.At(LoaderButtons::MonsterPath(3001)).get(), spawned.front().get())
        << "the parked instance is handed out again";
    buttons->Despown();
}

TEST_F(DeveloperScenesTest, LoaderInitLoadsOnlyThePatchFileTheBuildLists) {
    const std::string patch = "return { [155106] = function() end }";
    // The list is made from the patch's exact text, so a file with the same name but another body
    // does not match it.
    WriteFile(Packaged("OrginLua") / "VersionLogs.txt", VersionLogsOf({{AppConst::HotFixPatchName, patch}}, 1));
    struct Case {
        std::optional<std::string> file;
        const char* logged;
        bool installed;
    };
    // The cases are no file, a file that differs from the list and the listed file. Only the last
    // installs method 155106; the middle one is logged as an error, the other two as plain lines.
    for (const Case& c :
         {Case{std::nullopt, "不存在热更文件", false},
          Case{std::string("return { [155106] = function() return 1 end }"), "热更文件不是本包的文件", false},
          Case{patch, "加载热更文件", true}}) {
        SCOPED_TRACE(c.logged);
        // Registry and file are cleared for each case, so that an earlier case cannot decide a
        // later one, and the helper's Init runs again after the file has changed.
        hotfix::PatchRegistry::Instance().Clear();
        std::filesystem::remove(root / "Persistent" / AppConst::HotFixPatchName);
        if (c.file) WriteFile(root / "Persistent" / AppConst::HotFixPatchName, *c.file);
        HotUpdateAssetHelper::Init();
        Await(LoaderInit::LoadPatch());
        EXPECT_GE(Logged(c.logged, c.installed || !c.file ? engine::LogType::Log : engine::LogType::Error), 1);
        EXPECT_EQ(hotfix::Find(155106) != nullptr, c.installed);
    }
}

TEST_F(DeveloperScenesTest, LoaderInitPreparesTheAssetManagerOutsideTheBuildMode) {
    WriteFile(root / "dev/assets/Texts/readme.txt", "x");
    AssetsManager::Instance().SetDevelopContentRoot(root / "dev");
    auto* init = engine::GameObject::Create("LoaderInit")->AddComponent<LoaderInit>();
    EXPECT_NE(init->gameObject()->GetComponent<engine::DebugConsole>(), nullptr);
    ASSERT_TRUE(PumpUntil([] { return AssetsManager::Instance().Loader() != nullptr; }));
    // The 10001 in the path is the AppKey from this fixture's settings.
    EXPECT_EQ(server.RequestCount("/cdn/HotUpdateResReadPath/10001.txt"), 1);
    ASSERT_TRUE(PumpUntil([this] { return Logged("不存在热更文件", engine::LogType::Log) > 0; }));
}

}  // namespace
}  // namespace game::boottest
