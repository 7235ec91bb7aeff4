// Method patches of the star-port screens replace their bodies, static rules and
// component operations alike.

#include "platform/hotfix/PatchRegistry.h"
#include "tests/support/PatchCases.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"
#include "ui/galaxy/StarPortTrade.h"
#include "ui/galaxy/UIGalaxyShopItem.h"
#include "ui/galaxy/UIShopPriceDesView.h"

namespace game::testing {
namespace {

// Checks that a script function registered for a method number takes the place of the C++ body.
// The cases cover two static functions and one method called on a component. Every patch returns a
// value that the real body would not give for the same input, so a matching result proves that the
// patch ran.
class StarPortPatchTest : public StarPortScreensTest {
protected:
    void TearDown() override {
        // The registry is shared by the whole process, so a patch left in it would answer for the
        // real method in later tests. It is cleared before the base class takes the script loader
        // away.
        hotfix::PatchRegistry::Instance().Clear();
        StarPortScreensTest::TearDown();
    }
};

TEST_F(StarPortPatchTest, PatchesReplaceTheTradeRulesAndTheRowsOperations) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"StarPortTrade.BuyTotal", number(m::StarPortTrade::BuyTotal), "function(price, n, t) return 7 end",
         [] { return UI::StarPortTrade::BuyTotal(100, 9, 5.0f) == 7; }},
        {"UIShopPriceDesView.TimeOfDayUtc8", number(m::UIShopPriceDesView::TimeOfDayUtc8),
         "function(ms) return 'noon' end", [] { return UI::UIShopPriceDesView::TimeOfDayUtc8(0) == "noon"; }},
        {"UIGalaxyShopItem.ShownPortPrice", number(m::UIGalaxyShopItem::ShownPortPrice), "function(self) return 3 end",
         [] {
             // The row has no parts and no data; the patched body needs none of them.
             engine::GameObject* row = engine::GameObject::Create<engine::RectTransform>("row");
             return row->AddComponent<UI::UIGalaxyShopItem>()->ShownPortPrice() == 3;
         }},
    });
}

}  // namespace
}  // namespace game::testing
