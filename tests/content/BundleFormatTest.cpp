/*
 * Exercises the bundle file layout from both ends: BundleWriter builds the bytes, in memory or in
 * a file behind a prefix, and BundleImage parses them back. The tests then damage well-formed
 * bytes at chosen positions to show that parsing ends with an empty result and a reason in the
 * error text. Byte positions in these tests depend on the layout, so a change of the format has to
 * be followed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/bundle/BundleFormat.h"

namespace {

using engine::AssetKind;
using engine::BundleImage;
using engine::BundleWriter;

// Copies with an explicit length, so payloads with zero bytes stay whole. An index past the asset
// list throws from at().
std::string Payload(const BundleImage& image, size_t index) {
    const auto bytes = image.Payload(image.index().assets.at(index));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The picture is added as a texture and as a sprite under one name, and the last asset has no
// bytes, which covers shared names and zero length in a single sample.
BundleWriter SampleWriter() {
    BundleWriter writer("orginasset@assets@cellresources@ui.ab");
    writer.AddDependency("orginasset@assets@cellresources@ui@icons.ab");
    writer.AddAsset(AssetKind::ObjectTemplate, "Assets/CellResources/UI/Panel.prefab", R"({"name":"Panel"})");
    writer.AddAsset(AssetKind::Texture, "Assets/CellResources/UI/bg.png", "\x89PNG", 64, 32);
    writer.AddAsset(AssetKind::Sprite, "Assets/CellResources/UI/bg.png", "\x89PNG", 64, 32);
    writer.AddAsset(AssetKind::Bytes, "Assets/CellResources/UI/empty.bytes", "");
    return writer;
}

TEST(BundleFormat, RoundTripKeepsNamesKindsSizesAndPayloads) {
    std::string error;
    auto image = BundleImage::Parse(SampleWriter().Build(), error);
    ASSERT_TRUE(image) << error;
    const auto& index = image->index();
    EXPECT_EQ(index.name, "orginasset@assets@cellresources@ui.ab");
    EXPECT_EQ(index.dependencies, std::vector<std::string>{"orginasset@assets@cellresources@ui@icons.ab"});
    // Assets come back in the order in which they were added, which is what lets the checks below
    // use fixed indexes.
    ASSERT_EQ(index.assets.size(), 4u);
    EXPECT_EQ(index.assets[0].kind, AssetKind::ObjectTemplate);
    EXPECT_EQ(Payload(*image, 0), R"({"name":"Panel"})");
    EXPECT_EQ(index.assets[2].kind, AssetKind::Sprite);
    EXPECT_EQ(index.assets[2].name, index.assets[1].name);
    EXPECT_EQ(index.assets[2].width, 64);
    EXPECT_EQ(index.assets[2].height, 32);
    EXPECT_EQ(Payload(*image, 2), "\x89PNG");
    EXPECT_EQ(Payload(*image, 3), "");
}

TEST(BundleFormat, PrefixedBundleOpensFromItsOffsetAndFailsCleanlyFromZero) {
    const std::string path = ::testing::TempDir() + "prefixed.ab";
    ASSERT_TRUE(SampleWriter().WriteFile(path, 37));
    std::string error;
    // The reader has to be given the same 37 bytes of offset that the writer put in front. Reading
    // from 0 meets the prefix where the header should be.
    auto atOffset = BundleImage::ReadFile(path, 37, error);
    ASSERT_TRUE(atOffset) << error;
    EXPECT_EQ(atOffset->index().assets.size(), 4u);

    EXPECT_FALSE(BundleImage::ReadFile(path, 0, error));
    EXPECT_NE(error.find("not a bundle"), std::string::npos) << error;
    // An offset far beyond the end of the file is an ordinary failure, as is a file that does not
    // exist.
    EXPECT_FALSE(BundleImage::ReadFile(path, 1000000, error));
    EXPECT_FALSE(BundleImage::ReadFile(path + ".missing", 0, error));
}

TEST(BundleFormat, DamagedBundlesAreRefusedWithAReason) {
    const std::string good = SampleWriter().Build();
    std::string badVersion = good;
    // Byte 4 belongs to the version field, and 9 is a version that the reader does not know.
    badVersion[4] = 9;
    std::string overlong = good;
    overlong[8] = static_cast<char>(0xFF);  // index size beyond the file
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"header only", good.substr(0, engine::BundleFormat::HeaderSize)},
        {"cut in the data", good.substr(0, good.size() - 3)},
        {"trailing bytes", good + "xx"},
        {"unknown version", badVersion},
        {"index beyond the file", overlong},
    };
    for (const auto& c : cases) {
        // A fresh error text for each case keeps an earlier reason from passing for a later one.
        std::string error;
        EXPECT_FALSE(BundleImage::Parse(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(BundleFormat, AnAssetPointingPastTheDataIsRefused) {
    BundleWriter writer("b");
    writer.AddAsset(AssetKind::Text, "t", "abc");
    std::string bytes = writer.Build();
    // header, name "b", no dependencies, one asset: kind, name "t", offset, then size.
    const size_t sizeField = engine::BundleFormat::HeaderSize + 3 + 4 + 4 + 1 + 3 + 8;
    // The payload "abc" has 3 bytes. A size of 4 reaches one byte past the data, the smallest
    // overrun there can be.
    bytes[sizeField] = 4;
    std::string error;
    EXPECT_FALSE(BundleImage::Parse(bytes, error));
    EXPECT_NE(error.find("outside the data area"), std::string::npos) << error;
}

// Uniqueness holds for the pair of kind and name, so the same name under another kind is accepted.
TEST(BundleFormat, WriterRefusesTheSameNameTwiceForOneKind) {
    BundleWriter writer("b.ab");
    writer.AddAsset(AssetKind::Text, "a.txt", "1");
    EXPECT_THROW(writer.AddAsset(AssetKind::Text, "a.txt", "2"), std::invalid_argument);
    EXPECT_NO_THROW(writer.AddAsset(AssetKind::Bytes, "a.txt", "2"));
}

}  // namespace
