// Camera size limit under the galaxy view buff, font outline colours, flying
// text offsets and the advert table's live dictionary.

#include "GalaxyTablesFixture.h"

#include "config/tables/CSVAdvertisementChannelConfig.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVFlyWordConfig.h"
#include "config/tables/CSVFontStyleConfig.h"
#include "config/tables/GalaxySkillBuffProvider.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

// Answers each question with the value a test sets and records what was asked, so both the result
// and the arguments can be checked.
class FakeBuffs : public IGalaxySkillBuffProvider {
public:
    int32_t GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue) override {
        asked.emplace_back(buffType, conditionValue);
        return value;
    }
    int32_t value = 0;
    std::vector<std::pair<int32_t, int32_t>> asked;
};

class Presentation : public Tables2Test {
protected:
    // The provider setting outlives the fixture, while a test's FakeBuffs is a local that ends
    // with the test body. Without this reset the next test could reach a destroyed object.
    ~Presentation() override { SetGalaxySkillBuffProvider(nullptr); }
};

TEST_F(Presentation, CameraSizeMaxIsTheViewBuffWhenThereIsOne) {
    CSVCameraAnimConfig::InitConfig(Lua("{ [1] = Like('CSVCameraAnimConfig', { SizeMax = 20 }) }"));
    const auto camera = CSVCameraAnimConfig::Get(1);
    // No provider is set yet, so the SizeMax cell applies.
    EXPECT_EQ(camera->GetCameraSizeMax(), 20.0f);

    FakeBuffs buffs;
    SetGalaxySkillBuffProvider(&buffs);
    // A positive buff replaces the cell instead of adding to it, so 12 gives 12 although the cell
    // holds 20. Zero and negative buffs leave 20.
    const std::pair<int32_t, float> cases[] = {{35, 35.0f}, {12, 12.0f}, {0, 20.0f}, {-5, 20.0f}};
    for (const auto& [buff, size] : cases) {
        buffs.value = buff;
        EXPECT_EQ(camera->GetCameraSizeMax(), size) << "buff " << buff;
    }
    EXPECT_EQ(buffs.asked.front(), std::make_pair(113, 0));

    // The loop ended with buff -5, which would give 20 here.
    buffs.value = 35;
    Run("size = CSV.CSVCameraAnimConfig.Get(1):GetCameraSizeMax()");
    EXPECT_EQ(Global<float>("size"), 35.0f);
}

TEST_F(Presentation, OutlineColourPartsAsFractionsInANewListPerCall) {
    CSVFontStyleConfig::InitConfig(
        Lua("{ [1] = Like('CSVFontStyleConfig', { OutLineColor = '255#0#0#255' }), "
            "[2] = Like('CSVFontStyleConfig', { OutLineColor = '51#102' }), "
            "[3] = Like('CSVFontStyleConfig', { OutLineColor = '255#red' }) }"));
    // Each part is divided by 255: 51 becomes 0.2 and 102 becomes 0.4. The list is as long as the
    // text has parts; missing ones are not filled in.
    EXPECT_EQ(CSVFontStyleConfig::GetFontOutLineColor(1), (std::vector<float>{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(CSVFontStyleConfig::GetFontOutLineColor(2), (std::vector<float>{0.2f, 0.4f}));
    // The text is parsed when it is asked for, not while loading, so the bad row 3 loads and only
    // its lookup raises.
    EXPECT_THROW(CSVFontStyleConfig::GetFontOutLineColor(3), FormatException);
    EXPECT_THROW(CSVFontStyleConfig::GetFontOutLineColor(4), KeyNotFoundException);

    // Writes to one result and reads the other: if both calls shared a list, b[1] would be 0.5.
    Run(R"(
        local a, b = CSV.CSVFontStyleConfig.GetFontOutLineColor(1), CSV.CSVFontStyleConfig.GetFontOutLineColor(1)
        a[1] = 0.5
        fresh, red = rawequal(a, b) == false, b[1])");
    EXPECT_TRUE(Global<bool>("fresh"));
    EXPECT_EQ(Global<float>("red"), 1.0f);
}

TEST_F(Presentation, FlyingTextsParseTheirOffsetAndListEveryRowOfTheLastLoad) {
    CSVFlyWordConfig::InitConfig(
        Lua("{ [2] = Like('CSVFlyWordConfig', { RandomOffset = '1.5#0.5' }), [1] = Like('CSVFlyWordConfig', { "
            "RandomOffset = '2#3#4' }) }"));
    EXPECT_EQ(CSVFlyWordConfig::Get(2)->RandomOffset.x, 1.5f);
    EXPECT_EQ(CSVFlyWordConfig::Get(2)->RandomOffset.y, 0.5f);
    // Only the first two parts count; the 4 in '2#3#4' is ignored.
    EXPECT_EQ(CSVFlyWordConfig::Get(1)->RandomOffset.x, 2.0f);
    EXPECT_EQ(CSVFlyWordConfig::Get(1)->RandomOffset.y, 3.0f);
    // Row 2 is written first, but DataList follows the load order by key.
    EXPECT_EQ(CSVFlyWordConfig::DataList, (CSVFlyWordConfig::List{CSVFlyWordConfig::Get(1), CSVFlyWordConfig::Get(2)}));
    Run("local offset = CSV.CSVFlyWordConfig.Get(2).RandomOffset x, y = offset.x, offset.y");
    EXPECT_EQ(Global<float>("x"), 1.5f);
    EXPECT_EQ(Global<float>("y"), 0.5f);

    CSVFlyWordConfig::InitConfig(Lua("{ [5] = Like('CSVFlyWordConfig', { RandomOffset = '0#0' }) }"));
    EXPECT_EQ(CSVFlyWordConfig::DataList, (CSVFlyWordConfig::List{CSVFlyWordConfig::Get(5)}));
}

TEST_F(Presentation, ABadOffsetStopsTheLoadWithTheRowOutOfDataList) {
    const char* const badRows[] = {
        "Like('CSVFlyWordConfig', { RandomOffset = '1.5' })",
        "Like('CSVFlyWordConfig', { RandomOffset = '1.5#y' })",
        "Like('CSVFlyWordConfig', { RandomOffset = '' })",
        "Without(Like('CSVFlyWordConfig'), 'RandomOffset')",
    };
    for (const char* bad : badRows) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(CSVFlyWordConfig::InitConfig(
            Lua(std::string("{ Like('CSVFlyWordConfig'), ") + bad + ", Like('CSVFlyWordConfig') }")));
        EXPECT_TRUE(CSVFlyWordConfig::Contains(2));
        EXPECT_FALSE(CSVFlyWordConfig::Contains(3));
        // Row 2 is in the table but not in DataList, because a row is listed only after its offset
        // was parsed. Row 1 uses the sample's own offset, so that one must be valid.
        EXPECT_EQ(CSVFlyWordConfig::DataList, (CSVFlyWordConfig::List{CSVFlyWordConfig::Get(1)}));
    }
}

TEST_F(Presentation, TheAdvertDictionaryIsTheTableItself) {
    CSVAdvertisementChannelConfig::InitConfig(Lua("{}"));
    Run("all = CSV.CSVAdvertisementChannelConfig.GetAllConfig() before = #all");
    CSVAdvertisementChannelConfig::InitConfig(
        Lua("{ [3] = Like('CSVAdvertisementChannelConfig', { placeId = 30 }), [4] = "
            "Like('CSVAdvertisementChannelConfig') }"));
    // The variable all was fetched before the second load, so it must be the live dictionary to
    // see these rows. The keys start at 3, yet # gives 2: it counts entries.
    Run("after, place = #all, all[3].iplaceId");
    EXPECT_EQ(Global<int>("before"), 0);
    EXPECT_EQ(Global<int>("after"), 2);
    EXPECT_EQ(Global<int>("place"), 30);
    EXPECT_EQ(&CSVAdvertisementChannelConfig::GetAllConfig(), &CSVAdvertisementChannelConfig::GetAllConfig());
}

}  // namespace
}  // namespace game::CSV::test
