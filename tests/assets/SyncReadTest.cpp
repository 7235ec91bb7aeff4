// The synchronous reads (Lua scripts, the method patch) and the sound banks.

#include <gmock/gmock.h>

#include "tests/assets/AssetsFixture.h"

#include "core/assets/AssetsLuaScriptLoader.h"
#include "core/assets/HotUpdateAssetLoader.h"

namespace assetstest {
namespace {

class RecordingBankSink : public game::ISoundBankSink {
public:
    struct Bank {
        std::string path;
        std::vector<uint8_t> bytes;
        bool samples;
    };
    void LoadBank(const std::string& bankPath, std::span<const uint8_t> bytes, bool loadSampleData) override {
        banks.push_back({bankPath, {bytes.begin(), bytes.end()}, loadSampleData});
    }
    std::vector<Bank> banks;
};

class SyncReads : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        UseContent();
        manager = &StartManager();
    }
    game::AssetsManager* manager = nullptr;
};

TEST_F(SyncReads, ScriptsComeFromTheLuaBundleAndKeepItOpen) {
    // The shader bundle was opened at start, past the content's 16-byte prefix.
    ASSERT_NE(dynamic_cast<game::HotUpdateAssetLoader&>(*manager->Loader()).ShaderBundle(), nullptr);
    const auto expected = Bytes(ReadFile(kSourceContent / "lua/ui/main.lua"));
    EXPECT_EQ(manager->GetLuaByte("ui.main"), expected);
    EXPECT_EQ(manager->GetLuaByte("ui.main"), expected);
    EXPECT_EQ(Bundle(kLuaBundle)->RefCount, 2) << "each read keeps its reference";
    EXPECT_EQ(AssetRecord(kLuaBundle, "Assets/LuaTemp/ui/main.bytes")->refCount, 2);

    EXPECT_EQ(manager->GetCompiledHotFixPatch("hotfix.bytes"), std::nullopt) << "no patch in the build";

    // The Lua folder's group names the bundle of any script; one it lacks is an error
    // for the reader and "not found" for the module loader.
    EXPECT_THAT([&] { manager->GetLuaByte("no.such.script"); },
                ::testing::ThrowsMessage<std::runtime_error>(
                    ::testing::HasSubstr("not found asset: " + std::string(kLuaBundle))));
    game::AssetsLuaScriptLoader loader;
    EXPECT_EQ(loader.GetLuaByte("no.such.script"), std::nullopt);
    EXPECT_EQ(Logged("The script no.such.script cannot be read"), 1);
    EXPECT_EQ(loader.GetLuaByte("main"), Bytes(ReadFile(kSourceContent / "lua/main.lua")));
}

TEST_F(SyncReads, ASoundBankReachesTheSoundEngineAndItsLoadIsReleased) {
    RecordingBankSink sink;
    manager->SetSoundBankSink(&sink);
    Await(manager->LoadFmodBank("FmodBanks/Master.bytes"));
    ASSERT_EQ(sink.banks.size(), 1u);
    EXPECT_EQ(sink.banks[0].path, "FmodBanks/Master.bytes");
    EXPECT_EQ(sink.banks[0].bytes, Bytes(ReadFile(kSourceContent / "assets/FmodBanks/Master.bytes")));
    EXPECT_FALSE(sink.banks[0].samples);
    EXPECT_EQ(Bundle("orginasset@assets@cellresources@fmodbanks.ab"), nullptr);
    EXPECT_FALSE(manager->CheckLoading("Assets/CellResources/FmodBanks/Master.bytes"));
}

}  // namespace
}  // namespace assetstest
