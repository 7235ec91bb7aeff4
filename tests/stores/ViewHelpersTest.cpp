// The bar, curve and shader-detail components and the material and vector helpers.

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "core/assets/AssetsManager.h"
#include "core/view/BattleSliderBar.h"
#include "core/view/BezierShower.h"
#include "core/view/ChangeShaderLOD.h"
#include "core/view/MaterialExtensions.h"
#include "core/view/Vector3Extensions.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "tests/stores/StoresFixture.h"

namespace storestest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vector3;
using game::MaterialExtensions;

// Fails the test with the parser's message when the template is invalid, and then returns null.
GameObject* Build(const std::string& json) {
    std::string error;
    engine::ObjectTemplate* made = engine::ObjectTemplate::FromJson(json, error);
    EXPECT_NE(made, nullptr) << error;
    return made != nullptr ? made->Instantiate() : nullptr;
}

// Serves the assets it was given, one frame after it was asked, as bundle loads do.
class FrameLaterLoader : public game::IAssetLoader {
public:
    // The references keep the registered assets held for as long as the loader lives.
    std::map<std::string, engine::Ref<engine::Object>> assets;

    tasks::Task<> Init() override { co_return; }
    // The callback form answers null at once; only LoadAsset serves the registered assets.
    void LoadAssetAsync(const std::string&, game::AssetType, game::AssetAction action) override { action(nullptr); }
    // The path is taken by value because the coroutine resumes a frame later, when a caller's
    // string could be gone.
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, game::AssetType type) override {
        // This yield makes the gap the tests rely on: before Frames(1) the asset has not arrived,
        // after it the asset is there.
        co_await tasks::Yield();
        // An unregistered path gives an empty reference here, and an asset of the wrong type is
        // turned into null below, so both look like a failed load to the caller.
        engine::Ref<engine::Object> asset = assets[path];
        co_return type.accepts(asset.get()) ? asset : nullptr;
    }
    tasks::Task<> LoadFmodBank(std::string) override { co_return; }
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string&) override { return std::nullopt; }
    void UnloadAssetByPath(const std::string&) override {}
    bool TryGetBundleCache(const std::string&, game::ABInfo*&) override { return false; }
    bool TryGetAssetRefInfo(const std::string&, const std::string&, game::AssetRefInfo*&) override { return false; }
    void Update() override {}
    void UnloadUnusedAssetAndGC() override {}
};

TEST_F(StoresTest, TheBarFillsByItsValueAndReachesTheRendererOnlyWhenApplied) {
    GameObject* bar = Build(R"({"name": "Bar", "components": [{"type": "MeshRenderer"},
                                {"type": "BattleSliderBar", "fields": {"m_Mesh": {"object": ""}}}]})");
    auto* slider = bar->GetComponent<game::BattleSliderBar>();
    auto* mesh = bar->GetComponent<engine::MeshRenderer>();
    // A maximum of 0 gives 0 instead of a division by zero, and a negative value gives 0 too.
    // There is no upper clamp: 15 of 10 is 1.5. The last case, 3 of 4, leaves the 0.75 that is
    // read back from the renderer below.
    const struct {
        int32_t value, maxValue;
        float fill;
    } cases[] = {{5, 0, 0.0f}, {-1, 10, 0.0f}, {0, 10, 0.0f}, {15, 10, 1.5f}, {3, 4, 0.75f}};
    for (const auto& c : cases) {
        slider->SetValue(c.value, c.maxValue);
        EXPECT_EQ(slider->fillAmount(), c.fill) << c.value << "/" << c.maxValue;
    }
    slider->SetColor(Color::red(), Color::black());
    // Values and colours are only stored so far; the renderer has no property block until
    // SetPropertyBlock is called.
    EXPECT_FALSE(mesh->HasPropertyBlock());
    slider->SetPropertyBlock();
    engine::MaterialPropertyBlock applied;
    mesh->GetPropertyBlock(applied);
    EXPECT_EQ(applied.GetFloat("_FillAmount"), 0.75f);
    EXPECT_EQ(applied.GetColor("_FrontColor"), Color::red());
    EXPECT_EQ(applied.GetColor("_BackColor"), Color::black());

    // Hide and Show are each called twice, since repeating either must leave the renderer in the
    // same state.
    slider->Hide();
    slider->Hide();
    EXPECT_FALSE(mesh->enabled());
    slider->Show();
    slider->Show();
    EXPECT_TRUE(mesh->enabled());

    // A bar without a renderer logs an error that names its object instead of failing on a null
    // pointer. It is the first error of the test, so none of the calls above logged one.
    GameObject::Create("Bare")->AddComponent<game::BattleSliderBar>()->Show();
    ASSERT_EQ(log->Errors().size(), 1u);
    EXPECT_NE(log->Errors()[0].find("BattleSliderBar: Bare has no mesh renderer"), std::string::npos);
}

TEST_F(StoresTest, TheBarKeepsItsColoursUntilAChannelDiffersEvenByLessThanTheColoursEquality) {
    GameObject* bar = Build(R"({"name": "Bar", "components": [{"type": "MeshRenderer"},
                                {"type": "BattleSliderBar", "fields": {"m_Mesh": {"object": ""}}}]})");
    auto* slider = bar->GetComponent<game::BattleSliderBar>();
    auto* mesh = bar->GetComponent<engine::MeshRenderer>();
    // The green channel differs from red's by only 1e-6, which the colour's == treats as equal.
    const Color nearlyRed(1.0f, 1e-6f, 0.0f, 1.0f);
    ASSERT_TRUE(nearlyRed == Color::red()) << "the colour's own equality allows a small distance";
    // The step from red to nearlyRed is the one that counts: a bar that used == to skip unchanged
    // colours would leave green at 0 instead of 1e-6. The repeated red before it covers the case
    // where nothing changed.
    const Color sequence[] = {Color::red(), Color::red(), nearlyRed, Color::red(), Color()};
    for (const Color& front : sequence) {
        slider->SetColor(front, Color::black());
        slider->SetPropertyBlock();
        // A new block in each pass means that the values come from the renderer and not from the
        // pass before.
        engine::MaterialPropertyBlock applied;
        mesh->GetPropertyBlock(applied);
        EXPECT_EQ(applied.GetColor("_FrontColor").g, front.g) << front.g;
        // The back colour is the same in each pass, yet it has to remain in the block when only
        // the front colour changes.
        EXPECT_TRUE(applied.HasColor("_BackColor"));
    }

    GameObject* fresh = Build(R"({"name": "Fresh", "components": [{"type": "MeshRenderer"},
                                  {"type": "BattleSliderBar", "fields": {"m_Mesh": {"object": ""}}}]})");
    // Default colours could equal what a new bar already holds, and a plain comparison would then
    // skip the first write. HasColor tells a written colour from one that is absent.
    fresh->GetComponent<game::BattleSliderBar>()->SetColor(Color(), Color());
    fresh->GetComponent<game::BattleSliderBar>()->SetPropertyBlock();
    engine::MaterialPropertyBlock applied;
    fresh->GetComponent<engine::MeshRenderer>()->GetPropertyBlock(applied);
    EXPECT_TRUE(applied.HasColor("_FrontColor")) << "a new bar's first colours are written, whatever they are";
}

TEST_F(StoresTest, TheCurveRunsThroughItsEndPointsOnTheGroundPlane) {
    // S and E lie at z 5 and -3, but the points read back have z 0, so the curve is flattened onto
    // that plane. The line starts with useWorldSpace off in the template, and the component has to
    // turn it on.
    GameObject* curve = Build(R"({"name": "Curve",
        "components": [{"type": "LineRenderer", "fields": {"useWorldSpace": false}},
                       {"type": "BezierShower", "fields": {"m_Start": {"object": "S"}, "m_BezierP1": {"object": "P1"},
                                                           "m_BezierP2": {"object": "P2"}, "m_End": {"object": "E"}}}],
        "children": [{"name": "S", "transform": {"position": [0, 0, 5]}}, {"name": "P1", "transform": {"position": [0, 8, 0]}},
                     {"name": "P2", "transform": {"position": [8, 8, 0]}}, {"name": "E", "transform": {"position": [8, 0, -3]}}]})");
    Frames(1, 0.02f);
    auto* line = curve->GetComponent<engine::LineRenderer>();
    EXPECT_TRUE(line->useWorldSpace());
    // The 101 points split the curve into 100 equal steps, so index 50 is t = 0.5. There a cubic
    // curve weighs its four points 1, 3, 3 and 1 over 8: x is (3*8 + 8) / 8 = 4 and y is (3*8 +
    // 3*8) / 8 = 6.
    ASSERT_EQ(line->positionCount(), 101);
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(line->GetPosition(50), Vector3(4, 6, 0));
    EXPECT_EQ(line->GetPosition(100), Vector3(8, 0, 0));

    // A count of zero gives one error and an empty line, with no division by the count.
    Build(R"({"name": "Flat", "components": [{"type": "LineRenderer"},
                 {"type": "BezierShower", "fields": {"m_PointsCount": 0}}]})");
    Frames(1, 0.02f);
    EXPECT_EQ(log->Errors().size(), 1u);
    EXPECT_EQ(GameObject::Find("Flat(Clone)")->GetComponent<engine::LineRenderer>()->positionCount(), 0);
}

TEST_F(StoresTest, TheShaderDetailLevelsArePinnedEveryFrame) {
    Build(R"({"name": "Lod", "components": [{"type": "ChangeShaderLOD",
                 "fields": {"shader": "Battle/Ship", "shaderLod": 300, "globalShaderLod": 400}}]})");
    Frames(1, 0.02f);
    EXPECT_EQ(log->Messages(engine::LogType::Log), std::vector<std::string>{"-1"});
    // The shader's own limit and the global one are separate settings, and the component writes
    // both.
    EXPECT_EQ(engine::Shader::Find("Battle/Ship")->maximumLOD(), 300);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 400);
    // The global limit is static and would cap shaders in later tests, so it is raised back to the
    // largest value.
    engine::Shader::SetGlobalMaximumLOD(std::numeric_limits<int32_t>::max());
}

class MaterialLooks : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        auto owned = std::make_unique<FrameLaterLoader>();
        // The raw pointer is taken before ownership moves to the manager, because the tests still
        // need to register assets with the loader afterwards.
        loader = owned.get();
        game::AssetsManager::Instance().SetLoader(std::move(owned));
        // The materials are registered under the paths that the helpers load from, so a test can
        // compare the result by pointer.
        grey = Asset<Material>(MaterialExtensions::IMG_GREY, "UI/Grey");
        soft = Asset<Material>(MaterialExtensions::IMG_SOFT, "UI/SoftClip");
    }
    void TearDown() override {
        MaterialExtensions::ClearTransformGrey(nullptr);
        StoresTest::TearDown();
    }

    // The extra arguments go to the asset's constructor: a shader name for a material, width and
    // height for a texture. The loader's map holds the reference, and the returned raw pointer is
    // only for comparing.
    template <class T, class... A>
    T* Asset(const std::string& path, A&&... args) {
        T* asset = engine::NewObject<T>(std::forward<A>(args)...);
        loader->assets[path] = asset;
        return asset;
    }

    FrameLaterLoader* loader = nullptr;
    Material* grey = nullptr;
    Material* soft = nullptr;
};

TEST_F(MaterialLooks, GreyingTwiceAndRestoringOnceBringsTheTextsBack) {
    GameObject* item = Build(R"({"name": "Item", "components": [{"type": "Image"}],
        "children": [{"name": "Label"}, {"name": "Icon", "components": [{"type": "Image"}]}]})");
    // The text is added in code and given a colour of its own, so that a restore to some default
    // colour would be noticed.
    auto* label = item->transform()->Find("Label")->gameObject()->AddComponent<engine::Text>();
    label->SetColor(Color(1, 0.8f, 0, 1));
    auto* icon = item->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>();

    MaterialExtensions::SetTransformGrey(item->transform(), true);
    // The load has only been started, so the image must still show its default material.
    EXPECT_EQ(icon->material(), engine::Graphic::defaultGraphicMaterial()) << "put on when the load completes";
    Frames(1, 0.02f);
    EXPECT_EQ(icon->material(), grey);
    EXPECT_EQ(item->GetComponent<engine::Image>()->material(), grey);
    // A text is greyed through its colour, while the images get the grey material.
    EXPECT_EQ(label->color(), Color(0.5f, 0.5f, 0.5f, 1));

    // The second greying finds the label already at 0.5. It must not store that as the original
    // colour, or the restore below would bring back grey instead of (1, 0.8, 0).
    MaterialExtensions::SetTransformGrey(item->transform(), true);
    Frames(1, 0.02f);
    MaterialExtensions::SetTransformGrey(item->transform(), false);
    // Restoring needs no load, so the result is checked without running a frame.
    EXPECT_EQ(label->color(), Color(1, 0.8f, 0, 1));
    EXPECT_EQ(icon->material(), engine::Graphic::defaultGraphicMaterial());

    // The earlier restore must also have forgotten the stored colour. Only the icon is greyed this
    // time, so restoring the whole item has to leave the label blue; a leftover entry would turn
    // it back to (1, 0.8, 0).
    label->SetColor(Color::blue());
    MaterialExtensions::SetImageGrey(icon, true);
    Frames(1, 0.02f);
    MaterialExtensions::SetTransformGrey(item->transform(), false);
    EXPECT_EQ(label->color(), Color::blue()) << "a text that was never greyed keeps its colour";
    EXPECT_EQ(icon->material(), engine::Graphic::defaultGraphicMaterial());
}

TEST_F(MaterialLooks, AnOwnerGoneBeforeItsLoadCompletesGetsNothing) {
    auto* kept = GameObject::Create("Kept")->AddComponent<engine::Image>();
    auto* gone = GameObject::Create("Gone")->AddComponent<engine::Image>();
    MaterialExtensions::SetSoftClip(kept);
    MaterialExtensions::SetSoftClip(gone);
    // The image is destroyed while its load is pending. When the load completes, the helper has to
    // notice that the owner is gone and still serve the other image.
    engine::Object::DestroyImmediate(gone->gameObject());
    Frames(1, 0.02f);
    EXPECT_EQ(kept->material(), soft);

    auto* character = GameObject::Create("Character")->AddComponent<skeleton::SkeletonGraphic>();
    // The skeleton graphic follows the same pattern: grey after one frame, the default material at
    // once.
    MaterialExtensions::SetSkeletonGraphicGrey(character, true);
    Frames(1, 0.02f);
    EXPECT_EQ(character->material(), grey);
    MaterialExtensions::SetSkeletonGraphicGrey(character, false);
    EXPECT_EQ(character->material(), engine::Graphic::defaultGraphicMaterial());
    // A null image throws in the call itself, before any load could hide the error.
    EXPECT_THROW(MaterialExtensions::SetImageGrey(nullptr), engine::MissingReferenceException);
}

TEST_F(MaterialLooks, ColourSettersKeepOrSetAlphaAndTexturesArriveLater) {
    auto* material = engine::NewObject<Material>("UI/Default");
    // The alpha of 0.3 is set first so that the RGB setter can be seen to keep it; the RGBA setter
    // below replaces all four channels.
    material->SetColor("_Color", Color(0.1f, 0.1f, 0.1f, 0.3f));
    MaterialExtensions::SetMainColorRGB(material, 1, 0.5f, 0);
    EXPECT_EQ(material->GetColor("_Color"), Color(1, 0.5f, 0, 0.3f));
    MaterialExtensions::SetTintColorRGBA(material, 0, 1, 0, 0.5f);
    EXPECT_EQ(material->GetColor("_TintColor"), Color(0, 1, 0, 0.5f));
    MaterialExtensions::SetPropFloat(material, "_Cutoff", 0.25f);
    EXPECT_EQ(material->GetFloat("_Cutoff"), 0.25f);

    auto* texture = Asset<engine::Texture2D>("UI/Mask.png", 4, 4);
    MaterialExtensions::SetTexture(material, "_MaskTex", "UI/Mask.png");
    // The texture slot stays empty until the load completes a frame later.
    EXPECT_EQ(material->GetTexture("_MaskTex"), nullptr);
    Frames(1, 0.02f);
    EXPECT_EQ(material->GetTexture("_MaskTex"), texture);

    // In Lua the angle is the return value, whereas the C++ function writes it to its last
    // parameter. Assigning MAIN from Lua changes the C++ static itself.
    lua.DoString(R"(
        MaterialExtensions.MAIN = "_BaseColor"
        angle = Vector3Extensions.CalculateAngle(Vector3(0, 0, 0), 1, 1)
    )");
    EXPECT_EQ(MaterialExtensions::MAIN, "_BaseColor");
    EXPECT_NEAR(lua.GetGlobal<float>("angle"), 45.0f, 1e-4f);
    // MAIN outlives this test and its Lua state, so it is set back by hand for the tests that
    // follow.
    MaterialExtensions::MAIN = "_Color";
}

// x and z are the target position and not an offset: from (1, 0, 1) to x 1, z 3 the offset is (0,
// 2), which gives 90. Headings run from 0 up to but not including 360, and equal positions give 0.
// The 1e20 rows rule out squaring in float, since 1e40 is beyond its range.
TEST(GroundHeadings, AreMeasuredFromPlusXTowardsPlusZ) {
    const struct {
        Vector3 from;
        float x, z, angle;
    } cases[] = {{{0, 0, 0}, 1, 1, 45},
                 {{0, 0, 0}, -1, 1, 135},
                 {{0, 0, 0}, -1, -1, 225},
                 {{0, 0, 0}, 1, -1, 315},
                 {{0, 0, 0}, 0, 0, 0},
                 {{0, 0, 0}, 2, 0, 0},
                 {{0, 0, 0}, -3, 0, 180},
                 {{0, 0, 0}, 0, 5, 90},
                 {{0, 0, 0}, 0, -5, 270},
                 {{1, 0, 1}, 1, 3, 90},
                 {{0, 1, 0}, 1, 0, 0},
                 // The source's height leaves the heading alone; large offsets do not overflow.
                 {{0, 1, 0}, -1, 0, 180},
                 {{2, -7, 0}, 2, 1, 90},
                 {{0, 3, 0}, 0, -1, 270},
                 {{0, 0, 0}, 1e20f, 1e20f, 45},
                 {{0, 0, 0}, -1e20f, 0, 180}};
    for (const auto& c : cases) {
        // -1 lies outside the range of headings, so a call that leaves the output untouched fails
        // the check.
        float angle = -1;
        game::Vector3Extensions::CalculateAngle(c.from, c.x, c.z, angle);
        EXPECT_NEAR(angle, c.angle, 1e-4f) << c.x << "," << c.z;
    }
    // The scale multiplies component by component and keeps signs: 1*4, 2*5 and 3*-6.
    EXPECT_EQ(game::Vector3Extensions::CustomScale({1, 2, 3}, {4, 5, -6}), Vector3(4, 10, -18));
}

}  // namespace
}  // namespace storestest
