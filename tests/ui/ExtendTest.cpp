/*
 * Exercises the Extend helpers that set fill, colour, click listeners, outlines, font styles and
 * gradients on UI components. The outline and style tests turn on material identity: Label puts
 * labels on one common font material, and comparing pointers then shows whether a helper shared a
 * material, made a separate one or left the label alone. The common material is checked as well,
 * because a change written into it would show on other labels. Font styles come from table rows
 * loaded through Lua, so those rows must be in place before a style is asked for.
 */
#include "config/tables/CSVFontStyleConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/lua/Lua.h"
#include "tests/battle/TableRows.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/Extend.h"

namespace uitest {
namespace {

using UI::Extend;

using engine::Color;
using engine::Material;

class ExtendTest : public UiTest {
protected:
    // A label drawing with a font material that has the outline properties, as the rich
    // text labels' shader does.
    static engine::Text* Label(const char* name) {
        static Material* font = nullptr;
        // The static pointer outlives a single test, but the material behind it may not. A
        // destroyed one is replaced here instead of being handed to a label.
        if (font == nullptr || !font->IsAlive()) {
            font = engine::NewObject<Material>("TextMeshPro/Distance Field");
            // Black and width 0 are the baseline. Later checks on the font material expect exactly
            // these values, which proves that no helper wrote into it.
            font->SetColor("_OutlineColor", Color(0, 0, 0, 1));
            font->SetFloat("_OutlineWidth", 0.0f);
        }
        auto* label = engine::GameObject::Create<engine::RectTransform>(name)->AddComponent<engine::Text>();
        label->SetFontSharedMaterial(font);
        return label;
    }
};

TEST_F(ExtendTest, ProgressIsClampedAndColoursTakeByteComponents) {
    auto* image = engine::GameObject::Create<engine::RectTransform>("bar")->AddComponent<engine::Image>();
    // Values above 1 and below 0 land on the nearest limit, while 0.25 passes through unchanged.
    for (auto [value, fill] : {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.25f, 0.25f}}) {
        Extend::SetProgressValue(image, value);
        EXPECT_FLOAT_EQ(image->fillAmount(), fill) << value;
    }
    // Components run from 0 to 255 here and from 0 to 1 in the image, so 51 becomes 51 / 255 =
    // 0.2.
    Extend::SetColor(image, 255.0f, 0.0f, 51.0f, 255.0f);
    EXPECT_EQ(image->color(), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST_F(ExtendTest, ClickListenersAreAddedAndAllRemoved) {
    auto* button = engine::GameObject::Create<engine::RectTransform>("button")->AddComponent<engine::Button>();
    int clicks = 0;
    // A second call adds a listener and does not replace the first, so one click counts 1 + 10 =
    // 11. After the removal another click leaves the sum at 11.
    Extend::SetClickListener(button, [&clicks] { ++clicks; });
    Extend::SetClickListener(button, [&clicks] { clicks += 10; });
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 11);
    Extend::RemoveAllListeners(button);
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 11);
    Extend::SetButtonInteractable(button, false);
    EXPECT_FALSE(button->interactable());
}

TEST_F(ExtendTest, LabelsOfOneOutlineColourShareOneMaterialAndOtherColoursNeverDo) {
    engine::Text* first = Label("first");
    Material* font = first->fontSharedMaterial();
    engine::Text* second = Label("second");
    Extend::SetOutLineColor(first, 255, 0, 51, 255);
    Extend::SetOutLineColor(second, 255, 0, 51, 255);
    EXPECT_EQ(first->fontSharedMaterial(), second->fontSharedMaterial());
    // The shared outline material must be a separate one. Colouring the font material itself would
    // satisfy the check above but would recolour every label drawn with it.
    EXPECT_NE(first->fontSharedMaterial(), font);
    EXPECT_EQ(first->fontSharedMaterial()->GetColor("_OutlineColor"), Color(1, 0, 0.2f, 1));
    EXPECT_EQ(font->GetColor("_OutlineColor"), Color(0, 0, 0, 1));

    // These two colours meet in a hash of their components; each keeps its own.
    engine::Text* blue = Label("blue");
    engine::Text* navy = Label("navy");
    Extend::SetOutLineColor(blue, 17, 119, 221, 255);
    Extend::SetOutLineColor(navy, 34, 34, 187, 255);
    EXPECT_NE(blue->fontSharedMaterial(), navy->fontSharedMaterial());
    EXPECT_EQ(navy->fontSharedMaterial()->GetColor("_OutlineColor"), Color(34 / 255.0f, 34 / 255.0f, 187 / 255.0f, 1));

    // A label given another colour leaves the one it shared alone.
    Extend::SetOutLineColor(first, 0, 255, 0, 255);
    // The first label moves to another material. Recolouring the one in use would have turned the
    // second label green too.
    EXPECT_EQ(first->fontSharedMaterial()->GetColor("_OutlineColor"), Color(0, 1, 0, 1));
    EXPECT_EQ(second->fontSharedMaterial()->GetColor("_OutlineColor"), Color(1, 0, 0.2f, 1));
}

TEST_F(ExtendTest, FontStylesComeFromTheTableThroughOneMaterialPerStyle) {
    lua::State lua;
    // Row 41 has an underlay and row 42 has none. Row 43 gives three colour components where four
    // are needed, and there is no row 40 at all. The checks below depend on each of these
    // differences.
    game::battletest::LoadTableRows<game::CSV::CSVFontStyleConfig>(lua, R"({
        [41] = Row{ ID = 41, Trickness = 0.25, OutLineColor = '255#0#0#255', IsUnderlay = 1,
                    UnderlayColor = '0#0#0#51', UnderlayOffsetY = -0.5 },
        [42] = Row{ ID = 42, Trickness = 0.1, OutLineColor = '0#0#255#255', IsUnderlay = 0 },
        [43] = Row{ ID = 43, Trickness = 0.1, OutLineColor = '255#0#0', IsUnderlay = 0 } })");
    engine::Text* title = Label("title");
    Extend::SetFontStyle(title, 41);
    Material* styled = title->fontSharedMaterial();
    EXPECT_EQ(styled->GetColor("_OutlineColor"), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(styled->GetFloat("_OutlineWidth"), 0.25f);
    EXPECT_TRUE(styled->IsKeywordEnabled("UNDERLAY_ON"));
    // The underlay's alpha is written as 51 in the row, which gives 51 / 255 = 0.2.
    EXPECT_EQ(styled->GetColor("_UnderlayColor"), Color(0, 0, 0, 0.2f));
    EXPECT_FLOAT_EQ(styled->GetFloat("_UnderlayOffsetY"), -0.5f);

    // The cached style wins over a width asked for with the same id.
    engine::Text* other = Label("other");
    // This relies on the SetFontStyle call above having cached style 41. The label gets that very
    // material with its 0.25, and the 0.9 is dropped so that the title does not change with it.
    Extend::SetFontWidth(other, 41, 0.9f);
    EXPECT_EQ(other->fontSharedMaterial(), styled);
    EXPECT_FLOAT_EQ(styled->GetFloat("_OutlineWidth"), 0.25f);

    // Without a cached style the width goes to the label's own material only.
    engine::Text* plain = Label("plain");
    Material* font = plain->fontSharedMaterial();
    // No style 40 has been cached, so the label leaves the common font material for one of its
    // own. The font keeps its width of 0.
    Extend::SetFontWidth(plain, 40, 0.9f);
    EXPECT_FLOAT_EQ(plain->fontSharedMaterial()->GetFloat("_OutlineWidth"), 0.9f);
    EXPECT_FLOAT_EQ(font->GetFloat("_OutlineWidth"), 0.0f);

    // A style without underlay turns the keyword off on the label's material.
    Extend::SetFontStyle(title, 42);
    EXPECT_FALSE(title->fontSharedMaterial()->IsKeywordEnabled("UNDERLAY_ON"));
    EXPECT_TRUE(styled->IsKeywordEnabled("UNDERLAY_ON"));

    // A missing row or a colour that is no r#g#b#a leaves the label as it was.
    Material* before = plain->fontSharedMaterial();
    Extend::SetFontStyle(plain, 40);
    Extend::SetFontStyle(plain, 43);
    EXPECT_EQ(plain->fontSharedMaterial(), before);
    // The single count also shows that the earlier SetFontWidth call with id 40 did not complain
    // about a missing row.
    EXPECT_EQ(Logged("CSVFontStyleConfig不存在ID=40"), 1);
    EXPECT_EQ(Logged("CSVFontStyleConfig ID=43: OutLineColor \"255#0#0\" is no r#g#b#a colour"), 1);
}

TEST_F(ExtendTest, AFadeRunsFromTheStartColourOnTheLeftToTheEndColourOnTheRight) {
    engine::Text* label = Label("fade");
    const Color start(1, 0.5f, 0, 1);
    const Color end(0, 0, 1, 0.5f);
    Extend::SetFadeColor(label, start, end);
    // The assertion stops the test here if no gradient was set, because reading an empty optional
    // is undefined.
    ASSERT_TRUE(label->colorGradientPreset().has_value());
    // The four corners are listed as two left and right pairs, so start and end alternate.
    EXPECT_EQ(*label->colorGradientPreset(), (engine::ColorGradient{start, end, start, end}));
}

}  // namespace
}  // namespace uitest
