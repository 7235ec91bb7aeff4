/*
 * Writes small asset bundles to disk with BundleWriter and reads them back through AssetBundle, at
 * once and asynchronously. WriteSample builds the one bundle that all the tests use, and the
 * offset given when opening it has to match the prefix it was written with. An opened bundle hands
 * out assets by path and type and keeps what it has loaded, so asking again gives the same object.
 * Asynchronous requests finish when the fixture runs a frame, or earlier if their result is asked
 * for. Unload destroys the bundle and, depending on its argument, the assets it made.
 */
#include <gtest/gtest.h>

#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/TextAsset.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "tests/content/ContentFixture.h"

namespace {

using engine::AssetBundle;
using engine::AssetKind;
using engine::BundleWriter;

class AssetBundleTest : public ContentTest {
protected:
    // The sample covers the special cases on purpose: bg.png is written twice, as texture and as
    // sprite, and the text of Bad.prefab is a JSON array where Panel.prefab has an object. The
    // file lands in the fixture's root directory, and a second call with the same root replaces
    // it.
    std::string WriteSample(uint32_t prefix = 0) {
        BundleWriter writer("orginasset@assets@cellresources@ui.ab");
        writer.AddDependency("orginasset@assets@cellresources@shared.ab");
        writer.AddAsset(AssetKind::Text, "Assets/CellResources/UI/notes.txt", "hello");
        writer.AddAsset(AssetKind::SoundBank, "Assets/CellResources/FmodBanks/Master.bytes", "BANK");
        writer.AddAsset(AssetKind::Texture, "Assets/CellResources/UI/bg.png", "PNG", 64, 32);
        writer.AddAsset(AssetKind::Sprite, "Assets/CellResources/UI/bg.png", "PNG", 64, 32);
        // The member 'broken' belongs to none of the groups the test reads; the material must load
        // without an error in spite of it.
        writer.AddAsset(AssetKind::Material, "Assets/CellResources/UI/Glow.mat",
                        R"({"shader": "UI/Glow", "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Power": 2.5},
                            "textures": {"_MainTex": "Assets/CellResources/UI/bg.png"}, "broken": 1})");
        writer.AddAsset(AssetKind::ObjectTemplate, "Assets/CellResources/UI/Panel.prefab", R"({"name": "Panel"})");
        writer.AddAsset(AssetKind::ObjectTemplate, "Assets/CellResources/UI/Bad.prefab", "[1, 2]");
        const std::string path = (root / "ui.ab").string();
        // ASSERT_TRUE cannot be used here, because it returns without a value and this function
        // returns the path.
        EXPECT_TRUE(writer.WriteFile(path, prefix));
        return path;
    }
};

// Follows each kind of asset through one bundle. The type is part of the request: the same path
// gives a sprite or a texture, and a type that the path does not hold gives null.
TEST_F(AssetBundleTest, LoadsEachAssetByNameAndTypeOnceAndHandsItOutAgain) {
    AssetBundle* bundle = AssetBundle::LoadFromFile(WriteSample(24), 24);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->bundleName(), "orginasset@assets@cellresources@ui.ab");
    EXPECT_EQ(bundle->dependencies(), std::vector<std::string>{"orginasset@assets@cellresources@shared.ab"});
    EXPECT_TRUE(bundle->Contains("Assets/CellResources/UI/bg.png"));
    // Seven assets were written under six paths, as the texture and the sprite share one.
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 6u);

    auto* text = bundle->LoadAsset<engine::TextAsset>("Assets/CellResources/UI/notes.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello");
    // The name is the file name without folder and extension.
    EXPECT_EQ(text->name(), "notes");
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/CellResources/UI/notes.txt"), text);
    // A sound bank is read through the text type as well.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/CellResources/FmodBanks/Master.bytes")->text(), "BANK");

    auto* sprite = bundle->LoadAsset<engine::Sprite>("Assets/CellResources/UI/bg.png");
    auto* texture = bundle->LoadAsset<engine::Texture2D>("Assets/CellResources/UI/bg.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(texture, nullptr);
    // The sprite was loaded first and brought its texture with it; the later request for the
    // texture must find that object and not make a second one.
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect().width, 64);
    EXPECT_EQ(texture->height(), 32);
    // Asking for the base type accepts any asset at the path, and here the texture is chosen over
    // the sprite.
    EXPECT_EQ(bundle->LoadAsset("Assets/CellResources/UI/bg.png", typeid(engine::Object)), texture);
    EXPECT_EQ(bundle->LoadAsset<engine::Material>("Assets/CellResources/UI/bg.png"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Assets/CellResources/UI/none.txt"), nullptr);

    auto* material = bundle->LoadAsset<engine::Material>("Assets/CellResources/UI/Glow.mat");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shaderName(), "UI/Glow");
    // The material's colour comes from '_Color', whose second number is the green part.
    EXPECT_EQ(material->color().g, 0.5f);
    EXPECT_EQ(material->GetFloat("_Power"), 2.5f);
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    // This has to stand before the prefabs, because Bad.prefab logs an error. It also shows that
    // the two requests above that gave null were not logged.
    EXPECT_EQ(Errors(), 0);

    EXPECT_NE(bundle->LoadAsset<engine::ObjectTemplate>("Assets/CellResources/UI/Panel.prefab"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::ObjectTemplate>("Assets/CellResources/UI/Bad.prefab"), nullptr);
    EXPECT_EQ(Logged("cannot be read"), 1);
}

// The file has a prefix of 24, so reading it from offset 0 does not find a bundle. That case and
// the missing file end alike, with null, one error each and nothing added to the loaded bundles.
TEST_F(AssetBundleTest, AMissingFileOrAWrongOffsetGivesNoBundleAndAnError) {
    const std::string path = WriteSample(24);
    EXPECT_EQ(AssetBundle::LoadFromFile(path, 0), nullptr);
    EXPECT_EQ(AssetBundle::LoadFromFile(path + ".none", 0), nullptr);
    EXPECT_EQ(Logged("Unable to open the bundle file"), 2);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// A request completes on the next frame, not within the call that made it, so a caller has time to
// attach its callback.
TEST_F(AssetBundleTest, AsynchronousOpensAndLoadsCompleteInTheNextFrameOrWhenAsked) {
    const std::string path = WriteSample();
    auto open = AssetBundle::LoadFromFileAsync(path);
    EXPECT_FALSE(open->isDone());
    Frame();
    ASSERT_TRUE(open->isDone());
    AssetBundle* bundle = open->assetBundle();
    ASSERT_NE(bundle, nullptr);

    auto load = bundle->LoadAssetAsync<engine::TextAsset>("Assets/CellResources/UI/notes.txt");
    engine::Object* delivered = nullptr;
    load->OnCompleted([&](engine::Object* asset) { delivered = asset; });
    EXPECT_EQ(delivered, nullptr);
    Frame();
    EXPECT_NE(delivered, nullptr);

    // The first bundle is unloaded so that the count below covers just the one opened again.
    bundle->Unload(false);
    auto again = AssetBundle::LoadFromFileAsync(path);
    EXPECT_NE(again->assetBundle(), nullptr) << "asking before the frame opens it at once";
    EXPECT_TRUE(again->isDone());
    Frame();  // the posted completion finds it done
    EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);

    // The request is taken by value, so the coroutine keeps it alive while it is suspended.
    auto awaited = [](std::shared_ptr<engine::AssetBundleCreateRequest> request) -> tasks::Task<std::string> {
        AssetBundle* opened = co_await *request;
        co_return opened == nullptr ? "" : opened->bundleName();
    };
    EXPECT_EQ(Await(awaited(AssetBundle::LoadFromFileAsync(path))), "orginasset@assets@cellresources@ui.ab");
}

// A Ref turns false once its object is destroyed, which makes the effect of Unload visible.
// Unload(false) ends the bundle and leaves its assets alive; Unload(true) destroys the assets of
// that bundle too, but not the one kept from the first bundle, although both came from the same
// file and path.
TEST_F(AssetBundleTest, UnloadingAllDestroysTheLoadedAssetsUnloadingNotKeepsThem) {
    const std::string path = WriteSample();
    AssetBundle* first = AssetBundle::LoadFromFile(path);
    engine::Ref<engine::TextAsset> kept = first->LoadAsset<engine::TextAsset>("Assets/CellResources/UI/notes.txt");
    // Taken before the unload, because the plain pointer must not be used once the bundle is gone.
    engine::Ref<AssetBundle> firstRef = first;
    first->Unload(false);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(kept);

    AssetBundle* second = AssetBundle::LoadFromFile(path);
    engine::Ref<engine::TextAsset> dropped = second->LoadAsset<engine::TextAsset>("Assets/CellResources/UI/notes.txt");
    EXPECT_NE(dropped.get(), kept.get()) << "another bundle object makes its own assets";
    second->Unload(true);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

}  // namespace
