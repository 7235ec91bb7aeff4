/*
 * Checks three small battle widgets on part trees built for each test: a mask component that finds
 * its clipping ancestor and hands the area to a material, a press handler and a slider that reads
 * a battery level from a file. Two of the tests put their own handler or path into state that
 * outlives them, and set it back before they end.
 */
#include <fstream>

#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/PointerInput.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/ListViewItemParticleMask.h"

namespace uibattletest {
namespace {

using UI::ListViewItemParticleMask;

class SmallBattleWidgetsTest : public BattleScreenTest {};

TEST_F(SmallBattleWidgetsTest, TheMaskSearchSkipsFiltersOfAnotherKindAndWithoutAMaskTheAreaIsZero) {
    engine::Transform* list = BuildPartTree("list", {"view:Mask", "view/item:Image", "view/item/effect"});
    engine::Transform* effect = list->Find("view/item/effect");
    auto* clip = effect->gameObject()->AddComponent<ListViewItemParticleMask>();
    // Adding the component already runs a search, and that one settles on the parent's Image
    // although a Mask sits higher up. AddMask then repeats the search for the kind it is given.
    EXPECT_EQ(clip->m_Mask.get(), list->Find("view/item")->GetComponent<engine::Image>());
    clip->AddMask(ListViewItemParticleMask::MaskType::Mask);
    EXPECT_EQ(clip->m_Mask.get(), list->Find("view")->GetComponent<engine::Mask>());
    // The tree holds no RectMask2D, so the search must drop the Mask found just before and reset
    // the area instead of keeping the old one.
    clip->AddMask(ListViewItemParticleMask::MaskType::RectMask2D);
    EXPECT_EQ(clip->m_Mask.get(), nullptr);
    EXPECT_EQ(clip->m_MaskArea, engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(SmallBattleWidgetsTest, AMovedMaskRecomputesTheAreaInTheSameFrame) {
    engine::Transform* list = BuildPartTree("list", {"view:RectMask2D", "view/item/effect:ParticleSystem"});
    auto* view = dynamic_cast<engine::RectTransform*>(list->Find("view"));
    engine::Transform* effect = list->Find("view/item/effect");
    auto* material = engine::NewObject<engine::Material>();
    // The property starts from a default vector, so the equality check below can only hold if
    // adding the component wrote the computed area.
    material->SetVector("_MaskArea", engine::Vector4());
    auto* renderer = effect->gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(material);
    auto* clip = effect->gameObject()->AddComponent<ListViewItemParticleMask>();
    const engine::Vector4 first = clip->m_MaskArea;
    EXPECT_FLOAT_EQ(first.z - first.x, 100.0f);
    EXPECT_EQ(material->GetVector("_MaskArea"), first);
    // Half a unit to the right must move the left edge, x, by the same 0.5 after a single frame,
    // and the material must get the new value too.
    view->SetAnchoredPosition(view->anchoredPosition() + engine::Vector2(0.5f, 0.0f));
    Frames(1);
    EXPECT_FLOAT_EQ(clip->m_MaskArea.x, first.x + 0.5f);
    EXPECT_EQ(material->GetVector("_MaskArea"), clip->m_MaskArea);
}

TEST_F(SmallBattleWidgetsTest, HoldingAFingerReportsOnePressAndANewPressASecond) {
    int presses = 0;
    // The handler captures a local by reference while the event centre is a singleton, so it has
    // to be cleared before this test returns.
    game::Gameplay::CSCalLuaEventCenter::Instance().clickScreenOffHandle = [&presses] { ++presses; };
    BuildPartTree("overlay", {":MouseDownHandle"});
    engine::PointerInput::Down(0, {10.0f, 10.0f});
    // Three frames with the finger down count as one press. The release and the frame after it
    // come before the second Down, which then counts as a new press.
    Frames(3);
    EXPECT_EQ(presses, 1);
    engine::PointerInput::Up(0, {10.0f, 10.0f});
    Frames(1);
    engine::PointerInput::Down(0, {10.0f, 10.0f});
    Frames(1);
    EXPECT_EQ(presses, 2);
    game::Gameplay::CSCalLuaEventCenter::Instance().clickScreenOffHandle = nullptr;
}

TEST_F(SmallBattleWidgetsTest, TheBatteryLevelIsTheFilesPercentOr100) {
    auto* slider = BuildPartTree("screenOff", {":ScreenOffSlider"})->GetComponent<UI::ScreenOffSlider>();
    const std::filesystem::path file = root / "capacity";
    struct Case {
        const char* text;
        int32_t level;
    };
    for (const Case& c : {Case{"57\n", 57}, Case{"57%", 100}, Case{"", 100}}) {
        // The temporary stream truncates the file and closes at the end of this statement, so the
        // text is on disk before the slider reads it.
        std::ofstream(file) << c.text;
        UI::ScreenOffSlider::SetBatteryFileForTests(file.string());
        EXPECT_EQ(slider->GetBatteryLevel(), c.level) << c.text;
    }
    UI::ScreenOffSlider::SetBatteryFileForTests((root / "missing").string());
    EXPECT_EQ(slider->GetBatteryLevel(), 100);
    // The path is static, so the default is put back for whatever uses the slider next.
    UI::ScreenOffSlider::SetBatteryFileForTests(UI::ScreenOffSlider::kBatteryFile);
    bool released = false;
    slider->SetPointerUp([&released] { released = true; });
    engine::PointerEventData data;
    slider->OnPointerUp(data);
    EXPECT_TRUE(released);
}

}  // namespace
}  // namespace uibattletest
