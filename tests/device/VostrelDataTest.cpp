// The SDK's event record read from its JSON text.
#include <gmock/gmock.h>

#include "services/platform/VostrelData.h"
#include "tests/device/DeviceFixture.h"

namespace {

using game::VostrelData;
using ::testing::EndsWith;
using ::testing::UnorderedElementsAre;

using VostrelDataTest = devicetest::EngineTest;

// A field of the wrong kind costs that field alone: the record is still made and the other fields
// are read. A null, as for "token", counts like a missing field such as "ext" and logs nothing,
// while the number in "device_id" and the array in "channel" log one error each.
TEST_F(VostrelDataTest, FieldsOfTheirKindAreReadAndOthersKeepTheirDefaultsWithAnError) {
    const auto data = VostrelData::FromJson(R"({
        "EventID": 12, "code": -3, "uid": "u-1", "mac": "aa:bb", "liuhaiping_height": 88,
        "token": null, "device_id": 7, "permissionType": "camera", "channel": ["x"]
    })");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->EventID, 12);
    EXPECT_EQ(data->code, -3);
    EXPECT_EQ(data->uid, "u-1");
    EXPECT_EQ(data->mac, "aa:bb");
    EXPECT_EQ(data->liuhaiping_height, 88);
    EXPECT_EQ(data->permissionType, "camera");
    EXPECT_EQ(data->token, "");
    EXPECT_EQ(data->device_id, "");
    EXPECT_EQ(data->channel, "");
    EXPECT_EQ(data->ext, "");
    // Neither the order of the errors nor what the log puts in front of the text is part of the
    // check.
    EXPECT_THAT(Errors(), UnorderedElementsAre(EndsWith("VostrelData: \"device_id\" is not a text"),
                                               EndsWith("VostrelData: \"channel\" is not a text")));
}

// The two limits of int32_t are accepted and one step beyond either is refused, leaving the
// default 0. The 20-digit case is 2^64 - 1, which does not fit a signed 64-bit integer either, so
// it must not wrap round to -1.
TEST_F(VostrelDataTest, WholeNumbersOutsideThirtyTwoBitsAreRefused) {
    const struct {
        const char* text;
        int32_t code;
        const char* error;
    } cases[] = {
        {R"({"code": 2147483647})", 2147483647, nullptr},
        {R"({"code": -2147483648})", INT32_MIN, nullptr},
        {R"({"code": 2147483648})", 0, "VostrelData: \"code\" is out of range"},
        {R"({"code": -2147483649})", 0, "VostrelData: \"code\" is out of range"},
        {R"({"code": 18446744073709551615})", 0, "VostrelData: \"code\" is out of range"},
        {R"({"code": 1.5})", 0, "VostrelData: \"code\" is not a whole number"},
        {R"({"code": "4"})", 0, "VostrelData: \"code\" is not a whole number"},
    };
    for (const auto& c : cases) {
        // The cases share one fixture, so the errors of the case before have to go first.
        logged.clear();
        const auto data = VostrelData::FromJson(c.text);
        ASSERT_TRUE(data.has_value()) << c.text;
        EXPECT_EQ(data->code, c.code) << c.text;
        if (c.error) {
            EXPECT_THAT(Errors(), ::testing::ElementsAre(EndsWith(c.error))) << c.text;
        } else {
            EXPECT_TRUE(Errors().empty()) << c.text;
        }
    }
}

// Valid JSON that is an array and text that does not parse end alike: no record, and two errors in
// total for the two calls.
TEST_F(VostrelDataTest, ATextThatIsNoObjectGivesNoRecord) {
    EXPECT_FALSE(VostrelData::FromJson("[1, 2]").has_value());
    EXPECT_FALSE(VostrelData::FromJson("{broken").has_value());
    EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
